/*
 * Reads an atlas from text, one statement to a line, skipping blank lines and those that start
 * with a hash. The sheet line must come before the cuts, which are checked against its size and
 * scaled by its density. The first bad line ends the parse and is quoted in the error.
 */
#include <sstream>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

std::optional<Atlas> Atlas::parse(std::string_view text, std::string& error) {
    Atlas atlas;
    Size sheet;
    float density = 0;

    const auto readSheet = [&](std::istream& words) {
        // A second sheet line is refused; the density must be positive because cuts divide by it.
        return atlas.sheet.empty() && words >> atlas.sheet >> sheet.width >> sheet.height >> density &&
               density > 0;
    };
    const auto readCut = [&](std::istream& words) {
        Cut cut;
        Rect& source = cut.source;
        Vec2 pin;
        if (!(words >> cut.name >> source.x >> source.y >> source.width >> source.height >> pin.x >> pin.y))
            return false;
        if (source.empty() || source.intersection(Rect(sheet)) != source) return false;
        // The box is placed round the pin with y up. A cut of 40 by 20 with its pin at (10, 5) and
        // a density of 2 gives x -5, y -7.5, width 20 and height 10.
        cut.box = {-pin.x / density, (pin.y - source.height) / density, source.width / density,
                   source.height / density};
        atlas.cuts.push_back(std::move(cut));
        return true;
    };

    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string statement;
        if (!(words >> statement) || statement.starts_with('#')) continue;
        if ((statement == "sheet" && readSheet(words)) || (statement == "cut" && readCut(words))) continue;
        error = "bad atlas line: " + line;
        return std::nullopt;
    }
    if (!atlas.sheet.empty()) return atlas;
    error = "the atlas names no sheet";
    return std::nullopt;
}

}  // namespace engine
