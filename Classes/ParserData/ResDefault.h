#pragma once

#include <array>
#include <string_view>

#include "ParserData/ResIds.h"

/// Asset paths by id. A retired id keeps its place, with an empty path.
namespace ResDefault {

extern const std::array<std::string_view, kPictureCount> R_Img;
extern const std::array<std::string_view, kSoundCount> R_Sound;

}  // namespace ResDefault
