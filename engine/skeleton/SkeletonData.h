#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

/// The files are described in docs/skeleton-format.md. Both readers reject a file as a whole, with the
/// reason in `error`.
struct Atlas {
    struct Cut {
        std::string name;
        Rect source;  ///< in the sheet, from its upper left
        Rect box;     ///< in the bone's space
    };

    std::string sheet;
    std::vector<Cut> cuts;

    static std::optional<Atlas> parse(std::string_view text, std::string& error);
};

struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        Vec2 at;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int cut = kNone;
        bool additive = false;
    };

    enum class Channel { Move, Rotate, Scale, Colour, Picture };
    /// As many numbers as the channel has; for a picture, the index of the cut.
    using Value = std::array<float, 4>;
    struct Key {
        float time = 0;
        Value value{};
        Ease ease = ease::linear;
    };
    struct Track {
        Channel channel = Channel::Move;
        int target = 0;  ///< a bone, or for colour and picture a slot
        std::vector<Key> keys;
    };
    struct Event {
        float time = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Track> tracks;
        std::vector<Event> events;
    };

    Atlas atlas;
    float blend = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    const Animation* animation(std::string_view name) const;

    static std::optional<SkeletonData> parse(std::string_view json, Atlas atlas, std::string& error);
};

}  // namespace engine
