#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

/// How long a box waits for its button before the program goes on without it.
constexpr std::chrono::seconds kBoxPatience{60};
/// Asks the program to show its second argument in a box, in a process of its own.
constexpr const char* kBoxOption = "--show-box";
/// The widest line in a box, in characters, which fits the narrowest screen that the game opens on.
constexpr std::size_t kBoxWidth = 60;

/// Whether a box could reach a player: a display is named, and SDL is left to choose its driver, as it is
/// when the game is started from a desktop's menu. Tests and scripts that run the game unseen choose one.
bool boxMayBeSeen();

/// Shows `line` in a message box when one may be seen, and waits until it is closed, or for `patience` at
/// most, so that a box that no one will close keeps no start waiting for ever. The box is shown by `program`
/// started with `kBoxOption` and the line.
void showInBox(const std::string& line, std::chrono::milliseconds patience = kBoxPatience,
               const std::string& program = "/proc/self/exe");

/// The process that `showInBox` starts: shows the box, with the line wrapped, and answers the exit status.
int runBox(const char* line);

/// The line broken between words into lines of at most `width` characters, but for a word that is longer
/// alone, such as a path: a box shows each line as it is, however wide the screen.
std::string wrapped(std::string_view line, std::size_t width = kBoxWidth);

/// Runs `command` (its program given by path) in a process group of its own and waits for it to end, for
/// `patience` at most; then ends the whole group. True when the command ended by itself.
bool runForAtMost(const std::vector<std::string>& command, std::chrono::milliseconds patience);

}  // namespace desktop
