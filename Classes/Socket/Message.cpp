/*
 * Supplies the per-run counter from which new messages take their ids.
 */
#include "Socket/Message.h"

#include "engine/core/PerRun.h"

namespace {

struct Ids {
    std::atomic<int> next = 1;
};

}  // namespace

std::atomic<int>& Message::maxId() {
    return engine::perRun<Ids>().next;
}
