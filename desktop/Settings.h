#pragma once

#include <optional>
#include <string>

#include "FBHelper/ServiceSettings.h"
#include "desktop/JavaAnswers.h"

namespace desktop {

/// The settings file, which docs/settings.md describes.
struct Settings {
    ServiceSettings services;
    JavaAnswers java;

    /// Nothing, with one line in `error`, for a file that cannot be read or does not fit.
    static std::optional<Settings> load(const std::string& path, std::string& error);
};

}  // namespace desktop
