#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ParserData/ResIds.h"

/// Asset paths by id. A retired id keeps its place, with an empty path.
namespace ResDefault {

extern const std::array<std::string_view, kPictureCount> R_Img;
extern const std::array<std::string_view, kSoundCount> R_Sound;

/// The texts of the default language by id, for this run. Empty unless it is the language chosen at start.
std::vector<std::string>& R_String();

}  // namespace ResDefault

namespace Res_vn {

/// The Vietnamese texts by id, for this run. Empty unless Vietnamese is chosen at start.
std::vector<std::string>& R_String();

}  // namespace Res_vn
