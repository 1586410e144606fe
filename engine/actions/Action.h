#pragma once

#include <optional>

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something a node does over time. Made by the functions of `Actions.h`; one node runs it at a time,
/// and it may be run again once it has ended or been stopped.
class Action : public RefCounted {
public:
    struct Run {
        Node& node;
        const bool& stopped;  ///< turns true when a callback stops the action that this one is part of
    };

    /// Goes back to the start.
    virtual void rewind() = 0;
    /// Moves on by `dt`. Answers the time left over once it has ended, and nothing until then.
    virtual std::optional<float> advance(const Run& run, float dt) = 0;

private:
    friend class Node;

    bool stopped_ = false;
};

}  // namespace engine
