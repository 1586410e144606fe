// Random input at the whole game, from a fresh install, with the balances and the way on checked as it goes.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Dialog/MenuSettingDialog.h"
#include "Dialog/SelectMapDialog.h"
#include "FBHelper/AdDelegates.h"
#include "FBHelper/FBDelegates.h"
#include "FBHelper/JavaCallbacks.h"
#include "FBHelper/JavaCalls.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "Model/StoreKeys.h"
#include "Play/Tutorial/BattleTutorial.h"
#include "Playtest.h"
#include "Screen/MenuScreen.h"
#include "Screen/SelectMapScreen.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Keyboard.h"
#include "support/BattleBot.h"
#include "tools/localservice/LocalService.h"

using namespace engine;

namespace {

/// As long as the battles' own patience: far more than the longest cascade and both strikes take.
constexpr float kBattlePatienceSeconds = 120;
/// A screen or popup that offers no button, and that taps and Back have not changed in this long, is a dead
/// end.
constexpr float kDeadEndSeconds = 90;
/// The way on is judged every so many frames; the balances after every frame.
constexpr int kFramesPerLook = 10;
// note() drops the oldest entry at this size, so a fault report lists at most the last 16 actions.
constexpr std::size_t kActionsRemembered = 16;
// reachService(false) aims the game's HTTP requests here instead of at the local service's port.
constexpr int kClosedPort = 1;
constexpr auto kMostHttpDelay = std::chrono::milliseconds(40);
// In seconds, and 64-bit like the amount that jumpClock() moves the clock by.
constexpr std::int64_t kDay = 24 * 60 * 60;
// The held gift code answer and the typing in key() share this constant, so that a typed code can
// match the one handed to the game.
constexpr char kGiftCode[] = "MONKEY";

/// What the checks find. The run goes on from a fresh install.
struct Fault : std::runtime_error {
    // Picks the counter that report() raises. A single fault of whichever kind is enough for run()
    // to return 1.
    enum class Kind { Stall, Negative, Error };

    Fault(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    Kind kind;
};

// Keeps what stands before the first space followed by a double quote, so a look can compare
// screens without the quoted text. With no such pair, find() gives npos and the whole description
// comes back.
std::string screensOf(const std::string& description) {
    return description.substr(0, description.find(" \""));
}

/// The Java layer's answers held back, to be sent late, out of order, twice or never.
class LateJava {
public:
    // Keeps a reference to the caller's dice, which must outlive this object. Sharing them keeps
    // the choices made here in the one sequence that the seed sets.
    explicit LateJava(Random& dice) : dice_(dice) {}

    // Scripts the Java calls of one launch and has to run again after each launch. Clearing held_
    // first keeps answers asked for before a restart from reaching the next launch. The scripts
    // capture this object, so it has to outlive the game that calls them.
    void install(desktop::SteppedJava& java) {
        held_.clear();
        // Each script takes its own copy of this lambda, but the copies hold only the pointer to
        // this object, so they all append to the same held_.
        const auto hold = [this](std::function<void()> answer) { held_.push_back(std::move(answer)); };
        // The two gift queries need a value on return, so they are answered at once; only
        // callbacks can be held back.
        java.script(calls::ads::kHasGift, [this](JavaArguments) { return JavaValue(dice_.chance(0.8F)); });
        java.script(calls::ads::kIsGiftForShow,
                    [this](JavaArguments) { return JavaValue(dice_.chance(0.8F)); });
        // Each event is held as a separate answer, so Closed may arrive before Rewarded or even
        // before Opened. One time in ten only TryAnother is sent. Otherwise Opened is held,
        // Rewarded is left out one time in ten and Closed one time in twenty.
        java.script(calls::ads::kShowGift, [this, hold](JavaArguments) {
            const auto report = [](AdEvent event) { callbacks::onShowGift(static_cast<int>(event), 0); };
            if (dice_.chance(0.1F)) {
                hold([=] { report(AdEvent::TryAnother); });
                return JavaValue();
            }
            hold([=] { report(AdEvent::Opened); });
            if (!dice_.chance(0.1F)) hold([=] { report(AdEvent::Rewarded); });
            if (!dice_.chance(0.05F)) hold([=] { report(AdEvent::Closed); });
            return JavaValue();
        });
        // The status is rolled when the game asks, not when the answer goes out, so an answer that
        // is delivered twice reports the same result both times.
        java.script(calls::games::kLogin, [this, hold](JavaArguments) {
            const int status = dice_.chance(0.7F) ? kStatusOk : 0;
            hold([status] { callbacks::onGamesLogin(status, "monkey", "", "", "Monkey"); });
            return JavaValue();
        });
        java.script(calls::social::kLogin, [this, hold](JavaArguments) {
            const int status = dice_.chance(0.7F) ? kStatusOk : 0;
            hold([status] { callbacks::onSocialLogin(status, "monkey", "", "Monkey", ""); });
            return JavaValue();
        });
        java.script(calls::social::kGameInvite, [hold](JavaArguments) {
            hold([] { callbacks::onGameInvite(""); });
            return JavaValue();
        });
        // The figures come from a default-constructed Battle, so chance changes only when this
        // answer arrives, not what it says.
        java.script(calls::remote::kGetConfigAds, [hold](JavaArguments) {
            hold([] {
                const desktop::JavaAnswers::Battle battle;
                callbacks::onConfigPlay({battle.hpDivisorPercent, battle.defenseDivisor,
                                         battle.bossFireTenths, battle.hpPercent, battle.defensePercent,
                                         battle.attackPercent});
            });
            return JavaValue();
        });
        java.script(calls::remote::kGetGiftCode, [hold](JavaArguments) {
            hold([] { callbacks::addGiftCode(kGiftCode, {1, 300, 4, 1, 2, 2, 3, 0}); });
            return JavaValue();
        });
    }

    /// One held answer, any of them; now and then it is sent again later.
    void deliverOne() {
        // With nothing held there is no position to pick, so this returns before asking the dice
        // for one.
        if (held_.empty()) return;
        const auto at = held_.begin() + dice_.below(static_cast<int>(held_.size()));
        // A copy, not a reference: the answer may make the game call Java again, which appends to
        // held_ and can move its elements, and the erase below would destroy the original.
        const std::function<void()> answer = *at;
        // Done before the call, while the iterator is still valid. An answer that stays in the
        // list can be picked again, so it may arrive more than twice.
        if (!dice_.chance(0.05F)) held_.erase(at);
        answer();
    }

    // Removes an answer without sending it, so the game has to cope with a call that is never
    // answered.
    void dropOne() {
        if (!held_.empty()) held_.erase(held_.begin() + dice_.below(static_cast<int>(held_.size())));
    }

    std::size_t held() const { return held_.size(); }

private:
    Random& dice_;
    std::vector<std::function<void()>> held_;
};

// Totals for the whole run. They outlive faults, restarts and new installs, and run() prints them
// as one line of JSON at the end.
struct Figures {
    long frames = 0;
    int stalls = 0;
    int negatives = 0;
    int errors = 0;
    int battles = 0;
    int restarts = 0;
    int installs = 0;
    int lateAnswers = 0;
    int highestLevel = 0;
    std::size_t mostScreens = 0;
    std::size_t mostPopups = 0;
    // Distinct stacks of screens as cut by screensOf(); only their number is printed.
    std::set<std::string> screens;
};

// Plays one run. run() repeats act(), each action steps the game through frame(), and frame()
// makes the checks. A failed check throws a Fault that unwinds the action back to run(), which
// reports it and starts over with a new install.
class Monkey {
public:
    // One seed drives both the dice and the HTTP delays. The delays pass in real time, though, so
    // the frame in which an answer lands can differ between two runs with the same seed.
    explicit Monkey(const MonkeyOptions& options) : options_(options), dice_(options.seed), java_(dice_) {
        service_.delayAnswers(kMostHttpDelay, static_cast<unsigned>(options.seed));
    }

    // The frame limit is tested between actions and inside frames(). A drag or a tap already begun
    // still finishes, so the count can end a few frames over the limit. Returns the exit status.
    int run() {
        const auto began = std::chrono::steady_clock::now();
        while (figures_.frames < options_.frames) {
            try {
                // There is no game at the start or after a report, so both cases get their install
                // here, inside the try, where a failing launch is reported as well.
                if (!game_) install();
                act();
            } catch (const Fault& fault) {
                // Fault is itself a std::exception, so its handler has to come first; otherwise
                // stalls and negative balances would be counted as errors.
                report(fault);
            } catch (const std::exception& error) {
                report(Fault(Fault::Kind::Error, error.what()));
            }
        }
        const std::chrono::duration<double> real = std::chrono::steady_clock::now() - began;
        std::printf(
            "{\"frames\": %ld, \"stalls\": %d, \"negative_balances\": %d, \"errors\": %d, \"seed\": %" PRIu64
            ", \"battles\": %d, \"highest_level\": %d, \"screens\": %zu, \"most_screens_stacked\": %zu, "
            "\"most_popups_stacked\": %zu, \"restarts\": %d, \"installs\": %d, "
            "\"late_answers\": %d, "
            "\"real_seconds\": %.0f}\n",
            figures_.frames, figures_.stalls, figures_.negatives, figures_.errors, options_.seed,
            figures_.battles, figures_.highestLevel, figures_.screens.size(), figures_.mostScreens,
            figures_.mostPopups, figures_.restarts, figures_.installs, figures_.lateAnswers, real.count());
        return figures_.stalls + figures_.negatives + figures_.errors == 0 ? 0 : 1;
    }

private:
    // Valid only between install() and the end of report(), which resets game_.
    GameDriver& game() { return *game_; }

    void install() {
        // Destroys the old driver before the new one is built. Assignment alone would construct
        // the second while the first still existed.
        game_.reset();
        game_ = std::make_unique<GameDriver>();
        // Drawn from the monkey's dice, so each install plays differently yet follows from the
        // run's seed.
        game().setup.seed = dice_.next();
        game().setup.offersDailyGift = true;
        // The first is always new; the monkey seldom gets far, so later ones may bring a veteran's save.
        const bool veteran = figures_.installs > 0 && dice_.chance(0.4F);
        game().setup.showsTutorials = !veteran;
        ++figures_.installs;
        note(veteran ? "a veteran's install" : "a fresh install");
        // The save has to be in the store before begin() launches the game, so that the launch
        // starts from it.
        if (veteran) fillSave(game().store());
        begin();
    }

    // Every value written is zero or more, so a negative balance found later was not planted here.
    // Indices start at 0: the unlocked level goes from 0 to kLevelCount - 1.
    void fillSave(Store& store) {
        store.setInt(keys::kGold, dice_.between(0, 200000));
        store.setInt(keys::kGems, dice_.between(0, 2000));
        store.setInt(keys::kUnlockedLevel, dice_.below(kLevelCount));
        store.setInt(keys::kPlayerLevel, dice_.between(0, 30));
        for (int item = 0; item < kBattleItemCount; ++item)
            store.setInt(keys::item(static_cast<BattleItem>(item)), dice_.below(10));
        for (int hero = 0; hero < kHeroCount; ++hero) store.setInt(keys::cards(hero), dice_.below(40));
    }

    /// Launches onto the splash, as a player's first touch would.
    void begin() {
        game().launch();
        // Both a new install and a restart come through here, so no launch runs without the
        // scripts.
        java_.install(game().java());
        // The remaining three launches in ten keep the settings as the launch left them, until
        // act() rolls a change of service.
        if (dice_.chance(0.7F)) reachService(true);
        resetWatch();
    }

    /// The probe for a network goes to the same place.
    void reachService(bool up) {
        ServiceSettings& settings = serviceSettings();
        // The port goes first, because the probe's address below is built from these settings.
        settings.httpPort = up ? service_.port() : kClosedPort;
        settings.probePage = settings.httpUrl("/");
    }

    // Keeps the same GameDriver, where install() builds a new one.
    void restart() {
        ++figures_.restarts;
        note("a restart");
        game().stop();
        begin();
    }

    // Waits measured before a launch must not count against it. With lastScreens_ empty, the first
    // look sees a change of screens, and a launch straight into a battle would be counted as one.
    void resetWatch() {
        sinceTurn_ = 0;
        deadEnd_ = 0;
        lookIn_ = kFramesPerLook;
        lastScreens_.clear();
    }

    // Each frame goes through here.

    void frame() {
        // The dice are rolled first, so every frame uses up one roll whether or not an answer is
        // held. The answer lands between two steps, not inside one.
        if (dice_.chance(0.01F) && java_.held() > 0) {
            ++figures_.lateAnswers;
            java_.deliverOne();
        }
        game().step();
        ++figures_.frames;
        // The restart has already launched the game again and reset the watch, so the checks are
        // left to the next frame.
        if (game().hasQuit()) {
            note("the game quit");
            restart();
            return;
        }
        checkBalances();
        if (--lookIn_ == 0) {
            lookIn_ = kFramesPerLook;
            // The time passed on is game time, ten fixed steps, so a slow machine does not bring a
            // stall on sooner.
            lookForAWayOn(kFramesPerLook * GameDriver::kFrame);
        }
    }

    void frames(int count) {
        for (int i = 0; i < count && figures_.frames < options_.frames; ++i) frame();
    }

    // Reads the same balances from the manager, the player's model and the store, since they could
    // disagree. The first negative value throws, and the message says which copy it was in.
    void checkBalances() {
        GameManager& manager = *GameManager::Instance();
        const Store& store = game().store();
        // Named only on a failure: this runs every frame.
        const auto require = [](long long value, const char* what, int which = -1) {
            if (value >= 0) return;
            // An index of -1 means that the name stands alone. A value of -5 reads as "gold is
            // -5", and with index 3 as "item 3 is -5".
            const std::string name = which < 0 ? what : format("%s %d", what, which);
            throw Fault(Fault::Kind::Negative, format("%s is %lld", name.c_str(), value));
        };
        const PlayerModel& player = game().app().player();
        require(manager.getGold(), "gold");
        require(manager.getGem(), "gems");
        require(player.gold, "the player's gold");
        require(player.gems, "the player's gems");
        require(store.getInt(keys::kGold), "saved gold");
        require(store.getInt(keys::kGems), "saved gems");
        for (int index = 0; index < kBattleItemCount; ++index) {
            const auto item = static_cast<BattleItem>(index);
            require(manager.getItem(item), "item", index);
            require(store.getInt(keys::item(item)), "saved item", index);
        }
        for (const ItemSlot& slot : player.slots) require(slot.count, "the count of an item slot");
        for (int hero = 0; hero < kHeroCount; ++hero) {
            require(manager.getCard(hero), "cards of hero", hero);
            require(store.getInt(keys::cards(hero)), "saved cards of hero", hero);
            require(store.getInt(keys::heroLevel(hero)), "level of hero", hero);
            require(store.getInt(keys::heroRank(hero)), "rank of hero", hero);
        }
        require(store.getInt(keys::kMana), "mana");
        require(store.getInt(keys::kWheelTurns), "wheel turns");
        require(store.getInt(keys::kExperience), "experience");
        require(store.getInt(keys::kPlayerLevel), "player level");
        require(store.getInt(keys::kWins), "wins");
        require(store.getInt(keys::kLosses), "losses");
        require(store.getInt(keys::kVideosLeft), "videos left today");
        require(store.getInt(keys::kOnlineGiftSeconds), "seconds towards the online gift");
        require(manager.getStatusOnlineGift(), "seconds to the online gift");
        require(manager.dailyGiftStep(), "the daily gift's step");
        require(manager.onlineGiftStep(), "the online gift's step");
    }

    void lookForAWayOn(float seconds) {
        const std::string description = game().describe();
        const std::string screens = screensOf(description);
        // Counts entries, not looks: the look before must have been elsewhere. A battle that
        // begins anew without a look in between at another screen is not counted again.
        if (screens != lastScreens_ && screens.starts_with("PlayScreen") &&
            !lastScreens_.starts_with("PlayScreen"))
            ++figures_.battles;
        figures_.screens.insert(screens);
        figures_.highestLevel = std::max(figures_.highestLevel, GameManager::Instance()->getMaplevelUnlock());
        figures_.mostScreens = std::max(figures_.mostScreens, game().app().screens().size());
        figures_.mostPopups = std::max(figures_.mostPopups, game().app().dialogs().size());

        // Looks for a minus, then a digit, with a colon somewhere: "-1:05" is a fault, while "-5"
        // passes. The cast is needed because isdigit() is undefined for negative char values.
        for (const std::string& text : game().texts()) {
            if (text.size() > 1 && text[0] == '-' && std::isdigit(static_cast<unsigned char>(text[1])) &&
                text.find(':') != std::string::npos)
                throw Fault(Fault::Kind::Negative, "a countdown shows " + text);
        }

        PlayScreen* battle = game().screen<PlayScreen>();
        if (battle && !game().popup()) {
            // The board is checked on the first look after a wait, when sinceTurn_ is above zero,
            // and not again until the player has had to wait once more.
            if (battle->takesTouches() && battle->isBoardReady()) {
                if (sinceTurn_ > 0) BattleBot(game()).checkBoard();
                sinceTurn_ = 0;
            } else if ((sinceTurn_ += seconds) > kBattlePatienceSeconds) {
                throw Fault(Fault::Kind::Stall,
                            format("the battle hangs in state %d, turn %d", static_cast<int>(battle->state()),
                                   static_cast<int>(battle->turn())));
            }
        } else if (!battle || battle->isOver()) {
            // A pause holds the battle's clock, and the wait goes on after it.
            sinceTurn_ = 0;
        }

        const auto* tutorial = game().popup<BattleTutorial>();
        // A battle without a popup has its own patience above, and a tutorial's swipe is a way on
        // although it is no button, so neither adds to the dead-end time.
        if (screens != lastScreens_ || !game().buttons().empty() || (battle && !game().popup()) ||
            (tutorial && tutorial->shownSwipe())) {
            deadEnd_ = 0;
        } else if ((deadEnd_ += seconds) > kDeadEndSeconds) {
            throw Fault(Fault::Kind::Stall, "no button and no way on");
        }
        // Set last, because the battle count and the dead-end test both compare with the look
        // before.
        lastScreens_ = screens;
    }

    // What the monkey does.

    void note(std::string action) {
        if (actions_.size() == kActionsRemembered) actions_.pop_front();
        actions_.push_back(format("%ld: ", figures_.frames) + action);
    }

    Vec2 anywhere() { return {dice_.real(0, kDesignSize.width), dice_.real(0, kDesignSize.height)}; }

    // Each touch event gets its own frame, so the game steps between the start and the end of a
    // tap.
    void press(Vec2 point) {
        director().input().touchBegan(point);
        frame();
    }
    void moveTo(Vec2 point) {
        director().input().touchMoved(point);
        frame();
    }
    void release(Vec2 point) {
        director().input().touchEnded(point);
        frame();
    }
    void tap(Vec2 point) {
        press(point);
        // One tap in ten is held for up to 40 more frames, to reach what a long press does.
        if (dice_.chance(0.1F)) frames(dice_.between(1, 40));
        release(point);
    }
    // Takes steps + 2 frames. With 4 steps the finger moves to a quarter, half, three quarters and
    // the full way, so the release is where the last move ended. steps must be at least 1 for the
    // finger to move at all.
    void drag(Vec2 from, Vec2 to, int steps) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(lerp(from, to, static_cast<float>(i) / steps));
        release(to);
    }

    void tapButton() {
        const std::vector<MenuItem*> buttons = game().buttons();
        if (buttons.empty()) return tapAnywhere();
        const auto anyButton = [&] {
            return buttons[dice_.below(static_cast<int>(buttons.size()))]->worldBounds().centre();
        };
        // The points are worked out before any touch is sent, as a touch or a frame may destroy
        // the buttons that these raw pointers lead to.
        const Vec2 point = anyButton();
        if (dice_.chance(0.1F)) {
            // A quick finger, or two, lands twice between two frames.
            const Vec2 second = dice_.chance(0.5F) ? point : anyButton();
            note(format("buttons at %.0f,%.0f and %.0f,%.0f in one frame on %s", point.x, point.y, second.x,
                        second.y, game().describe().c_str()));
            for (const Vec2 at : {point, second}) {
                director().input().touchBegan(at);
                director().input().touchEnded(at);
            }
            return frame();
        }
        note(format("a button at %.0f,%.0f on %s", point.x, point.y, game().describe().c_str()));
        tap(point);
    }

    /// The versus landmark is closed for now, so the menu's own steps open its way in.
    void knockOnVersus() {
        auto* menu = game().screen<MenuScreen>();
        // Away from a settled menu this does nothing, and the turn passes without a frame.
        if (!menu || game().popup() || game().app().isSliding()) return;
        const bool stakes = dice_.chance(0.5F);
        note(stakes ? "the versus stakes" : "the versus login");
        stakes ? menu->showBet(false) : menu->checkGotopvp();
        frame();
    }

    void tapAnywhere() {
        const Vec2 point = anywhere();
        note(format("a tap at %.0f,%.0f", point.x, point.y));
        tap(point);
    }

    void swapOrDrag() {
        PlayScreen* battle = game().screen<PlayScreen>();
        if (!battle || game().popup() || !battle->isBoardReady()) {
            const Vec2 from = anywhere();
            const Vec2 to =
                dice_.chance(0.5F) ? anywhere() : from + Vec2{dice_.real(-300, 300), dice_.real(-300, 300)};
            note(format("a drag from %.0f,%.0f to %.0f,%.0f", from.x, from.y, to.x, to.y));
            return drag(from, to, dice_.between(1, 12));
        }
        // Three swaps in four follow bestSwap(), so that battles get won and later levels are
        // reached; the rest are picked evenly from everySwap().
        Swap swap = bestSwap(battle->grid());
        if (dice_.chance(0.25F)) {
            const std::vector<Swap> swaps = everySwap(battle->grid());
            swap = swaps[dice_.below(static_cast<int>(swaps.size()))];
        }
        note(format("a swap of cells %d and %d", swap.from, swap.to));
        // Half the swaps are dragged from cell to cell, the others made by tapping the two cells
        // in turn, so both ways of moving are tried.
        if (dice_.chance(0.5F))
            return drag(board::centreOf(swap.from), board::centreOf(swap.to), dice_.between(1, 4));
        tap(board::centreOf(swap.from));
        tap(board::centreOf(swap.to));
    }

    /// The map's levels are no buttons; this taps one near the newest, or the first locked one.
    bool tapLevel() {
        // A false return means that nothing was touched, and act() goes on to its other choices.
        const auto* map = game().screen<SelectMapScreen>();
        if (!map || game().popup() || game().app().isSliding()) return false;
        const int newest = GameManager::Instance()->getMaplevelUnlock();
        // With the newest level at 0 the roll spans -2 to 1 and is clamped to 0 or 1. At the top
        // the clamp stops at the last level.
        const int level = std::clamp(newest + dice_.between(-2, 1), 0, kLevelCount - 1);
        const Node* node = map->levelNode(level);
        // The map can have this level outside the visible area, where a tap would miss it.
        if (!node || !Rect(kDesignSize).contains(node->worldBounds().centre())) return false;
        note(format("level %d on the map", level + 1));
        tap(node->worldBounds().centre());
        return true;
    }

    /// Does as a tutorial's hand or rings say, as a player mostly would.
    bool followHint() {
        auto* tutorial = game().popup<TutorialLayer>();
        if (!tutorial) return false;
        // A shown swipe goes before a pointed button. A battle tutorial without one falls through
        // to the button below.
        if (auto* battleTutorial = dynamic_cast<BattleTutorial*>(tutorial)) {
            if (const Moveplaytype* swipe = battleTutorial->shownSwipe()) {
                note("the tutorial's swipe");
                drag(swipe->point, swipe->point + swipe->direction() * board::kCellSize, dice_.between(1, 6));
                return true;
            }
        }
        const MenuItem* button = tutorial->pointedButton();
        if (!button) return false;
        note("the tutorial's button");
        tap(button->worldBounds().centre());
        return true;
    }

    void wait() {
        // A battle's clock runs meanwhile.
        const bool long_ = dice_.chance(game().isOn<PlayScreen>() ? 0.01F : 0.1F);
        const int count = long_ ? dice_.between(60, 1200) : dice_.between(1, 60);
        note(format("a wait of %d frames", count));
        frames(count);
    }

    void pressBack() {
        note("Back");
        // Both key events reach the game before a single frame, unlike a tap, which spreads them
        // over two or more.
        director().input().keyPressed(Key::Back);
        director().input().keyReleased(Key::Back);
        frame();
    }

    // Eight times in ten this is Back; a backspace and typed text share the rest evenly. Typing
    // happens whether or not a text field is open.
    void key() {
        if (dice_.chance(0.8F)) return pressBack();
        if (dice_.chance(0.5F)) {
            note("a backspace");
            keyboard().backspace();
        } else {
            const std::string text = dice_.chance(0.5F) ? std::string(kGiftCode) + "\n" : "monkey";
            note("typing " + text);
            // One character at a time, as a keyboard would send them. The view points at the loop
            // variable and is good only for this call.
            for (const char letter : text) keyboard().type(std::string_view(&letter, 1));
        }
        frame();
    }

    void jumpClock() {
        std::int64_t seconds = 0;
        if (dice_.chance(0.4F)) {
            // To just before midnight, to cross it in play.
            seconds = kDay - clock::nowSeconds() % kDay - dice_.between(1, 30);
        } else if (dice_.chance(0.5F)) {
            // Up to three hours, or up to three days when multiplied by 24.
            seconds = dice_.between(1, 3 * 60 * 60) * (dice_.chance(0.2F) ? 24 : 1);
        } else {
            seconds = -static_cast<std::int64_t>(dice_.between(1, 2 * 24 * 60 * 60));
        }
        // Now and then a phone's clock is set a year out.
        if (dice_.chance(0.02F)) seconds = (dice_.chance(0.5F) ? 365 : -365) * kDay;
        note(format("the clock moves by %" PRId64 " s", seconds));
        // Steps no frame itself, so background() can move the clock while the game is away.
        game().moveClock(seconds);
    }

    void background() {
        note("to the background");
        if (dice_.chance(0.5F)) director().input().touchCancelled();
        // The clock jump and the Java answer come between the two calls, so the game meets both
        // while it is in the background.
        game().enterBackground();
        if (dice_.chance(0.5F)) jumpClock();
        if (dice_.chance(0.3F)) java_.deliverOne();
        // A phone may draw a frame on the way out.
        if (dice_.chance(0.3F)) frame();
        note("to the foreground");
        game().enterForeground();
        frame();
    }

    void act() {
        // The guided moves are tried in order, and each one returns when it has acted. Only when
        // none does is the weighted roll below used.
        if (dice_.chance(0.3F) && followHint()) return;
        // A player mostly moves when it is their turn, or the battles would never get past the first level.
        PlayScreen* battle = game().screen<PlayScreen>();
        if (battle && !game().popup() && battle->takesTouches() && battle->isBoardReady() &&
            dice_.chance(0.6F))
            return swapOrDrag();
        // And goes back to it from the pause more often than not.
        if (battle && game().popup<MenuSettingDialog>() && dice_.chance(0.8F)) return pressBack();
        if (dice_.chance(0.3F) && tapLevel()) return;
        if (game().popup<SelectMapDialog>() && dice_.chance(0.3F) && game().showsLabel(Txt::Play)) {
            note("Play in the briefing");
            return tap(game().labels(Txt::Play).front()->worldBounds().centre());
        }
        // The bounds are cumulative, so a branch's share is the gap to the bound before it:
        // waiting has 0.80 - 0.62, or 18 in 100. Changing one bound also changes the share of the
        // next branch.
        const float roll = dice_.unit();
        if (roll < 0.30F) {
            tapButton();
        } else if (roll < 0.45F) {
            tapAnywhere();
        } else if (roll < 0.62F) {
            swapOrDrag();
        } else if (roll < 0.80F) {
            wait();
        } else if (roll < 0.86F) {
            key();
        } else if (roll < 0.88F) {
            background();
        } else if (roll < 0.90F) {
            jumpClock();
            frame();
        } else if (roll < 0.95F) {
            ++figures_.lateAnswers;
            note("a late answer");
            dice_.chance(0.1F) ? java_.dropOne() : java_.deliverOne();
            frame();
        } else if (roll < 0.952F) {
            const bool up = dice_.chance(0.7F);
            note(up ? "the HTTP service answers" : "the HTTP service is away");
            reachService(up);
            frame();
        } else if (roll < 0.9522F) {
            // One roll in 5000, since a restart throws away the battle in play; the uninstall
            // below comes half as often.
            restart();
        } else if (roll < 0.9523F) {
            // From the top again, through the tutorials.
            note("an uninstall");
            game().stop();
            install();
        } else if (roll < 0.962F) {
            knockOnVersus();
        } else {
            tapButton();
        }
    }

    // Counts the fault and prints it with the seed, the frame, the screen and the latest actions,
    // then drops the game so that run() installs a new one.
    void report(const Fault& fault) {
        switch (fault.kind) {
            case Fault::Kind::Stall:
                ++figures_.stalls;
                break;
            case Fault::Kind::Negative:
                ++figures_.negatives;
                break;
            case Fault::Kind::Error:
                ++figures_.errors;
                break;
        }
        std::printf("seed %" PRIu64 ", frame %ld: %s\n", options_.seed, figures_.frames, fault.what());
        // A fault during install() can leave no driver to describe.
        if (game_) {
            // The driver may have failed in the middle of a frame.
            try {
                // An exception from here would leave run()'s own handler and end the whole run, so
                // it is swallowed and only this line of the report is lost.
                std::printf("  on screen: %s\n", game().describe().c_str());
            } catch (const std::exception&) {
            }
        }
        std::printf(
            "  the latest actions (HTTP answers come in real time, so a rerun may part from these):\n");
        for (const std::string& action : actions_) std::printf("    %s\n", action.c_str());
        // The next report then lists only what was done after this fault.
        actions_.clear();
        game_.reset();
    }

    const MonkeyOptions options_;
    Random dice_;
    LateJava java_;
    LocalService service_;
    // Declared after the dice, java_ and service_, so it is destroyed before them. The scripts in
    // the game point into java_, which must still exist while the game goes.
    std::unique_ptr<GameDriver> game_;
    Figures figures_;
    std::deque<std::string> actions_;

    // Game seconds since the battle last took a move, added up once per look; deadEnd_ below
    // likewise adds up the time with no way on.
    float sinceTurn_ = 0;
    float deadEnd_ = 0;
    // Must start above zero: frame() decrements before it compares with zero, so a start at 0
    // would step past it and no look would follow.
    int lookIn_ = kFramesPerLook;
    std::string lastScreens_;
};

}  // namespace

int runMonkey(const MonkeyOptions& options) {
    return Monkey(options).run();
}
