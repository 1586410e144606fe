/*
 * Walks through the script one move at a time: wait, explain if the move has a text, show a hint,
 * then make the move once the player has copied it. Nearly every stage is a callback handed to
 * wait, say or waitOrTap, and step_ tells them all which move is meant. Anything that reads or
 * changes the board goes through whenBoardIsReady, which also closes the overlay if the battle has
 * ended.
 */
#include "Play/Tutorial/BattleTutorial.h"

#include "Base/Ui.h"
#include "Play/BattleEffects.h"
#include "Play/Board/BrelvinPice.h"
#include "Play/Tutorial/TutoredBattle.h"
#include "engine/actions/Actions.h"

using namespace engine;
using Kind = Moveplaytype::Kind;

namespace {

constexpr float kIntroSeconds = 2.3F;
constexpr float kFirstHintSeconds = 1.2F;
constexpr float kHintAfterTextSeconds = 0.5F;
constexpr float kPollSeconds = 0.05F;
constexpr int kCopyZ = 9;
constexpr float kItemIconSide = 56;
constexpr float kRingScale = 0.8F;
constexpr float kHandTravel = 90;
constexpr float kHandSeconds = 1.3F;
constexpr float kHandRestSeconds = 0.5F;

}  // namespace

void BattleTutorial::setPlayScreen(TutoredBattle* battle) {
    battle_ = battle;
}

void BattleTutorial::setUp() {
    buttonFace_ = ui::picture(Pic::ItemSlot);
    addButton(buttonFace_, {}, [this] { onMoveDone(); });
    // The copies and the hand must exist before hideHint below, which touches all three.
    for (Sprite*& copy : copies_) copy = add(Util::reScaleSprite(make<Sprite>()), {}, kCopyZ);
    hand_ = add(ui::picture(Pic::PointingHand, {0.4, 0.881579}), {}, kPointerZ);
    hideHint();
    textBox()->setVisible(false);
    wait(kIntroSeconds, [this] { introduce(); });
}

// The steps are built last to first because each captures a copy of the one that follows it. They
// run as battle, matches, swipe, first hint.
void BattleTutorial::introduce() {
    const Step firstHint = [this] {
        textBox()->setVisible(false);
        showHint();
    };
    const Step swiping = [=, this] {
        say(Txt::GuideSwipe, [=, this] { waitOrTap(kFirstHintSeconds, firstHint); });
    };
    const Step matching = [=, this] {
        say(Txt::GuideMatches, [=, this] { waitOrTap(kReadingSeconds, swiping); });
    };
    say(Txt::GuideBattle, [=, this] { waitOrTap(kReadingSeconds, matching); });
}

void BattleTutorial::whenBoardIsReady(const Step& then) {
    // If the battle is gone, not live or over, the overlay closes and `then` never runs.
    if (!battle_ || !battle_->isLive() || battle_->isOver()) {
        dismiss();
    } else if (battle_->isBoardReady()) {
        then();
    } else {
        // Asks again every 0.05 s, with its own copy of `then`, until the board settles.
        wait(kPollSeconds, [this, then] { whenBoardIsReady(then); });
    }
}

void BattleTutorial::nextMove() {
    // The caller must have made sure that another move exists, since move() indexes the script
    // unchecked.
    ++step_;
    if (!move().text) return nextutplay(move().delay);
    wait(move().delay, [this] {
        whenBoardIsReady([this] {
            textBox()->setY(move().kind == Kind::Swipe ? kBoxHigh : kBoxLow);
            // The magic item is the first item in the script, so the item bar is introduced just
            // before it.
            if (move().item != BattleItem::Magic) return explainMove();
            say(Txt::GuideItemBar, [this] { waitOrTap(kReadingSeconds, [this] { explainMove(); }); });
        });
    });
}

void BattleTutorial::explainMove() {
    say(*move().text, [this] { nextutplay(kHintAfterTextSeconds); });
}

void BattleTutorial::nextutplay(float seconds) {
    wait(seconds, [this] { showHint(); });
}

void BattleTutorial::showHint() {
    // The board may have started moving again during the delay, and the pieces copied for the hint
    // must be the settled ones.
    whenBoardIsReady([this] {
        if (move().kind == Kind::Swipe) return anihand();
        if (move().kind == Kind::MagicTarget) {
            showPiece(buttonFace_, move().firstCell);
        } else {
            showItem(move().item);
        }
        anibutton(move().point, kRingScale);
    });
}

void BattleTutorial::anihand() {
    dark()->setVisible(true);
    const std::array cells{move().firstCell, move().secondCell};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        showPiece(copies_[i], cells[i]);
        copies_[i]->setPosition(board::centreOf(cells[i]));
        copies_[i]->setVisible(true);
    }
    const Vec2 start = move().point;
    hand_->setPosition(start);
    hand_->setVisible(true);
    // The hand rests on the gem to drag, never on the one it goes to, and glides the way to drag it.
    hand_->runAction(act::forever(act::sequence(
        {act::delay(kHandRestSeconds), act::moveTo(kHandSeconds, start + move().direction() * kHandTravel),
         act::moveTo(0, start)})));
}

void BattleTutorial::showPiece(Sprite* copy, int cell) const {
    // The same sprites serve for hint after hint, so what a colour bomb's look or an item icon
    // added earlier has to go first.
    copy->removeAllChildren();
    // Uses the battle unchecked, which holds because it is reached only through whenBoardIsReady.
    const int kind = battle_->pieceAt(cell)->kind;
    if (kind == board::kNoKind) {
        MySprite::setTexture(copy, Pic::ColourBomb);
        effects::addColourBombLook(copy);
    } else {
        copy->setFrame(BrelvinPice::frameOf(kind));
    }
}

void BattleTutorial::showItem(BattleItem item) const {
    buttonFace_->removeAllChildren();
    MySprite::setTexture(buttonFace_, Pic::ItemSlot);
    ui::addCentred(buttonFace_, ui::fitted(shopItemPic(item), kItemIconSide));
}

void BattleTutorial::hideHint() {
    stopPointing();
    for (Node* copy : copies_) copy->setVisible(false);
    hand_->setVisible(false);
    // The gliding repeats forever and would go on moving the hidden hand.
    hand_->stopAllActions();
}

const Moveplaytype* BattleTutorial::shownSwipe() const {
    // Only anihand makes the hand visible, so its visibility doubles as the sign that a swipe is
    // being asked for.
    return hand_->visible() ? &move() : nullptr;
}

bool BattleTutorial::onTouchBegan(const Touch& touch) {
    // While a swipe is shown, a touch that starts too far from its gem is refused and not passed
    // to the base layer.
    return shownSwipe() ? swipe_.begin(move(), touch.location) : TutorialLayer::onTouchBegan(touch);
}

void BattleTutorial::onTouchMoved(const Touch& touch) {
    // Without a followed finger moveTo gives false, so movements that began elsewhere have no
    // effect.
    if (swipe_.moveTo(touch.location)) onMoveDone();
}

// Reached from the hint button and from a completed swipe. The hint goes first, so that while the
// board settles no further swipe can be followed and the same move made twice.
void BattleTutorial::onMoveDone() {
    hideHint();
    textBox()->setVisible(false);
    whenBoardIsReady([this] {
        makeMove();
        // With 14 moves in the script, steps 0 to 12 lead on to the next, and step 13 hands the
        // battle back and closes the overlay.
        if (step_ + 1 < kBattleScript.size()) return nextMove();
        battle_->finishTut();
        dismiss();
    });
}

void BattleTutorial::makeMove() {
    switch (move().kind) {
        case Kind::Swipe:
            // The scripted cells are swapped, not those under the finger, so the board stays in
            // line with the script.
            battle_->swapBrelvin1(move().firstCell, move().secondCell);
            break;
        case Kind::UseItem:
            battle_->userItem(move().item);
            break;
        case Kind::MagicTarget:
            battle_->setisusermagic4tut();
            battle_->eatBrelvinMagic(move().firstCell);
            break;
    }
}
