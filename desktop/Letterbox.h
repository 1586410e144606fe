#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace desktop {

/// The largest rectangle of whole pixels with the proportions of `shape`, centred in `room`.
inline engine::Rect letterbox(engine::Size shape, engine::Size room) {
    const float scale = std::min(room.width / shape.width, room.height / shape.height);
    const float width = std::max(std::round(shape.width * scale), 1.F);
    const float height = std::max(std::round(shape.height * scale), 1.F);
    return {std::floor((room.width - width) / 2), std::floor((room.height - height) / 2), width, height};
}

}  // namespace desktop
