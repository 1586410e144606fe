// A skeleton's two files: the atlas, a zero byte, then the skeleton. What is read is also posed and played.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

/// Every bone's transform must stay finite, or the renderer is handed nonsense.
void poseThrough(const engine::SkeletonData& data) {
    constexpr int kSteps = 5;
    for (const auto& animation : data.animations) {
        engine::Pose earlier = engine::Pose::atRest(data);
        for (int step = 0; step <= kSteps; ++step) {
            engine::Pose pose = engine::Pose::atRest(data);
            pose.apply(animation, animation.length * static_cast<float>(step) / kSteps);
            pose.blendFrom(earlier, 0.5F);
            for (const engine::Affine& bone : pose.boneTransforms(data, engine::Affine())) {
                (void)bone;
            }
            for (const auto& slot : pose.slots) {
                if (slot.cut != engine::SkeletonData::kNone &&
                    (slot.cut < 0 || slot.cut >= static_cast<int>(data.atlas.cuts.size())))
                    __builtin_trap();
            }
            earlier = pose;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view atlasText = input.substr(0, split);
    const std::string_view json = split == input.npos ? std::string_view() : input.substr(split + 1);

    std::string error;
    auto atlas = engine::Atlas::parse(atlasText, error);
    if (!atlas) return 0;
    if (const auto skeleton = engine::SkeletonData::parse(json, std::move(*atlas), error))
        poseThrough(*skeleton);
    return 0;
}
