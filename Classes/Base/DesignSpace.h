#pragma once

#include "engine/core/Geometry.h"

/// Every layout counts in this space, which is stretched to fill the view.
constexpr engine::Size kDesignSize{720, 1200};
constexpr engine::Vec2 kScreenCentre = kDesignSize.centre();
