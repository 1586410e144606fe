/*
 * Plays a puppet of one arm on two bones and checks its pose by pixels and its events by the order
 * of the words in heard. The fixture writes the atlas, the picture and the JSON into the engine's
 * folder first, because load reads them from there. Its listeners append to heard while the engine
 * steps, so a test clears or takes that text before the part it wants to check.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Stage.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr const char* kAtlas = "# an arm that points right\nsheet sheet.png 20 4 1\ncut arm 0 0 20 4 0 2\n";
constexpr const char* kJson = R"({"blend": 0.1,
  "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "at": [0, 10]}],
  "slots": [{"name": "arm", "bone": "shoulder", "picture": "arm"}],
  "animations": [
    {"name": "idle", "length": 0.04, "events": [{"time": 0.02, "name": "breath"}]},
    {"name": "hit", "length": 0.5, "events": [{"time": 0.47, "name": "strike"}, {"time": 0.5, "name": "last"}],
     "tracks": [{"bone": "shoulder", "channel": "rotate", "keys": [[0, 0, "out"], [0.5, 90]]},
                {"slot": "arm", "channel": "colour", "keys": [[0.25, [1, 0, 0, 1]]]}]}]})";

class SkeletonTest : public Stage {
protected:
    SkeletonTest() {
        files().write("puppet.json", kJson);
        files().write("puppet.atlas", kAtlas);
        Image::filled(20, 4, colors::kWhite).savePng(files().fullPath("sheet.png"));
        EXPECT_TRUE(puppet->load("puppet.json", "puppet.atlas", 2));
        const auto note = [this](const char* what) {
            return [this, what](const TrackEntry& entry) { heard += what + entry.name() + " "; };
        };
        // The listeners are filled by position, so the order of these entries must follow the
        // order of the fields.
        puppet->listeners() = {
            note("start:"),    note("interrupt:"),
            note("end:"),      note("dispose:"),
            note("complete:"), [this](const TrackEntry&, const std::string& name) { heard += name + " "; }};
    }

    Skeleton* puppet = scene()->add(make<Skeleton>(), {50, 40});
    std::string heard;
};

TEST_F(SkeletonTest, KeysPoseTheBonesAtTheBakedScaleAndTheNextAnimationFadesIn) {
    puppet->setAnimation(0, "hit", false);
    shoot();
    // The baked scale of 2 puts the shoulder at 40 + 10 × 2 = 60 and makes the arm 20 × 2 = 40
    // long, from x = 50 to 90. The node's own scale stays 1.
    EXPECT_EQ(pixel(88, 60), colors::kWhite);
    step(40);
    shoot();
    EXPECT_EQ(pixel(50, 22), colors::kRed);
    EXPECT_EQ(puppet->scale(), Vec2(1, 1));

    puppet->setAnimation(0, "idle", true);
    step(3);
    shoot();
    // Three frames are 0.05 s, half of the blend of 0.1 s. The arm is then halfway back at 45
    // degrees, and its green halfway between the 0 of red and the 255 of white.
    EXPECT_EQ(pixel(70, 39).r, 255);
    EXPECT_NEAR(pixel(70, 39).g, 128, 2);
}

TEST_F(SkeletonTest, ALongFrameSkipsNoEventAndEndComesOnceWhenTheSuccessorStarts) {
    puppet->setAnimation(0, "hit", false);
    puppet->addAnimation(0, "idle", true);
    step(28);
    EXPECT_EQ(std::exchange(heard, ""), "start:hit ");
    // 28 frames end at 0.467 s, just before the strike at 0.47. This step passes the end at 0.5
    // and leaves 0.067 s for idle, which is 0.04 long: a breath at 0.02, a completion at 0.04 and
    // another breath at 0.06.
    engine().step(0.1F);
    EXPECT_EQ(
        heard,
        "strike last complete:hit interrupt:hit end:hit dispose:hit start:idle breath complete:idle breath ");
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrRemoveTheNode) {
    puppet->setAnimation(0, "hit", false);
    puppet->addAnimation(0, "hit", false);
    heard.clear();
    puppet->listeners().event = [this](const TrackEntry&, const std::string& name) {
        heard += name + " ";
        if (name == "strike") puppet->setAnimation(0, "idle", true);
        if (name == "breath") puppet->removeFromParent();
    };
    for (int i = 0; i < 8; ++i) engine().step(0.1F);
    // The first dispose is of the queued hit, which never started. Once the node is removed at the
    // breath, no completion of idle is heard.
    EXPECT_EQ(heard, "strike dispose:hit interrupt:hit end:hit dispose:hit start:idle breath ");
}

TEST_F(SkeletonTest, ABadFileIsRejectedWhole) {
    const std::pair<std::string, std::string> damages[] = {{R"("parent": "root")", R"("parent": "shoulder")"},
                                                           {R"("picture": "arm")", R"("picture": "leg")"},
                                                           {"0.04", "0"},
                                                           {"[0.5, 90]", "[0, 90]"},
                                                           {"[1, 0, 0, 1]", "[1]"},
                                                           {R"("out")", "7"},
                                                           {R"("rotate")", R"("colour")"},
                                                           {"]}]}]}", ""}};
    std::string error;
    for (const auto& [sound, damaged] : damages) {
        std::string json = kJson;
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_FALSE(SkeletonData::parse(json, *Atlas::parse(kAtlas, error), error)) << damaged;
    }
    // The cut would reach 5 + 10 = 15 on a sheet of 10.
    EXPECT_FALSE(Atlas::parse("sheet a.png 10 10 1\ncut arm 5 5 10 10 0 0", error));

    EXPECT_FALSE(puppet->load("missing.json", "puppet.atlas", 1));
    // The puppet was loaded by the fixture, but after a failed load it has nothing to play.
    EXPECT_FALSE(puppet->setAnimation(0, "idle", true));
    step();
    shoot();
}

}  // namespace
}  // namespace engine
