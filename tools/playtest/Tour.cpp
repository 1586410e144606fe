/*
 * Takes one game from its first launch through a fixed round of stops and calls the look at each
 * sight; photographTour() supplies a look that saves a numbered screenshot. The stops share the
 * game and its save, so their order matters: firstSteps() launches it, season() fills the save and
 * restarts, and later stops use the balances, stars and levels put there. After season(), a stop
 * usually goes back to the menu through home(), so what the one before left open does not get in
 * its way.
 */
#include "Tour.h"

#include <cstdio>
#include <filesystem>

#include "Base/Progress.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/RateDialog.h"
#include "Dialog/ShopList.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Tutorial/BattleTutorial.h"
#include "Playtest.h"
#include "Screen/MenuScreen.h"
#include "Screen/SelectMapScreen.h"
#include "engine/core/Log.h"
#include "support/BattleBot.h"
#include "support/Journeys.h"
#include "support/VersusRoad.h"
#include "tools/localservice/LocalService.h"

namespace {

// Counted from 0. season() gives stars to levels 0 to 32, so index 33 is the next one to play;
// map() and battle() both open it.
constexpr int kLevelReached = 33;

class Tour {
public:
    Tour(GameDriver& game, const Look& look) : game_(game), look_(look) {}

    void run() {
        firstSteps();
        season();
        menuPopups();
        shop();
        heroes();
        goalsAndWheel();
        rankings();
        map();
        battle();
        defeat();
        versus();
    }

private:
    // The wait comes before the look, so the picture shows the screen as it is after that many
    // seconds, not at the moment of the tap.
    void see(const std::string& name, float afterSeconds = 1) {
        game_.run(afterSeconds);
        look_(name);
    }

    /// Straight back to the menu, past whatever popups and screens are open.
    void home() {
        while (game_.popup()) game_.app().removeDialog(game_.popup());
        while (!game_.isOn<MenuScreen>()) game_.app().finishCurrentScreen();
        // Lets the menu run for a second before the caller looks for a button on it.
        game_.run(1);
    }

    // Leaves the screen or popup open, so the caller can tap on from there; the next home() clears
    // it away.
    void visit(Pic button, const std::string& name) {
        home();
        game_.tapPicture(button);
        see(name);
    }

    // For popups shown without tapping a button. It takes the popup down again, so several can
    // follow each other over the same menu.
    void seePopup(BaseDialog* popup, const std::string& name) {
        popup->show();
        see(name, 3);
        game_.app().removeDialog(popup);
    }

    // The picture has to come between the two calls: once the hint is followed, it is gone.
    void followHint(const std::string& name) {
        journey::awaitTutorialHint(game_);
        see("tutorial-" + name, 0.6F);
        journey::followTutorialHint(game_);
    }

    // The tutorials are switched on before launch(), as the driver's setup has to be ready when
    // the game starts.
    void firstSteps() {
        game_.setup.showsTutorials = true;
        game_.launch();
        see("splash");
        see("tutorial-welcome", 3);
        followHint("adventure");
        followHint("map");
        // The number of hints in the battle is not fixed here: pictures go on from
        // tutorial-battle-1 for as long as the tutorial popup is open.
        for (int step = 1; game_.popup<BattleTutorial>(); ++step)
            followHint("battle-" + std::to_string(step));
        // Past the guided moves the bot must finish the battle itself, since the next hint is the
        // one named for the result.
        bot_.playToTheEnd();
        for (const char* name : {"result", "heroes", "level-up"}) followHint(name);
        see("tutorial-well-done", 4.5F);
        // Waits for the last popup to go by itself, so that season() does not change the save in
        // the middle of the tutorial.
        game_.waitFor([&] { return !game_.popup(); });
    }

    void season() {
        GameManager& manager = *GameManager::Instance();
        manager.addGold(12345);
        manager.addGem(480);
        for (int level = 0; level < kLevelReached; ++level) {
            // The stars go round from 1 to kMaxStars: level 0 gets 1, level 1 gets 2, and after
            // kMaxStars it starts at 1 again, so the map shows different counts.
            manager.setStarMaplevel(level, 1 + level % kMaxStars);
            manager.unlockMapLevel(level);
        }
        // Amounts differ from item to item, 3, 7, 11 and so on, so that a count shown beside the
        // wrong item can be seen in the pictures.
        for (int item = 0; item < kBattleItemCount; ++item)
            manager.AddItem(3 + item * 4, static_cast<BattleItem>(item));
        for (int hero = 0; hero < kHeroCount; ++hero) manager.AddCard(12 + hero, hero);
        manager.setHeroLevel(0, 12);
        manager.addMana(-12);
        game_.store().setInt(keys::kPlayerLevel, 17);
        // The restart comes after all the changes, so the menu is built with them in place.
        game_.restart();
        see("menu");
    }

    void menuPopups() {
        visit(Pic::MenuAvatar, "profile");
        visit(Pic::MenuSettings, "settings");
        visit(Pic::MenuDailyGift, "daily-gift");
        visit(Pic::MenuOnlineGift, "online-gift");
        visit(Pic::MenuGiftCode, "gift-code");
        home();
        // This popup is shown directly instead of through a menu button, hence the separate home()
        // before it.
        RateDialog::create()->show();
        game_.tapPicture(Pic::RatingStarEmpty, 2);
        see("rating");
        game_.tapLabel(Txt::Rate);
        see("rating-thanks");
    }

    void shop() {
        home();
        seePopup(ShopListGem::create(), "buy-gems");
        seePopup(ShopListGold::create(), "buy-gold");
        seePopup(ShopListMana::create(), "buy-mana");
        visit(Pic::MenuShop, "shop-gems");
        game_.tapLabel(Txt::ShopGold);
        see("shop-gold");
        game_.tapLabel(Txt::ShopItems);
        see("shop-items");
    }

    // Picture names count heroes from 1 and the code from 0: the carousel opens on hero-1, and
    // index 1 becomes hero-2. The gem button is tapped last, with the last hero still in front.
    void heroes() {
        visit(Pic::MenuHeroes, "hero-1");
        game_.tap(journey::kRankButton);
        see("rank-up");
        game_.pressBack();
        game_.run(1);
        for (int hero = 1; hero < kHeroCount; ++hero) {
            journey::turnCarouselTo(game_, hero);
            see("hero-" + std::to_string(hero + 1), 2);
        }
        game_.tap(journey::kGemButton);
        see("message-box");
    }

    void goalsAndWheel() {
        visit(Pic::MenuAchievements, "missions");
        game_.tapLabel(Txt::Achievements);
        see("achievements");
        visit(Pic::MenuWheel, "wheel");
        game_.tapPicture(Pic::SpinButton);
        // Ten seconds leave the wheel time to stop and show its prize.
        see("wheel-prize", 10);
    }

    void rankings() {
        // The request is over once the spinner is gone, whether it succeeded or failed.
        const auto answered = [] { return !Progress::isShow(); };
        home();
        game_.tapPicture(Pic::MenuRankings);
        game_.settle();
        game_.waitForThreads(answered);
        see("rankings-offline");

        // Up to here the service settings were as the game had them, which gives the offline
        // picture. From here on requests go to the local service.
        serviceSettings().httpPort = service_.port();
        home();
        game_.tapPicture(Pic::MenuRankings);
        for (int tab = 0; tab < kRankingCount; ++tab) {
            const auto ranking = static_cast<Ranking>(tab);
            game_.waitForThreads(answered);
            game_.tapLabel("Top " + ui::Text(rankingTxt(ranking)).value);
            // A tab's list is filled by an answer that arrives on another thread, so the picture
            // waits until the model holds entries for it.
            game_.waitForThreads([=] { return !GameManager::Instance()->ranking(ranking).empty(); });
            see("rankings-" + std::to_string(tab + 1));
        }
        // Put up by hand to be pictured at leisure, and hidden again because it would otherwise
        // stay over the stops that follow.
        Progress::show(true, true);
        see("spinner");
        Progress::hide();
    }

    void map() {
        visit(Pic::MenuPlay, "map");
        game_.tapNode(game_.screen<SelectMapScreen>()->levelNode(kLevelReached));
        see("briefing");
        game_.tapPicture(Pic::ItemHealth);
        see("support-item");
    }

    void battle() {
        home();
        bot_.enter(kLevelReached);
        see("battle", 3);
        game_.pressBack();
        see("pause");
        // The first press of back opened the pause popup; this one closes it, so the battle goes
        // on.
        game_.pressBack();

        for (const auto& [name, piece] : {std::pair{"bomb", "0b"}, {"laser", "0l"}, {"colour-bomb", "*"}}) {
            game_.app().player().reset();
            game_.app().rival().reset();
            // Seven groups of seven cells, with the special piece in the middle: row 3, column 3,
            // which is cell 3 * 7 + 3 = 24. Cell 17 is seven less, so the drag moves it to the
            // next row in the same column.
            bot_.arrange(engine::format("....... ....... ....... ...%s... ....00. ....... .......", piece));
            bot_.drag({24, 17});
            see(std::string("battle-") + name, 0.55F);
            // The special piece is pictured first, while it goes off; this then waits for the hero
            // to act on it, or for a popup if the battle ended.
            game_.waitFor([&] { return game_.popup() || bot_.battle().playerFighter()->isBusy(); });
            if (piece[0] == '*') see("battle-strike", 0.8F);
            if (!bot_.awaitTurn()) break;
        }
        // One hit point left, so the bot's next blow wins.
        game_.app().rival().hp = 1;
        bot_.playToTheEnd();
        see("victory", 4);
    }

    void defeat() {
        home();
        bot_.enter(kLevelCount - 1);
        game_.app().player().hp = 1;
        bot_.playToTheEnd();
        see("defeat", 2);
    }

    void versus() {
        home();
        versus_road::knock(game_);
        see("versus-sign-in");
        home();
        versus_road::openStakes(game_);
        see("versus-stakes");
        versus_road::enterWaitingRoom(game_, "500");
        versus_road::packItem(game_, BattleItem::Fog, 2);
        see("versus-waiting");
        versus_road::awaitRival(game_);
        see("versus-rival");
        versus_road::awaitBattle(game_);
        bot_.awaitTurn();
        bot_.battle().eatAutoOnline({.kind = PlayEvent::Item, .value1 = static_cast<int>(BattleItem::Hide)});
        bot_.battle().eatAutoOnline({.kind = PlayEvent::Item, .value1 = static_cast<int>(BattleItem::Fog)});
        see("versus-battle", 3);
        game_.app().rival().hp = 0;
        bot_.playToTheEnd();
        see("versus-victory", 3);

        game_.tapLabel(Txt::Replay);
        versus_road::awaitBattle(game_);
        bot_.awaitTurn();
        // The match is lost by hand: the step lets the game take in the zero before the bot waits
        // again.
        game_.app().player().hp = 0;
        game_.step();
        bot_.awaitTurn();
        see("versus-defeat", 2);
    }

    GameDriver& game_;
    const Look& look_;
    // Built from game_, so it has to be declared after it.
    BattleBot bot_{game_};
    LocalService service_;
};

}  // namespace

void takeTour(GameDriver& game, const Look& look) {
    Tour(game, look).run();
}

int photographTour(const TourOptions& options) {
    std::filesystem::create_directories(options.folder);
    GameDriver game;
    game.setup.draws = true;
    game.setup.language = options.language;
    game.setup.viewSize = options.size;
    int pictures = 0;
    // The count goes up before it is printed, so the first sight becomes 01-splash.png and files
    // sort in the order of the tour.
    takeTour(game, [&](const std::string& name) {
        game.saveScreenshot(
            engine::format("%s/%02d-%s.png", options.folder.c_str(), ++pictures, name.c_str()));
    });
    game.stop();
    std::printf("{\"pictures\": %d}\n", pictures);
    return 0;
}
