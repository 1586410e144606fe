/*
 * Works out how a skeleton stands at one moment. A pose begins at rest, has animations applied to
 * it, may be mixed with an earlier pose, and is then resolved into one transform for each bone.
 * Applying overwrites a channel and does not add to it, so where two animations drive the same
 * one, the later call wins.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>

namespace engine {
namespace {

/// Nothing before the track's first key.
std::optional<SkeletonData::Value> valueAt(const SkeletonData::Track& track, float time) {
    // Finds the first key later than the time, so the keys must be sorted. A key exactly at the
    // time counts as reached, and the last key's value holds from then on.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &SkeletonData::Key::time);
    if (next == track.keys.begin()) return std::nullopt;
    const SkeletonData::Key& key = *std::prev(next);
    SkeletonData::Value value = key.value;
    if (next == track.keys.end()) return value;
    // The next key is strictly later than this one, so the divisor is above zero. Between keys at
    // 1 and 3, time 1.5 gives 0.25 to the earlier key's easing.
    const float share = key.ease((time - key.time) / (next->time - key.time));
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = lerp(value[i], next->value[i], share);
    return value;
}

}  // namespace

Pose Pose::atRest(const SkeletonData& data) {
    Pose pose{std::vector<Bone>(data.bones.size())};
    for (const SkeletonData::Slot& slot : data.slots) pose.slots.push_back({.cut = slot.cut});
    return pose;
}

void Pose::apply(const SkeletonData::Animation& animation, float time) {
    using enum SkeletonData::Channel;
    for (const SkeletonData::Track& track : animation.tracks) {
        const auto value = valueAt(track, time);
        if (!value) continue;
        const auto [a, b, c, d] = *value;
        switch (track.channel) {
            case Move:
                bones[track.target].move = {a, b};
                break;
            case Rotate:
                bones[track.target].rotation = a;
                break;
            case Scale:
                bones[track.target].scale = {a, b};
                break;
            case Colour:
                slots[track.target].color = {a, b, c, d};
                break;
            case Picture:
                slots[track.target].cut = static_cast<int>(a);
                break;
        }
    }
}

// Both poses must come from the same skeleton, since bones and slots are matched by index.
void Pose::blendFrom(const Pose& earlier, float share) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& from = earlier.bones[i];
        Bone& bone = bones[i];
        bone.move = lerp(from.move, bone.move, share);
        bone.scale = lerp(from.scale, bone.scale, share);
        // The remainder lies within half a turn, so the bone takes the short way: from 350 to 10
        // degrees the difference is 20, not -340, and half way is 360.
        bone.rotation = from.rotation + std::remainder(bone.rotation - from.rotation, 360.F) * share;
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].color = lerp(earlier.slots[i].color, slots[i].color, share);
}

std::vector<Affine> Pose::boneTransforms(const SkeletonData& data, const Affine& root) const {
    std::vector<Affine> transforms(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const SkeletonData::Bone& bone = data.bones[i];
        // The parent's transform must be ready by now, so a parent has to stand before its
        // children in the data.
        const Affine& parent = bone.parent == SkeletonData::kNone ? root : transforms[bone.parent];
        transforms[i] = parent * Affine::of(bone.at + bones[i].move, bones[i].rotation, bones[i].scale);
    }
    return transforms;
}

}  // namespace engine
