/*
 * Builds the popup that ends a battle, in versions for a win, a loss, the tutorial and online
 * play. Each create function stores the result and the callbacks first, then runs the matching
 * init function, which sets up the popup and places its contents from those members. The buttons
 * lead either to handleCallback1() and handleCallback2(), which pass a stored callback to
 * dismissAfter(), or to back(), which also ends the battle screen.
 */
#include "Dialog/GameResultDialog.h"

#include <algorithm>

#include "Base/AppManager.h"
#include "Base/CommonDialog.h"
#include "Base/Sound.h"
#include "Dialog/Sections.h"
#include "FBHelper/AdvHelper.h"
#include "FBHelper/FBHelper.h"
#include "Model/GameManager.h"
#include "Model/LevelRules.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Vec2 kPanelPlace{360, 500};
// The two button columns lie 144 to either side of 360, the middle of the panels, which are 720
// wide.
constexpr float kLeftButtonX = 216;
constexpr float kRightButtonX = 504;
/// The frame around a reward row that stands alone.
constexpr float kShortFrame = sections::kOneRow + sections::kGap;

void showLevelUp(int level) {
    // Levels count from 0 inside the game, so level 4 is announced as 5.
    const std::string message = format("Congratulations, you've been up to level %d", level + 1);
    CommonDialog1::create("Uplevel", message, "Close")->show();
}

}  // namespace

GameResultDialog::GameResultDialog(BattleResult result, Callback first, Callback second)
    : first_(std::move(first)), second_(std::move(second)), result_(std::move(result)) {}

GameResultDialog* GameResultDialog::createWin(int level, const BattleResult& result, int seconds,
                                              Callback onReplay, Callback onNext) {
    auto* dialog = make<GameResultDialog>(result, std::move(onReplay), std::move(onNext));
    dialog->initWin(level, seconds);
    return dialog;
}

GameResultDialog* GameResultDialog::createLose(const BattleResult& result, Callback onReplay,
                                               Callback onHeroes) {
    auto* dialog = make<GameResultDialog>(result, std::move(onReplay), std::move(onHeroes));
    dialog->initLose();
    return dialog;
}

GameResultDialog* GameResultDialog::createTutorial(const BattleResult& result) {
    // No callbacks are needed, since both the Ok button and the Back key go to back().
    auto* dialog = make<GameResultDialog>(result, nullptr, nullptr);
    dialog->initTutorial();
    return dialog;
}

GameResultDialog* GameResultDialog::createOnlineWin(const BattleResult& result, Callback onReplay,
                                                    Callback onLeave) {
    auto* dialog = make<GameResultDialog>(result, std::move(onReplay), nullptr);
    // The second button of an online result calls back(), not handleCallback2(), so the callback
    // goes into `leave_` and `second_` stays empty.
    dialog->leave_ = std::move(onLeave);
    dialog->initOnlineWin();
    return dialog;
}

GameResultDialog* GameResultDialog::createOnlineLose(const BattleResult& result, Callback onReplay,
                                                     Callback onLeave) {
    auto* dialog = make<GameResultDialog>(result, std::move(onReplay), nullptr);
    dialog->leave_ = std::move(onLeave);
    dialog->initOnlineLose();
    return dialog;
}

void GameResultDialog::initWin(int level, int seconds) {
    initPopup({720, 800}, kPanelPlace);
    // Kept in a member and given its height at the end, once the sections are stacked.
    frame_ = sections::addFrame(panel_, {360, 710});
    addVictory(Rays::Veiled);
    addReplayButton();
    addButton(Pic::LargeButtonSecond, Txt::Next, kRightButtonX, &GameResultDialog::handleCallback2);

    // `level` must be one that GameManager has a map for, as the pointer is dereferenced at once.
    const LevelMap& map = *GameManager::Instance()->getLevelMap(level);
    const LevelScore& score = result_.score;

    constexpr Vec2 kFirstSection{360, 700};
    Vec2 top = kFirstSection;
    // Each section is created at the current `top` and returns its height, and only then does this
    // move `top` down. A section 100 high lowers it by 100 plus the gap, so the order of the calls
    // is the order on screen.
    const auto stack = [&top](float height) { top.y -= height + sections::kGap; };
    // The value from setStar() goes into the reward list. The other versions that show a list pass
    // 0.
    stack(createListReward(top, setStar(result_.stars)));
    stack(createTask(score.targetsMet, score.results, map.starTargets, top,
                     std::ssize(map.starTargets) > sections::kTargetsPerRow));
    // The time is shown as a task with a single entry: the seconds used against the map's star
    // time.
    stack(createTask(score.inTime, {timeEntry(seconds)}, {timeEntry(map.starTime)}, top, false));
    if (result_.goldEarned > 0) stack(createBtnBonus(top));
    // The height is the distance `top` has moved. Three sections of 100 give 300 plus three gaps,
    // and without the bonus section the frame is shorter by that much.
    sections::setFrameHeight(frame_, kFirstSection.y - top.y);
}

void GameResultDialog::initLose() {
    initPopup({720, 600}, kPanelPlace);
    addDefeat(10);
    addReplayButton();
    addButton(Pic::LargeButtonSecond, Txt::Heroes, kRightButtonX, &GameResultDialog::handleCallback2);
    createListReward({360, 510}, 0);
}

void GameResultDialog::initTutorial() {
    initPopup({720, 350}, kPanelPlace);
    Node* frame = sections::addFrame(panel_, {360, 260});
    sections::setFrameHeight(frame, kShortFrame);
    ui::addCentred(frame, ui::label(Txt::TutorialDone, 40, {.color = sections::kBlue}));
    addVictory(Rays::Bright);
    // Empties the menu of whatever the steps above put there. It has to come before addButton(),
    // or the Ok button would go too.
    menu_->removeAllChildren();
    addButton(Pic::LargeButtonMain, Txt::Ok, 360, &GameResultDialog::back);
    setStar(result_.stars);
}

void GameResultDialog::initOnlineWin() {
    initPopup({720, 500}, kPanelPlace);
    sections::setFrameHeight(sections::addFrame(panel_, {360, 410}), kShortFrame);
    addVictory(Rays::Veiled);
    addButton(Pic::LargeButtonMain, Txt::Replay, kLeftButtonX, &GameResultDialog::handleCallback1);
    addButton(Pic::LargeButtonSecond, Txt::Leave, kRightButtonX, &GameResultDialog::back);
    setStar(result_.stars);
    createListReward({360, 400}, 0);
}

void GameResultDialog::initOnlineLose() {
    initPopup({720, 600}, kPanelPlace);
    addDefeat(20);
    // Clears the menu before the two online buttons are added; done later, it would take them away
    // as well.
    menu_->removeAllChildren();
    addButton(Pic::LargeButtonMain, Txt::Replay, kLeftButtonX, &GameResultDialog::handleCallback1);
    addButton(Pic::LargeButtonSecond, Txt::Quit, kRightButtonX, &GameResultDialog::back);
    createListReward({360, 500}, 0);
}

void GameResultDialog::addReplayButton() {
    menu_->add(sections::battleButton(ui::label(Txt::Replay, 30), 5, 27, [this] { handleCallback1(); }),
               {kLeftButtonX, 25});
}

void GameResultDialog::show() {
    BaseDialog::show();
    // Opened after this dialog's own show(), and only when the result carries a new level.
    if (result_.levelUp) showLevelUp(*result_.levelUp);
}

void GameResultDialog::handleCallback1() {
    dismissAfter(first_);
}

void GameResultDialog::handleCallback2() {
    dismissAfter(second_);
}

void GameResultDialog::back() {
    // `leave_` is set only for online results. It runs first, while the battle screen and this
    // dialog are still in place.
    if (leave_) leave_();
    // There may be no current screen, and then only the dialog closes.
    if (BaseScreen* battle = AppManager::getInstance()->currentScreen()) battle->finish();
    dismiss();
}

void GameResultDialog::onKeyReleased(Key key) {
    if (!isBackKey(key)) return;
    // A key press does not pass through ui::clicking(), so the click is played here.
    playSoundEffect(Sfx::Click);
    back();
}

void GameResultDialog::onExit() {
    // Both helpers were given this object as a delegate at most while it was shown, so it is taken
    // off their lists before the base class finishes the exit.
    AdvHelper::removeGiftDelegate(this);
    FBHelper::getInstance()->removeInviteDelegate(this);
    BaseDialog::onExit();
}

// Merges two reward lists, adding up the amounts of equal things. `first` is a copy, so the
// caller's list stays unchanged. Gold 50 and gems 2 merged with gold 30 and one card give gold 80,
// gems 2 and one card.
GameResultDialog::Items GameResultDialog::get2Vector(Items first, const Items& second) {
    for (const Item4Play& extra : second) {
        const auto same =
            std::ranges::find_if(first, [&](const Item4Play& entry) { return isSameThing(entry, extra); });
        if (same == first.end()) {
            // An appended entry is searched as well, so repeats within `second` also merge.
            // Repeats already in `first` stay apart.
            first.push_back(extra);
        } else {
            same->amount += extra.amount;
        }
    }
    // Groups the entries by kind. The stable sort keeps entries of one kind, such as cards of
    // different heroes, in the order they came.
    std::ranges::stable_sort(first, {}, &Item4Play::kind);
    return first;
}
