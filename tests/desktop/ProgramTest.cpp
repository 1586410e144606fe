/*
 * Runs the built program through a shell and checks its exit status, its output and the files it
 * leaves; some settings files are also loaded directly. The shell() helper gives each run a clean
 * environment whose home is the test's temporary folder, and `disk` writes and reads files in that
 * same folder. Runs within one test therefore share their files.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "desktop/Settings.h"
#include "engine/io/Files.h"
#include "engine/io/Services.h"
#include "engine/io/Store.h"
#include "support/TempFolder.h"

using namespace testing;

namespace {

const std::string kProgramFile = CORVATIDE_BUILD_DIR "/corvatide";
/// What goes before a program in a shell command: the emulator, where the tests run in one.
const std::string kRun = *CORVATIDE_EMULATOR ? CORVATIDE_EMULATOR " " : "";
// Must stay below the two strings it joins, since globals of one file are initialised in order.
const std::string kProgram = kRun + kProgramFile;

/// Runs the real program, as a player's shell would.
class ProgramTest : public Test {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    /// With no display but SDL's own unseen one, no sound card, and a temporary home.
    Outcome shell(const std::string& command) const {
        // The braces make 2>&1 cover the whole command, so error output is read as well. With
        // XDG_DATA_HOME unset and HOME moved, the default data folder falls inside the temporary
        // one.
        const std::string line = "cd " + folder.path() +
                                 "; unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME; export HOME=$PWD " +
                                 "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none; { " + command + "; } 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        // An int, because EOF has to differ from every byte, 0xFF included.
        for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
        // pclose also waits for the shell to end. A shell ended by a signal gives -1, which no
        // test here expects.
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    TempFolder folder;
    engine::Files disk{folder.path(), folder.path()};
};

TEST_F(ProgramTest, WhatKeepsItFromStartingIsOneLineAndAFailingStatus) {
    disk.write("cut.json", "{");
    disk.write("typo.json", R"({"services": {"httpHots": "x"}})");
    disk.write("range.json", R"({"battle": {"defenseDivisor": 0}})");
    disk.write("texts.json", R"({"services": {"adTexts": ["one"]}})");
    std::string error;
    // Held in a variable to the end of the test, so that "taken" is still in use when the program
    // asks for it.
    const auto otherCopy = engine::Services::open({folder.path(), folder / "taken"}, error);
    // A save whose header asks for a later SQLite to write it, as a later version of the game may leave.
    ASSERT_TRUE(disk.createDirectories("later"));
    engine::Store::open(folder / "later", error)->setInt("gold", 5);
    // The store on the line above is a temporary, gone at its semicolon, so the save is read only
    // after that.
    std::string later = disk.read("later/save.db");
    later.at(18) = 3;
    disk.write("later/save.db", later);

    // Each command is paired with words its message must contain. "540x9x" has something left over
    // after the height, and cut.json/saves cannot be created because cut.json is a file. The last
    // case runs a copy of the program from a folder without the assets.
    const std::pair<std::string, std::string> cases[] = {
        {kProgram + " --fullscreen", "--fullscreen"},
        {kProgram + " --size 540", "WxH"},
        {kProgram + " --size 540x9x", "WxH"},
        {kProgram + " --size 0x900", "WxH"},
        {kProgram + " --settings none.json", "cannot read the settings file none.json"},
        {kProgram + " --settings cut.json", "bad settings file cut.json"},
        {kProgram + " --settings typo.json", "\"httpHots\" is not a known key"},
        {kProgram + " --settings range.json", "\"defenseDivisor\" is out of range"},
        {kProgram + " --settings texts.json", "eleven"},
        {kProgram + " --data-dir cut.json/saves", "cannot write to the data folder"},
        {kProgram + " --data-dir taken", "in use by another copy"},
        {kProgram + " --data-dir later", "comes from a later version of Corvatide"},
        {"env -u SDL_VIDEODRIVER " + kProgram, "no display"},
        {"env -u SDL_VIDEODRIVER DISPLAY=:64999 " + kProgram, "no display"},
        // A box is tried for, and the program does not wait for one that cannot open.
        {"env -u SDL_VIDEODRIVER DISPLAY=:64999 " + kProgram + " --settings cut.json", "bad settings file"},
        {"cp " + kProgramFile + " . && " + kRun + "./corvatide", "assets are missing"},
    };
    for (const auto& [command, reason] : cases) {
        const Outcome outcome = shell(command);
        EXPECT_THAT(outcome.status, AnyOf(1, 2)) << command;
        // MatchesRegex has to match the whole output, so a second line or a missing prefix fails.
        EXPECT_THAT(outcome.output, AllOf(MatchesRegex("corvatide: [^\n]*\n"), HasSubstr(reason))) << command;
    }
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    // Takes away the last display setting too, since shell() has already unset the others.
    const std::string program = "env -u SDL_VIDEODRIVER " + kProgram;
    EXPECT_THAT(shell(program + " --help"), FieldsAre(0, HasSubstr("--data-dir DIR")));
    EXPECT_THAT(shell(program + " --version"), FieldsAre(0, MatchesRegex("Corvatide [0-9.]+\n")));
}

TEST_F(ProgramTest, ItRunsSilentFromAnyFolderTakesItsSettingsAndQuitsOnASignal) {
    disk.write("settings.json", R"({"ads": {"appVersion": 77}})");
    // Starts the program in the background and polls until the log and the save both show that the
    // settings arrived. The save.db* pattern also covers files SQLite keeps beside the database.
    // `kill -0` breaks the loop if the program has died, so the test cannot hang on it. `wait`
    // hands on the program's own status: 0 means it ended in order, where a death by the signal
    // would give 143.
    const Outcome outcome = shell(kProgram + R"( --size 120x200 --settings settings.json & game=$!
        until grep -qs onConfigAds .local/share/corvatide/log.txt && grep -qs key_version_app .local/share/corvatide/save.db*
        do kill -0 $game || break; sleep 0.05; done
        kill $game; wait $game)");
    // Nothing may reach the terminal; the word about running silent belongs in the log.
    EXPECT_THAT(outcome, FieldsAre(0, ""));
    EXPECT_THAT(disk.read(".local/share/corvatide/log.txt"), HasSubstr("running silent"));
    std::string error;
    // Opened after the program has ended, so the 77 was really saved.
    EXPECT_EQ(engine::Store::open(folder / ".local/share/corvatide", error)->getInt("key_version_app"), 77);
}

TEST_F(ProgramTest, ASettingsFileTooLargeNotAFileOrGivingAKeyTwiceIsRefused) {
    constexpr std::size_t kLargest = std::size_t{16} << 20;
    // Two braces and blanks make exactly 16 << 20 = 16777216 bytes, the largest size accepted. The
    // padded file is one byte longer and must be refused.
    disk.write("fits.json", "{}" + std::string(kLargest - 2, ' '));
    disk.write("padded.json", "{}" + std::string(kLargest - 1, ' '));
    disk.write("twice.json", R"({"ads": {"videosPerDay": 5, "videosPerDay": "many"}})");
    // A pipe with nobody writing would keep the start waiting for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.json");
    std::string error;
    EXPECT_TRUE(desktop::Settings::load(folder / "fits.json", error)) << error;
    const std::pair<std::string, std::string> cases[] = {
        {"padded.json", "the settings file " + folder / "padded.json" + " is larger than 16 MB"},
        {"twice.json", "\"videosPerDay\" is given twice"},
        {"pipe.json", "the settings file " + folder / "pipe.json" + " is not a regular file"},
        {"folder.json", "the settings file " + folder / "folder.json" + " is not a regular file"},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_FALSE(desktop::Settings::load(folder / name, error)) << name;
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST_F(ProgramTest, TheDocumentedExampleIsValid) {
    const std::string page = disk.read(CORVATIDE_SOURCE_DIR "/docs/settings.md");
    // The 7 steps over the opening fence itself, so the text begins after it and runs to the next
    // fence.
    const std::size_t start = page.find("```json") + 7;
    disk.write("example.json", page.substr(start, page.find("```", start) - start));
    std::string error;
    const auto settings = desktop::Settings::load(folder / "example.json", error);
    ASSERT_TRUE(settings) << error;
    // FieldsAre goes by position and needs a value for every field, so a change to the struct has
    // to be followed here.
    EXPECT_THAT(settings->java.giftCodes, ElementsAre(FieldsAre("moontide", 500, 0, 1, 2, -1, 0, 0)));
    EXPECT_THAT(*settings->java.battle, FieldsAre(200, 250, 30, 100, 100, 100));
}

}  // namespace
