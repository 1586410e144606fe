/*
 * Checks what the audio object from makeJavaAudio asks of the Java side, with a backend that
 * records calls as text instead of making them. Requests go in through `sound`, come out as lines
 * in `player`, and are compared after take(), which also empties the list so that the next check
 * sees only newer calls. Expected paths start with `assets`, which the fixture reads once the
 * services are open.
 */
#include "engine/audio/JavaAudio.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Services.h"
#include "support/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

/// Writes down each call as its name and arguments, as "playMusic(/assets/m.mp3, true)".
struct Player : JavaBackend {
    std::optional<JavaValue> call(const JavaMethod& method, JavaArguments arguments) override {
        std::string line = std::string(method.name) + '(';
        for (const JavaValue& argument : arguments) {
            // The line ends in the opening bracket only until an argument has been written, so the
            // comma comes before the second and later ones.
            if (line.back() != '(') line += ", ";
            // get_if gives null unless the value holds that very type, so at most one of these
            // four tests writes something.
            if (const auto* flag = std::get_if<bool>(&argument)) line += *flag ? "true" : "false";
            if (const auto* number = std::get_if<int>(&argument)) line += std::to_string(*number);
            // to_string gives six decimals, so 0.25 comes out as "0.250000" and is cut to "0.25".
            // Four characters leave two decimals as long as the number has a single digit before
            // the point.
            if (const auto* fraction = std::get_if<float>(&argument))
                line += std::to_string(*fraction).substr(0, 4);
            if (const auto* text = std::get_if<std::string>(&argument)) line += *text;
        }
        heard.push_back(line + ')');
        return JavaValue();
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

constexpr char kClass[] = "Player";
// The player prints the method's name, so these names are the ones the expected lines begin with.
constexpr JavaSoundMethods kMethods{
    {kClass, "preloadMusic", ""},     {kClass, "playMusic", ""},   {kClass, "stopMusic", ""},
    {kClass, "pauseMusic", ""},       {kClass, "resumeMusic", ""}, {kClass, "setMusicVolume", ""},
    {kClass, "playEffect", ""},       {kClass, "stopEffect", ""},  {kClass, "stopAllEffects", ""},
    {kClass, "setEffectsVolume", ""}, {kClass, "pauseAll", ""},    {kClass, "resumeAll", ""}};

class JavaAudioTest : public Test {
protected:
    JavaAudioTest() {
        std::string error;
        services_ = Services::open({folder_.path(), folder_ / "data", "en", sound, player}, error);
        assets = files().fullPath("");
    }

    // The order of these members matters: `sound` is built from `player`, so it must come after
    // it. Destruction runs the other way, so the services go before the sound, the player and the
    // folder they were opened with.
    const TempFolder folder_;
    const std::shared_ptr<Player> player = std::make_shared<Player>();
    const std::shared_ptr<Audio> sound = makeJavaAudio(kMethods, player);
    std::unique_ptr<Services> services_;
    std::string assets;
};

TEST_F(JavaAudioTest, TheAppsPlayerHearsEveryRequestWithWholePathsAndVolumesInRange) {
    sound->preloadMusic("music/menu.mp3");
    sound->playMusic("music/menu.mp3", true);
    // Volumes are brought into 0 to 1 before they are passed on: 1.5 is heard as 1.00, and the -1
    // of the second effect below as 0.00.
    sound->setMusicVolume(1.5F);
    const int first = sound->playEffect("sound/click.mp3", false, 0.25F);
    const int second = sound->playEffect("sound/fire.mp3", true, -1);
    sound->stopEffect(first);
    // Effects are numbered from 1, so 0 names none and no call reaches the player.
    sound->stopEffect(0);
    sound->setEffectsVolume(0.5F);
    sound->stopAllEffects();
    sound->stopMusic();
    EXPECT_THAT(player->take(),
                ElementsAre("preloadMusic(" + assets + "music/menu.mp3)",
                            "playMusic(" + assets + "music/menu.mp3, true)", "setMusicVolume(1.00)",
                            "playEffect(1, " + assets + "sound/click.mp3, false, 0.25)",
                            "playEffect(2, " + assets + "sound/fire.mp3, true, 0.00)", "stopEffect(1)",
                            "setEffectsVolume(0.50)", "stopAllEffects()", "stopMusic()"));
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(sound->isMusicPlaying());

    // The engine silences its sound while it closes the rest.
    services_.reset();
    // Drops whatever closing the services sent, so that the check below sees only the two calls
    // made after it. The fixture still holds `sound`, which must go on passing requests to the
    // player.
    player->take();
    sound->stopMusic();
    sound->stopAllEffects();
    EXPECT_THAT(player->take(), ElementsAre("stopMusic()", "stopAllEffects()"));
}

// The game pauses and resumes its music itself (for a video, say) apart from the app's going to the
// background; coming back resumes only what the game still wants playing.
TEST_F(JavaAudioTest, ComingBackResumesTheMusicOnlyWhenTheGameStillWantsIt) {
    // Pausing or stopping while away is passed on at once, but resuming is not: it only turns the
    // flag of the later resumeAll to true, so no music starts in the background.
    const struct {
        const char* story;
        std::function<void(Audio&)> inBackground;
        bool wasPaused;
        std::vector<std::string> heard;
        bool playing;
    } cases[] = {
        {"left playing", [](Audio&) {}, false, {"pauseAll()", "resumeAll(true)"}, true},
        {"paused before", [](Audio&) {}, true, {"pauseAll()", "resumeAll(false)"}, false},
        {"resumed while away",
         [](Audio& audio) { audio.resumeMusic(); },
         true,
         {"pauseAll()", "resumeAll(true)"},
         true},
        {"paused while away",
         [](Audio& audio) { audio.pauseMusic(); },
         false,
         {"pauseAll()", "pauseMusic()", "resumeAll(false)"},
         false},
        {"stopped while away",
         [](Audio& audio) { audio.stopMusic(); },
         false,
         {"pauseAll()", "stopMusic()", "resumeAll(false)"},
         false},
    };
    for (const auto& [story, inBackground, wasPaused, heard, playing] : cases) {
        SCOPED_TRACE(story);
        // The cases share one `sound`; starting the music anew clears the pause or stop left by
        // the case before.
        sound->playMusic("music/menu.mp3", true);
        if (wasPaused) sound->pauseMusic();
        player->take();
        sound->setSuspended(true);
        // Suspending twice must send a single pauseAll, as the expected lists show.
        sound->setSuspended(true);
        inBackground(*sound);
        sound->setSuspended(false);
        EXPECT_THAT(player->take(), ElementsAreArray(heard));
        EXPECT_EQ(sound->isMusicPlaying(), playing);
    }
}

}  // namespace
