#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

/// What the command line and the environment ask for.
struct Options {
    std::string dataFolder;
    /// Empty: the defaults.
    std::string settingsFile;
    /// None: 3:5, as large as suits the display.
    std::optional<engine::Size> windowSize;
    std::string languageCode;
    /// Set for --help and --version: print it, and do not play.
    std::string reply;

    /// Nothing, with one line in `error`, for a bad option.
    static std::optional<Options> parse(int argc, const char* const* argv, std::string& error);
};

}  // namespace desktop
