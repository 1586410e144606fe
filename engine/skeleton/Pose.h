#pragma once

#include "engine/core/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// Where a skeleton's bones stand and what its slots show at one moment.
struct Pose {
    struct Bone {
        Vec2 move;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct Slot {
        ColorF color{1, 1, 1, 1};
        int cut = SkeletonData::kNone;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    static Pose atRest(const SkeletonData& data);

    /// Sets the channels that `animation` drives to their values at `time`.
    void apply(const SkeletonData::Animation& animation, float time);
    /// Mixes `earlier` back in; `share` is how much of this pose remains. Pictures are not mixed.
    void blendFrom(const Pose& earlier, float share);
    /// For each bone, from its space to the one that `root` maps to.
    std::vector<Affine> boneTransforms(const SkeletonData& data, const Affine& root) const;
};

}  // namespace engine
