#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <limits>

namespace engine::clock {
namespace {

constexpr std::int64_t kNotHeld = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> gHeldMs = kNotHeld;

}  // namespace

std::int64_t nowMs() {
    if (const std::int64_t held = gHeldMs; held != kNotHeld) return held;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t nowSeconds() {
    return nowMs() / 1000;
}

std::tm localTime() {
    const std::time_t now = nowSeconds();
    std::tm fields{};
    if (gHeldMs == kNotHeld) {
        localtime_r(&now, &fields);
    } else {
        gmtime_r(&now, &fields);
    }
    return fields;
}

void hold(std::optional<std::int64_t> ms) {
    gHeldMs = ms.value_or(kNotHeld);
}

}  // namespace engine::clock
