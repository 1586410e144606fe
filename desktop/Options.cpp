/*
 * Builds the Options from the environment and the command line, or gives one line saying what is
 * wrong. parse puts the environment's folder and language in first, so that --data-dir can replace
 * the folder, and CLI11 then writes into the same struct. Requests for help or the version and bad
 * input all arrive as exceptions, which parse turns into a reply or an error.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

namespace desktop {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataFolder() {
    // A relative path is passed over, as the XDG rules ask, and HOME is used instead.
    if (const std::string data = environment("XDG_DATA_HOME"); data.starts_with('/'))
        return data + "/corvatide";
    const std::string home = environment("HOME");
    return home.empty() ? "" : home + "/.local/share/corvatide";
}

std::string languageOfLocale() {
    // The first variable that is not empty decides, even if it names no language: LC_ALL=C gives
    // "en" whatever LANG says. "de_DE.UTF-8" gives "de", and the list "fr:de" gives "fr".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(name);
        if (locale.empty()) continue;
        const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
        return language.size() == 2 ? language : "en";
    }
    return "en";
}

std::optional<int> readSide(std::string_view text) {
    int side = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars stops at the first character that is no digit without reporting a problem, so
    // "540px" is caught only by comparing the end.
    const bool whole = problem == std::errc() && end == text.data() + text.size();
    return whole && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

engine::Size readSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const std::optional<int> width = readSide(text.substr(0, cross));
    // Without an "x" there is no height, and "540x900x2" fails because "900x2" is not a whole
    // number.
    const std::optional<int> height = cross == text.npos ? std::nullopt : readSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw CLI::ValidationError("--size", "expected WxH, such as 540x900, each from " +
                                             std::to_string(kSmallestSide) + " to " +
                                             std::to_string(kLargestSide));
}

}  // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv, std::string& error) {
    Options options{.dataFolder = defaultDataFolder(), .languageCode = languageOfLocale()};
    CLI::App line("Corvatide, a match-three battle game. The mouse is your finger and Escape goes back.",
                  "corvatide");
    line.set_version_flag("--version", "Corvatide " CORVATIDE_VERSION);
    line.add_option("--data-dir", options.dataFolder,
                    "Where progress is kept (default: $XDG_DATA_HOME/corvatide)")
        ->type_name("DIR");
    line.add_option("--settings", options.settingsFile, "Hosts, gift codes and tuning (see docs/settings.md)")
        ->type_name("FILE");
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = readSize(text); },
            "The window's size in pixels, of any shape")
        ->type_name("WxH");
    try {
        line.parse(argc, argv);
        // Checked after parsing, so --help and --version work without a HOME, and inside the try,
        // so it is reported like any bad option. CLI11 adds "is required" to the text.
        if (options.dataFolder.empty()) throw CLI::RequiredError("With no HOME to save in, --data-dir");
    } catch (const CLI::CallForHelp&) {
        options.reply = line.help();
    } catch (const CLI::CallForVersion&) {
        options.reply = line.version() + '\n';
    } catch (const CLI::ParseError& problem) {
        // In CLI11 the help and version requests are ParseErrors too, so this handler must stay
        // last.
        error = std::string(problem.what()) + " (try --help)";
        return std::nullopt;
    }
    return options;
}

}  // namespace desktop
