/*
 * Moves the game between the menu, the map and battles by tapping as a player would. Each step
 * waits for the screen or popup it needs, then gives it time to slide in before the next tap. The
 * tutorials are followed in a fixed order and end on the menu, from which startBattle can go on;
 * it can also start from a finished battle's result.
 */
#include "Campaign.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/RateDialog.h"
#include "Dialog/SelectMapDialog.h"
#include "Play/Tutorial/BattleTutorial.h"
#include "Play/Tutorial/MenuTutorials.h"
#include "Screen/MenuScreen.h"
#include "Screen/SelectMapScreen.h"
#include "support/BattleBot.h"
#include "support/Journeys.h"

namespace campaign {

namespace {

/// Long enough for a popup or a screen to slide in or out.
constexpr float kGlanceSeconds = 0.5F;

template <class Overlay>
void follow(GameDriver& game) {
    game.waitFor([&] { return game.popup<Overlay>() != nullptr; });
    journey::followTutorialHint(game);
}

void declineToRate(GameDriver& game) {
    // The rating popup may not come at all, so this gives it a moment to appear instead of waiting
    // for it, which might never end.
    game.run(kGlanceSeconds);
    if (!game.popup<RateDialog>()) return;
    game.tapLabel(Txt::RateLater);
    game.run(kGlanceSeconds);
}

void playFromBriefing(GameDriver& game) {
    game.waitFor([&] { return game.popup<SelectMapDialog>() != nullptr; });
    // The popup exists before it has finished sliding in, so the tap waits for its button to come
    // to rest.
    game.run(kGlanceSeconds);
    game.tapLabel("Play");
}

}  // namespace

void followTutorials(GameDriver& game) {
    follow<WelcomeTutorial>(game);
    follow<MapTutorial>(game);
    follow<BattleTutorial>(game);
    while (game.popup<BattleTutorial>()) journey::followTutorialHint(game);
    BattleBot(game).playToTheEnd();
    follow<ResultTutorial>(game);
    follow<HeroesTutorial>(game);
    follow<LevelUpTutorial>(game);
    // The last hint's popup must be gone before goToMenu taps the screen beneath it.
    game.waitFor([&] { return !game.popup(); });
    goToMenu(game);
}

void goToMenu(GameDriver& game) {
    if (game.popup<GameResultDialog>()) {
        game.tapPicture(Pic::CloseButton);
        declineToRate(game);
    }
    // Closing the result may already have led to the menu, where there is no need to go back.
    if (!game.isOn<MenuScreen>()) game.tapPicture(Pic::BackButton);
    game.waitFor([&] { return game.isOn<MenuScreen>(); });
    game.run(kGlanceSeconds);
}

void startBattle(GameDriver& game, int level) {
    BattleBot bot(game);
    if (game.isOn<MenuScreen>()) {
        game.tapLabel(Txt::Play);
        declineToRate(game);
        game.tapNode(game.screen<SelectMapScreen>()->levelNode(level));
        playFromBriefing(game);
    } else if (bot.battle().level() == level) {
        game.tapLabel(Txt::Replay);
    } else {
        game.tapLabel(Txt::Next);
        declineToRate(game);
        playFromBriefing(game);
    }
    // Next takes no level number, so a level other than the one asked for is caught here.
    if (bot.battle().level() != level) throw DriverError("another level began: " + game.describe());
}

}  // namespace campaign
