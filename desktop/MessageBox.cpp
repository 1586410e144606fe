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
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Corvatide", line, nullptr) == 0 ? 0 : 1;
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
        _exit(127);
    }
    // Set on both sides, so that the group exists whichever runs first.
    setpgid(child, child);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t ended = waitpid(child, nullptr, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    // What the box started for itself goes with it.
    kill(-child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return false;
}

}  // namespace desktop
