// The popups that end a battle, and where their buttons lead.

#include "Base/AppManager.h"
#include "Base/CommonDialog.h"
#include "Base/Toast.h"
#include "Dialog/GameResultDialog.h"
#include "Dialog/ShopList.h"
#include "FBHelper/AdvHelper.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"
#include "Play/PlayScreen.h"
#include "Play/Tutorial/TutorialManager.h"
#include "Screen/HeroScreen.h"

using namespace engine;

namespace {

// Chooses the popup for a finished battle and carries out what its buttons ask. showResult is
// called by onChangeAniState after the closing delay and relies on result_, which settle has
// filled by then. The buttons act later, so their callbacks are wrapped in whileLive. Both replay
// buttons pay through payForReplay, but a shortage of mana brings an offer to buy after a win and
// a toast after a loss.
void offerMana() {
    const auto buy = [] { ShopListMana::create()->show(); };
    CommonDialog2::create("Mana", "You not enough mana to play, Do you want to buy mana?", "Buy", buy,
                          "Close", nullptr)
        ->show();
}

}  // namespace

void PlayScreen::showResult(Outcome outcome) {
    BaseDialog* popup = outcome == Outcome::Win ? winPopup() : lossPopup();
    popup->show();
    // Tutorial battles show no full screen advert. A win there hands the popup to the tutorial
    // instead.
    if (!tutorial_) {
        AdvHelper::showFull();
    } else if (outcome == Outcome::Win) {
        TutorialManager::getInstance()->showTutReTutplay(popup);
    }
}

BaseDialog* PlayScreen::winPopup() {
    if (online_)
        return GameResultDialog::createOnlineWin(result_, whileLive([this] { finish(); }),
                                                 whileLive([this] { leaveWaitingRoom(); }));
    if (tutorial_) return GameResultDialog::createTutorial(result_);
    const auto replay = [this] {
        if (!payForReplay()) offerMana();
    };
    const auto next = [this] {
        // Set before finishing, so the next level is already in place when the battle closes.
        AppManager::getInstance()->setLevelGame(level_ + 1);
        finish();
    };
    return GameResultDialog::createWin(level_, result_, seconds(), whileLive(replay), whileLive(next));
}

BaseDialog* PlayScreen::lossPopup() {
    if (online_)
        return GameResultDialog::createOnlineLose(result_, whileLive([this] { finish(); }),
                                                  whileLive([this] { leaveWaitingRoom(); }));
    const auto replay = [this] {
        // payForReplay has already finished the battle when it returns false, so only the message
        // is left to show.
        if (!payForReplay()) Toast::show(Res::getString(Txt::NotEnoughMana), 1.5F);
    };
    const auto heroes = [this] {
        finish();
        AppManager::getInstance()->switchScreenWithAni(HeroScreen::create());
    };
    return GameResultDialog::createLose(result_, whileLive(replay), whileLive(heroes));
}

/// Finishing the battle alone would send the player back into the waiting room, which looks for the next
/// rival at once.
void PlayScreen::leaveWaitingRoom() {
    AppManager& app = *AppManager::getInstance();
    const auto& stack = app.screens();
    // The size test comes first because size() - 2 is unsigned and would wrap around on a shorter
    // stack. The room is finished only when this battle is on top and the room lies directly below
    // it.
    if (stack.size() < 2 || stack.back() != this) return;
    if (BaseScreen* room = room_.get(); room && stack[stack.size() - 2] == room) app.finishScreen(room);
}

/// Starts the battle again, or leaves it when the mana is short.
bool PlayScreen::payForReplay() {
    // After a paid replay the state is Refresh, so a second tap gets true here and does not pay
    // again.
    if (!isOver()) return true;
    const bool paid = GameManager::Instance()->payForBattle();
    paid ? rePlay() : finish();
    return paid;
}
