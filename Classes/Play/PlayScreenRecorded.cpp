// A recorded opponent's moves.

#include "Base/Util.h"
#include "Model/PlayerModel.h"
#include "Play/BattleLayout.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/TopPanel.h"
#include "Play/PlayScreen.h"

namespace {

/// A player felled by a recorded hit goes as slowly as one who has lost a match on the game server.
constexpr float kFelledByRecordSeconds = 0.5F;

}  // namespace

// Plays all the events of one recorded turn in a row. An event can end the battle, so isOver is
// asked before each, and the rest of the turn is then passed over.
void PlayScreen::playRecordedTurn() {
    for (const EatM& event : recordedRival_.nextTurn()) {
        if (!isOver()) eatAutoOnline(event);
    }
}

void PlayScreen::eatAutoOnline(const EatM& event) {
    replayEvent(event, Side::Right);
}

void PlayScreen::eatAuto(const EatM& event) {
    replayEvent(event, Side::Left);
}

// Repeats one recorded event for the given actor. The values change meaning with the kind: an
// attack holds its strength, strike kind and flags, while a hit holds the hp and defense lost by
// the other side.
void PlayScreen::replayEvent(const EatM& event, Side actor) {
    const Side other = actor == Side::Left ? Side::Right : Side::Left;
    const auto first = static_cast<float>(event.value1);
    switch (event.kind) {
        case PlayEvent::Attack:
            // The recorded strength is a multiple of the actor's attack at this moment, so the
            // same event strikes harder once attack has grown.
            fighterOf(actor)->fire({.kind = event.value2,
                                    .value1 = modelOf(actor).attack * first / fight::kTenths,
                                    .flags = event.value3},
                                   fighterOf(other));
            break;
        case PlayEvent::HitTaken:
            showLoss(other, event.value1, event.value2);
            wound(other, {.defense = static_cast<float>(event.value2), .hp = first}, kFelledByRecordSeconds);
            break;
        case PlayEvent::PowerUp: {
            const auto powerUp = static_cast<PowerUp>(event.value1);
            // The number comes from a record, so one outside the range from Heal to Attack is
            // ignored before boost sees it.
            if (powerUp < PowerUp::Heal || powerUp > PowerUp::Attack) break;
            boost(actor, powerUp);
            if (actor == Side::Left)
                addEffect(effects::powerUpIcon(powerUp, &PlayScreen::onAniSubBoss), battle::kBoardCentre,
                          battle::kZNumbers);
            break;
        }
        case PlayEvent::Item:
            if (actor == Side::Right) replayItem(static_cast<BattleItem>(event.value1));
            break;
    }
}

// Health and shield act on the rival who used them, fog and hide on the player's board.
void PlayScreen::replayItem(BattleItem item) {
    if (item == BattleItem::Health) giveBackLastLoss(Side::Right);
    if (item == BattleItem::Shield) raiseShield(Side::Right);
    if (item == BattleItem::Fog) blind();
    if (item == BattleItem::Hide) hide3();
}

// Plays the next recorded event once its delay has passed since the one before, at most one per
// call.
void PlayScreen::updateAuto() {
    const EatM* event = recordedRival_.peek();
    if (!event) return;
    const std::int64_t elapsed = Util::systemCurrentMilisecond() - lastReplayMs_;
    // The test for a delay above zero also guards the division. After 500 ms of a 2000 ms delay
    // the rival's power shows 0.25.
    if (online_ && event->delay > 0)
        topPanel_->showPower(Side::Right, static_cast<float>(elapsed) / static_cast<float>(event->delay));
    if (elapsed < event->delay) return;
    // This makes lastReplayMs_ the time just read. If a delay of 1000 ms is noticed after 1016,
    // the next delay counts from 1016.
    lastReplayMs_ += elapsed;
    eatAutoOnline(*event);
    // The event is a pointer got from the record, so the record moves on only after it has been
    // played.
    recordedRival_.skip();
}
