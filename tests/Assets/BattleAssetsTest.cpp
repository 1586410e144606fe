// The built fighters and levels, put to use.

#include "Model/GameManager.h"
#include "Play/Fighters/BaseHero.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The game is launched in the constructor, so it is already running when a test body first asks
// for `manager()`.
class BuiltBattles : public GameTest {
protected:
    BuiltBattles() { game.launch(); }

    static GameManager& manager() { return *GameManager::Instance(); }

    // Holds a sheet to its grid: no more frames than cells, and cells that fit in the picture. A
    // sheet of 4 columns and 2 rows with frames of 192 by 192 may have up to 8 frames and needs a
    // picture of at least 768 by 384. Spare cells and a margin are allowed.
    static void expectFramesIn(Pic picture, const SheetLayout& sheet) {
        const Texture* texture = MySprite::getTexttureCacle(picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_LE(sheet.frames, sheet.columns * sheet.rows);
        EXPECT_LE(sheet.columns * sheet.frameWidth, texture->size().width);
        EXPECT_LE(sheet.rows * sheet.frameHeight, texture->size().height);
    }

    /// A fighter gets through a step that its skeleton cannot play, so a strike alone would not show it.
    static void expectPlayable(const FireNode& step, const SkeletonData& skeleton) {
        // A failed assertion leaves only this helper, before the null animation is read; the
        // caller goes on to the next step.
        const SkeletonData::Animation* animation = skeleton.animation(step.animation);
        ASSERT_NE(animation, nullptr) << step.animation;
        // A step without a bullet or a skill puts an empty text in the list, which counts as
        // unnamed below.
        for (const std::string& event :
             {step.event, step.bullet ? step.bullet->event : "", step.skill ? step.skill->event : ""}) {
            // Only a real event name is looked up: empty, "0" and `kAtAnimationEnd` need no event
            // in the animation. A real one must occur exactly once, as none would mean no hit and
            // two would break the single hit that `expectOneHitAndOneEnd` counts.
            const bool named = !event.empty() && event != "0" && event != kAtAnimationEnd;
            EXPECT_TRUE(!named ||
                        std::ranges::count(animation->events, event, &SkeletonData::Event::name) == 1)
                << event << " in " << step.animation;
        }
    }

    void expectSoundAttacks(Side side, bool isBoss, int index) {
        SCOPED_TRACE(testing::Message()
                     << (isBoss ? "boss " : "hero ") << index << " facing " << facingOf(side));
        auto* ground = game.app().add(make<Node>(), {});
        BaseHero* fighter = BaseHero::createHero(side, isBoss, index, 1);
        BaseHero* target = BaseHero::createHero(side == Side::Left ? Side::Right : Side::Left, false, 0, 1);
        ground->addChild(fighter);
        ground->addChild(target);
        ASSERT_NE(fighter->data(), nullptr);
        EXPECT_EQ(fighter->currentAnimation(), "idle");
        EXPECT_NE(fighter->data()->animation("run"), nullptr);

        // The same number picks the list of steps checked here and the attack that `fire` starts,
        // so 0 must stay the normal attack and 1 the special one.
        for (const int kind : {0, 1}) {
            const auto& steps = kind == 0 ? fighter->look().normalAttack : fighter->look().specialAttack;
            EXPECT_FALSE(steps.empty());
            for (const FireNode& step : steps) expectPlayable(step, *fighter->data());
            expectOneHitAndOneEnd(*fighter, *target, kind);
        }
        ground->removeFromParent();
    }

    // Fires one attack and counts its reports: `SequenceOver` is an end, any other report a hit.
    void expectOneHitAndOneEnd(BaseHero& fighter, BaseHero& target, int kind) {
        constexpr int kAmpleFrames = 240;
        const Vec2 home = fighter.position();
        int hits = 0;
        int ends = 0;
        fighter.setFireCb(
            [&](FireReport report, const Strike&) { ++(report == FireReport::SequenceOver ? ends : hits); });
        fighter.fire({.kind = kind}, &target);
        // Runs all 240 frames even when the end comes early, so that a second hit or a repeated
        // end is counted too.
        for (int frame = 0; frame < kAmpleFrames; ++frame) {
            fighter.onUpdate(GameDriver::kFrame);
            game.step();
        }
        // The callback refers to this call's counters, so it must be gone before they are.
        fighter.setFireCb(nullptr);
        EXPECT_EQ(std::pair(hits, ends), std::pair(1, 1)) << "attack " << kind;
        EXPECT_EQ(fighter.position(), home);
        EXPECT_EQ(fighter.currentAnimation(), "idle");
    }
};

// Heroes are tried on both sides and bosses only on the right, which gives three fighters for each
// index and two attacks for each fighter.
TEST_F(BuiltBattles, EveryAttackReportsOneHitAndOneEnd) {
    for (int index = 0; index < kHeroCount; ++index) {
        expectSoundAttacks(Side::Left, false, index);
        expectSoundAttacks(Side::Right, false, index);
        expectSoundAttacks(Side::Right, true, index);
    }
}

TEST_F(BuiltBattles, BulletsAndSkillsAreCutFromWithinTheirPictures) {
    const auto expectAll = [](const auto& configs) {
        // An empty list would skip the loop and pass with nothing checked.
        EXPECT_FALSE(configs.empty());
        for (const auto& config : configs) {
            SCOPED_TRACE(config.path);
            expectFramesIn(config.picture, config.sheet);
        }
    };
    expectAll(manager().bullets());
    expectAll(manager().skills());
}

TEST_F(BuiltBattles, EveryThreeStarTargetHasADropThatSuppliesIt) {
    for (int index = 0; index < kLevelCount; ++index) {
        const LevelMap& level = *manager().getLevelMap(index);
        for (const Item4Play& target : level.starTargets) {
            const auto supplies = [&](const ItemDrop& drop) {
                // Kind and colour must both match, and a drop with a count of 0 supplies nothing.
                // A level that asks for colour 3 fails if its only drop of that colour has count
                // 0.
                return drop.kind == target.kind && drop.subtype == target.id && drop.count > 0;
            };
            EXPECT_TRUE(std::ranges::any_of(level.drops, supplies))
                << "level " << index << ", colour " << target.id;
        }
    }
}

}  // namespace
