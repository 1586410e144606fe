#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Base/BaseDialog.h"
#include "FBHelper/AdDelegates.h"
#include "FBHelper/FBDelegates.h"
#include "Model/BattleSettlement.h"
#include "ParserData/Records.h"
#include "ParserData/ResIds.h"

namespace engine {
class Menu;
}
class RewardCell;

/// The popup that ends every battle. It shows what settling the battle stored, which the battle did in the
/// frame that decided it, and pays nothing itself; only the doubled gold comes later, at the player's choice.
///
/// A button runs its callback and closes the popup. Close and Back finish the battle screen instead.
class GameResultDialog : public BaseDialog, public AdsGiftDelegate, public FBInviteFriendDelegate {
public:
    using Items = std::vector<Item4Play>;

    // The five forms (GameResultDialog.cpp).

    /// `seconds` is the battle's time, beside the level's time for a star.
    static GameResultDialog* createWin(int level, const BattleResult& result, int seconds, Callback onReplay,
                                       Callback onNext);
    static GameResultDialog* createLose(const BattleResult& result, Callback onReplay, Callback onHeroes);
    static GameResultDialog* createTutorial(const BattleResult& result);
    /// In both versus forms `onLeave` runs before Leave, Close or Back finishes the battle.
    static GameResultDialog* createOnlineWin(const BattleResult& result, Callback onReplay,
                                             Callback onLeave = nullptr);
    static GameResultDialog* createOnlineLose(const BattleResult& result, Callback onReplay,
                                              Callback onLeave = nullptr);

    GameResultDialog(BattleResult result, Callback first, Callback second);

    /// A level that the experience gained is announced in front of the popup.
    void show() override;
    void handleCallback1();
    void handleCallback2();
    void back();

    /// Adds the second list to the first, one entry to a thing, and sorts them by kind.
    static Items get2Vector(Items first, const Items& second);

    // Doubling the gold (GameResultDialogBonus.cpp).

    void watchVideo();
    /// Pays nothing, since nobody can tell whether anything was shared.
    void share();
    void invite();
    void onShowGift(AdEvent type, int value) override;
    void onInviteFriends(const std::vector<std::string>& ids) override;
    /// Pays the gold a second time, but never a third.
    void addCoinBonus();

    /// The two players of a versus match, face to face (GameResultDialogSections.cpp). No form shows it at
    /// present.
    float createInfoOnline(engine::Vec2 top);

protected:
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

private:
    using Handler = void (GameResultDialog::*)();
    enum class Rays { Veiled, Bright };

    void initWin(int level, int seconds);
    void initLose();
    void initTutorial();
    void initOnlineWin();
    void initOnlineLose();

    // The frame (GameResultDialogFrame.cpp).

    void initPopup(engine::Size size, engine::Vec2 position);
    /// `Bright` rays shine over the dark backdrop, `Veiled` ones through it.
    void addVictory(Rays rays);
    void addDefeat(float bannerLift);
    void addBanner(Pic picture, float lift);
    void addButton(Pic face, Txt caption, float x, Handler handler);
    void addReplayButton();
    /// Answers how long the stars take to land.
    float setStar(int stars);
    void setEffStar(engine::Node* star, engine::Vec2 place, float delay);
    void runEffectVibrate();

    // The sections (GameResultDialogSections.cpp). Each hangs from `top` and answers its height.

    /// The rewards that settling paid, and the experience after them.
    float createListReward(engine::Vec2 top, float delay);
    float createTask(bool met, const Items& results, const Items& targets, engine::Vec2 top, bool twoRows);
    float createBtnBonus(engine::Vec2 top);
    static engine::Node* getMissionNode(int target, int result, RewardKind kind, int id);
    static void effAddItem(engine::Node* cell, float delay);

    Callback first_;
    Callback second_;
    Callback leave_;
    BattleResult result_;

    engine::Node* panel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Node* frame_ = nullptr;
    RewardCell* goldCell_ = nullptr;
    /// Null once the bonus has been paid.
    engine::Node* bonusRow_ = nullptr;
};
