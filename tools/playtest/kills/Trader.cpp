/*
 * Plays the game by random touches and tells the parent through a pipe what each trade left in the
 * store. The trader opens a shop or the heroes and touches something to buy; the reporter then
 * reads the store and accepts the change only if one whole trade leads there from the last
 * holdings it knew. Its baseline must be taken once the game has started and before the first
 * touch. A change it cannot explain ends the process with its own exit code, as do a failed write
 * and an exception.
 */
#include "Trader.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "Child.h"
#include "Dialog/ShopList.h"
#include "Dialog/ShopScreen.h"
#include "Model/GameManager.h"
#include "Model/ShopGoods.h"
#include "Screen/HeroScreen.h"
#include "Screen/MenuScreen.h"
#include "Screen/UprankDia.h"
#include "engine/core/Random.h"
#include "support/GameDriver.h"
#include "support/Journeys.h"

using engine::Random;

namespace kills {
namespace {

/// Tells the parent, a line at a time, what the game holds after every frame that has saved a trade.
class Reporter {
public:
    Reporter(int pipe, const Prices& prices) : pipe_(pipe), prices_(prices) {}

    // The line and its newline go out in one write. If the pipe does not take them whole, the
    // child ends with 5, since the parent would otherwise miss a trade.
    void say(const std::string& line) const {
        const std::string whole = line + '\n';
        if (::write(pipe_, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) _exit(5);
    }

    // Sets the baseline for note(), which would otherwise compare the game with default holdings.
    void ready() {
        last_ = Holdings::of(engine::store());
        say("ready" + last_.text());
    }

    /// After each touch: the frames since the last call have saved what they changed.
    void note() {
        const Holdings now = Holdings::of(engine::store());
        if (now == last_) return;
        // Only a single trade is allowed for, so two trades between calls would count as a fault.
        // That is why the trader's touches and waits each end in a note.
        if (!isAmong(now, oneTradeOn(last_, prices_))) {
            say("fault in play, from" + last_.text() + " to" + now.text());
            _exit(4);
        }
        last_ = now;
        say("done" + now.text());
    }

private:
    int pipe_;
    const Prices& prices_;
    Holdings last_;
};

// Holds references only, so the game, the dice and the reporter must outlive it.
class Trader {
public:
    Trader(GameDriver& game, Random& dice, Reporter& reporter)
        : game_(game), dice_(dice), reporter_(reporter) {}

    void tradeForEver() {
        for (;;) {
            // Values 2 and 3 both fall to the default, so the heroes get about half of the turns.
            switch (dice_.below(4)) {
                case 0:
                    inShopScreen();
                    break;
                case 1:
                    inShopPopup();
                    break;
                default:
                    onHeroes();
                    break;
            }
            // Picks up what changed in steps that do not report themselves, such as tapLabel and
            // settle.
            reporter_.note();
        }
    }

private:
    /// Touches, then looks at what they bought.
    void tapPicture(Pic picture) {
        game_.tapPicture(picture);
        reporter_.note();
    }
    void tap(engine::Vec2 point) {
        game_.tap(point);
        reporter_.note();
    }
    void run(float seconds) {
        game_.run(seconds);
        reporter_.note();
    }

    void home() {
        while (game_.popup()) game_.app().removeDialog(game_.popup());
        while (!game_.isOn<MenuScreen>()) game_.app().finishCurrentScreen();
        run(0.6F);
    }

    /// A refusal's box, and what it leads to, are not for this player.
    void closeBoxes() {
        // Stops at a ShopList or UprankDia, so the shop popup stays open for the next trade of
        // inShopPopup.
        while (game_.popup() && !game_.popup<ShopList>() && !game_.popup<UprankDia>())
            game_.app().removeDialog(game_.popup());
    }

    void inShopScreen() {
        if (!game_.isOn<ShopScreen>()) {
            home();
            game_.tapLabel(Txt::Shop);
            game_.settle();
        }
        for (int trades = dice_.between(1, 6); trades > 0; --trades) {
            if (dice_.chance(0.5F)) {
                game_.tapLabel(Txt::ShopGold);
                run(0.3F);
                tapPicture(shopGoldPic(dice_.below(5)));
            } else {
                game_.tapLabel(Txt::ShopItems);
                run(0.3F);
                // The two cells past the items are the mana goods: cell kBattleItemCount gives
                // mana picture 1, the next one picture 2.
                const int cell = dice_.below(kBattleItemCount + 2);
                const Pic picture = cell < kBattleItemCount ? shopItemPic(BattleItem{cell})
                                                            : shopManaPic(cell - kBattleItemCount + 1);
                if (game_.pictures(picture).empty()) scrollItems();
                tapPicture(picture);
            }
            closeBoxes();
        }
    }

    /// To the other end of the page of items.
    void scrollItems() {
        // The first item's picture is found only near the top, so it tells which way to drag.
        const bool atTop = !game_.pictures(shopItemPic(BattleItem{0})).empty();
        game_.drag({360, atTop ? 300.F : 800.F}, {360, atTop ? 800.F : 300.F});
        run(2);
    }

    void inShopPopup() {
        home();
        const bool gold = dice_.chance(0.5F);
        // The points belong to the menu screen, hence home() first.
        tap(gold ? engine::Vec2{360, 1160} : engine::Vec2{120, 1160});
        run(0.3F);
        for (int trades = dice_.between(1, 6); trades > 0; --trades) {
            tapPicture(gold ? shopGoldPic(dice_.below(5)) : shopManaPic(dice_.between(1, 2)));
            closeBoxes();
        }
        game_.pressBack();
        run(0.3F);
    }

    void onHeroes() {
        if (!game_.isOn<HeroScreen>()) {
            home();
            game_.tapPicture(Pic::MenuHeroes);
            game_.settle();
        }
        const int hero = dice_.below(kHeroCount);
        journey::turnCarouselTo(game_, hero);
        run(0.4F);
        for (int trades = dice_.between(1, 4); trades > 0; --trades) {
            // A locked hero has no rank to buy, so its turn goes to the price button below.
            if (dice_.chance(0.3F) && !GameManager::Instance()->getStateLockHero(hero)) {
                tap(journey::kRankButton);
                run(0.3F);
                if (game_.popup<UprankDia>()) tap(journey::kConfirmRankButton);
            } else {
                // Hero 3 is paid for in gems and hero 4 in gold; the ledger prices them by the
                // same rule.
                tap(paysInGems(hero) ? journey::kGemButton : journey::kGoldButton);
            }
            run(0.4F);
            closeBoxes();
            // closeBoxes() leaves this dialog open, and it would stand in the way of the next
            // touch.
            if (game_.popup<UprankDia>()) game_.app().removeDialog(game_.popup());
        }
    }

    GameDriver& game_;
    Random& dice_;
    Reporter& reporter_;
};

}  // namespace

// The children's temporary folders go where the parent clears them, since a kill leaves them behind.
void becomeChild(const std::string& tempFolder) {
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal covers only a parent that dies after prctl. One that died between the two
    // getppid calls shows as a changed parent id.
    if (getppid() != parent) _exit(6);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    ::close(nowhere);
    setenv("TMPDIR", tempFolder.c_str(), 1);
}

[[noreturn]] void tradeUntilKilled(const std::string& dataFolder, std::uint64_t seed, int pipe,
                                   const Prices& prices) {
    // Made outside the try block so that the handler can still report through it.
    Reporter reporter(pipe, prices);
    try {
        GameDriver game;
        game.setup.seed = seed;
        game.setup.dataFolder = dataFolder;
        // Saved with the first frame.
        restocked(Holdings::of(game.store()), prices).saveTo(game.store());
        game.start();
        reporter.ready();
        Random dice(seed);
        Trader(game, dice, reporter).tradeForEver();
    } catch (const std::exception& error) {
        reporter.say(std::string("fault in play: ") + error.what());
    }
    // Reached only after an exception, since tradeForEver() never returns.
    _exit(3);
}

// Exits with 0 only when the whole line was written; a short write falls through to 3. Errors go
// to stderr, so the pipe carries nothing but prices.
[[noreturn]] void tellPrices(int pipe) {
    try {
        GameDriver game;
        game.start();
        const std::string line = textOf(pricesOfGame()) + '\n';
        if (::write(pipe, line.data(), line.size()) == static_cast<ssize_t>(line.size())) _exit(0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kills: %s\n", error.what());
    }
    _exit(3);
}

}  // namespace kills
