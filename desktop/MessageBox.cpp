/*
 * Shows an error in a box run by a second process, which can be killed when nobody closes it.
 * showInBox passes kBoxOption and the line to runForAtMost, which forks, polls for the end and
 * kills the group at the deadline; runBox is the other process's side.
 */
#include "desktop/MessageBox.h"

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace desktop {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

bool boxMayBeSeen() {
    return !isSet("SDL_VIDEODRIVER") && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

void showInBox(const std::string& line, std::chrono::milliseconds patience, const std::string& program) {
    if (boxMayBeSeen()) runForAtMost({program, kBoxOption, line}, patience);
}

int runBox(const char* line) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Corvatide", wrapped(line).c_str(), nullptr) == 0
               ? 0
               : 1;
}

std::string wrapped(std::string_view line, std::size_t width) {
    std::string text;
    std::size_t lineStart = 0;
    while (!line.empty()) {
        const std::size_t end = line.find(' ');
        const std::string_view word = line.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the same line would be read for ever.
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
        if (word.empty()) continue;
        const bool first = text.size() == lineStart;
        // The 1 is the space before the word: "hello world" needs 5 + 1 + 5 = 11, so it breaks at
        // a width of 10.
        if (!first && text.size() - lineStart + 1 + word.size() > width) {
            text += '\n';
            lineStart = text.size();
        } else if (!first) {
            text += ' ';
        }
        text += word;
    }
    return text;
}

bool runForAtMost(const std::vector<std::string>& command, std::chrono::milliseconds patience) {
    // Built before the fork: the child may only replace itself, since other threads may hold locks.
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        setpgid(0, 0);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // Set on both sides, so that the group exists whichever runs first.
    setpgid(child, child);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t ended = waitpid(child, nullptr, WNOHANG);
        // An error other than an interruption means there is no child left to wait for.
        if (ended == child || (ended < 0 && errno != EINTR)) return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    // What the box started for itself goes with it.
    kill(-child, SIGKILL);
    // Reaps the killed child, which would otherwise remain as a zombie.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return false;
}

}  // namespace desktop
