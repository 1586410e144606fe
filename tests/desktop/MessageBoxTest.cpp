/*
 * Checks when a message box is tried for, that a box left open is ended in time, and how its text
 * is wrapped. A small shell script stands in for the box program and writes down its arguments,
 * while DisplayVariables sets the environment for each case.
 */
#include "desktop/MessageBox.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "support/TempFolder.h"

using namespace std::chrono_literals;

namespace desktop {
namespace {

/// Sets the display's variables for as long as it lives, and then puts back what was there.
class DisplayVariables {
public:
    // A null value unsets the variable, while an empty string sets it to nothing; the cases below
    // need both.
    DisplayVariables(const char* driver, const char* x11, const char* wayland) {
        for (std::size_t index = 0; index < kNames.size(); ++index) {
            const char* before = std::getenv(kNames[index]);
            // Copied into a string, since the pointer from getenv may not survive the setenv that
            // follows.
            if (before) saved_[index] = before;
            set(kNames[index], std::array{driver, x11, wayland}[index]);
        }
    }
    DisplayVariables(const DisplayVariables&) = delete;
    DisplayVariables& operator=(const DisplayVariables&) = delete;
    ~DisplayVariables() {
        for (std::size_t index = 0; index < kNames.size(); ++index)
            set(kNames[index], saved_[index] ? saved_[index]->c_str() : nullptr);
    }

private:
    static void set(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }
    static constexpr std::array kNames{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    std::array<std::optional<std::string>, 3> saved_;
};

TEST(MessageBoxTest, ABoxIsShownOnlyWhereAPlayerMaySeeIt) {
    TempFolder folder;
    const std::string program = folder / "box";
    // The stream is a temporary, so the script is written out and closed before it is made
    // executable and run.
    std::ofstream(program) << "#!/bin/sh\necho \"$@\" >> " << folder / "shown"
                           << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const struct {
        const char* driver;
        const char* x11;
        const char* wayland;
        bool shown;
    } cases[] = {
        {nullptr, ":1", nullptr, true},      {nullptr, nullptr, "wayland-0", true},
        {nullptr, nullptr, nullptr, false},  {nullptr, "", "", false},
        {"offscreen", ":1", nullptr, false}, {"x11", ":1", nullptr, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << (test.driver ? test.driver : "-") << " " << (test.x11 ? test.x11 : "-") << " "
                     << (test.wayland ? test.wayland : "-"));
        // The script appends, so the last case's line has to go first. If no box is shown the file
        // stays missing and reads as empty text.
        std::filesystem::remove(folder / "shown");
        const DisplayVariables variables(test.driver, test.x11, test.wayland);
        EXPECT_EQ(boxMayBeSeen(), test.shown);
        showInBox("the data folder is in use", 5s, program);
        std::ostringstream shown;
        shown << std::ifstream(folder / "shown").rdbuf();
        EXPECT_EQ(shown.str(), test.shown ? "--show-box the data folder is in use\n" : "");
    }
}

TEST(MessageBoxTest, ABoxThatNoOneClosesIsEndedWithAllItStartedAndTheWaitIsOver) {
    TempFolder folder;
    EXPECT_TRUE(runForAtMost({"/bin/true"}, 5s));
    EXPECT_TRUE(runForAtMost({folder / "missing"}, 5s)) << "a program that cannot start has ended";

    const auto start = std::chrono::steady_clock::now();
    // The shell waits for a child that would create "late" after a second. The call must give up
    // after 200 ms, well before that.
    EXPECT_FALSE(runForAtMost({"/bin/sh", "-c", "(sleep 1; touch " + folder / "late" + ") & wait"}, 200ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
    // Goes past the moment the child would have written its file, so ending the shell alone would
    // be noticed.
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(std::filesystem::exists(folder / "late")) << "what the box started lives on";
}

TEST(MessageBoxTest, ALongLineIsBrokenBetweenWordsToFitTheBox) {
    // At a width of 7, "aaa bbb" just fits and one more word starts a new line. Runs of blanks
    // shrink to one, and a word of twelve letters gets a line to itself.
    const std::pair<std::string, std::string> cases[] = {
        {"aaa bbb", "aaa bbb"},
        {"aaa bbb c", "aaa bbb\nc"},
        {"aaa bbb ccc ddd", "aaa bbb\nccc ddd"},
        {"aaa bbbbbbbbbbbb ccc", "aaa\nbbbbbbbbbbbb\nccc"},
        {"  aaa   bbb  ", "aaa bbb"},
        {"", ""},
    };
    for (const auto& [line, shown] : cases) EXPECT_EQ(wrapped(line, 7), shown) << line;
    const std::string refusal(300, 'x');
    EXPECT_EQ(wrapped("a " + refusal + " b"), "a\n" + refusal + "\nb") << "a word too long stays whole";
}

}  // namespace
}  // namespace desktop
