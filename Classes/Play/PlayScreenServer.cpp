// A match on the game server, which settles every strike and says when the match is over.

#include "Base/AppManager.h"
#include "Base/Sound.h"
#include "Model/Counters.h"
#include "Play/Fighters/BaseHero.h"
#include "Play/Hud/TopPanel.h"
#include "Play/PlayScreen.h"
#include "Socket/SendData.h"
#include "Socket/ServerMessages.h"

namespace {

// Plays a match in which the game server decides the hits and the end. The player's moves and
// items go out as messages, and replies come in through onProcessMsg, which drops them once the
// battle is over. Strikes play one at a time: one that comes too early waits in queuedStrikes_,
// and updateServerMatch empties that queue before it lets pendingOutcome_ end the match. The loss
// of a strike waits in the struck side's serverBlow until takeServerBlow collects it at the first
// hit.
Side sideOf(const std::string& userName) {
    return userName == AppManager::getInstance()->player().userName ? Side::Left : Side::Right;
}

/// A bullet can land after its fighter has reported the end of the strike.
bool isIdle(const BaseHero* fighter) {
    return fighter->isReady() && !fighter->hasBulletsInFlight();
}

}  // namespace

void PlayScreen::sendAttack() {
    // The move is taken out and emptied in one step, so the next attack counts from zero.
    const Move move = std::exchange(move_, {});
    AppManager::getInstance()->sendMessage(SendData::createMsgAttack(
        truncateToInt(move.damage), move.bombs, move.lasers, move.colourBombs, move.combo, move.flags));
}

void PlayScreen::sendPowerUp(PowerUp powerUp) {
    AppManager::getInstance()->sendMessage(SendData::createMsgIncreaswIndex(static_cast<int>(powerUp)));
}

void PlayScreen::sendItem(BattleItem item) {
    // Fog sends the player's shield time as well, which is 0 when no shield is up. Other items
    // send 0.
    const bool tellsShieldTime = item == BattleItem::Shield || item == BattleItem::Fog;
    SendData::useItem(static_cast<int>(item),
                      tellsShieldTime ? truncateToInt(playerGuard_.shieldSeconds) : 0);
}

void PlayScreen::onProcessMsg(Message& message) {
    if (!isLive() || !isServerMatch() || isOver()) return;
    switch (message.getServerCommand()) {
        case ServerCommand::Attack:
            return onAttack(message);
        case ServerCommand::PowerUp:
            return onIcrPower(message);
        case ServerCommand::UseItem:
            return onUseItem(message);
        case ServerCommand::GameOver:
            return ongameover(message);
        default:
            return;
    }
}

void PlayScreen::onAttack(Message& message) {
    const auto report = readAttackReport(message);
    if (!report) return;
    const Side attacker = sideOf(report->attacker);
    // The report gives the hp and defense that the struck fighter has left, not what it loses.
    // playServerStrike turns them into a loss.
    const ItemFire strike{attacker == Side::Right, report->combo, report->hp, report->defense};
    // A strike plays at once only when none is waiting, or it would overtake earlier ones. Here
    // the attacker alone has to be idle, while the queue waits for both fighters.
    if (state_ == BattleState::Playing && queuedStrikes_.empty() && isIdle(fighterOf(attacker))) {
        playServerStrike(strike);
    } else {
        queuedStrikes_.push_back(strike);
    }
}

void PlayScreen::onIcrPower(Message& message) {
    if (const auto report = readPowerUpReport(message)) onIcrInfor(sideOf(report->user), report->increase);
}

// Only fog and hide need showing here, since they change the player's board.
void PlayScreen::onUseItem(Message& message) {
    const auto item = readUsedItem(message);
    if (item == BattleItem::Fog) blind();
    if (item == BattleItem::Hide) hide3();
}

void PlayScreen::ongameover(Message& message) {
    const auto report = readGameOverReport(message);
    if (!report) return;
    const bool won = sideOf(report->winner) == Side::Left;
    resultAmount_ = won ? report->amount : 0;
    // The end is only noted here, so that strikes still in the queue are seen first. If nothing is
    // left to play, the call below ends the match right away.
    pendingOutcome_ = won ? Outcome::Win : Outcome::Loss;
    if (state_ == BattleState::Playing) updateServerMatch();
}

// Wipes the rival's name and login type from the model, then closes the battle. A message without
// a readable user name changes nothing.
void PlayScreen::onLeftTb(Message& message) {
    if (!readUserName(message)) return;
    PlayerModel& rival = modelOf(Side::Right);
    rival.userName.clear();
    rival.loginType = LoginType::GamesService;
    finish();
}

void PlayScreen::updateServerMatch() {
    // Both must be idle, since a bullet still in the air has yet to lower the hp from which the
    // next loss is worked out.
    if (!isIdle(playerFighter_) || !isIdle(rivalFighter_)) return;
    if (!queuedStrikes_.empty()) {
        playServerStrike(queuedStrikes_.front());
        queuedStrikes_.pop_front();
    } else if (pendingOutcome_) {
        // Reached only with an empty queue. Each call plays one strike or ends the match, never
        // both.
        endBattle(*pendingOutcome_);
    }
}

void PlayScreen::playServerStrike(ItemFire strike) {
    // Worked out only now, when the strikes before this one have landed.
    const PlayerModel& struck = modelOf(strike.rival ? Side::Left : Side::Right);
    // With 120.5 hp here and 90 in the report, the difference of 30.5 becomes a damage of 30.
    const int damage = truncateToInt(struck.hp - static_cast<float>(strike.hp));
    const int defenseLoss = truncateToInt(struck.defense - static_cast<float>(strike.defense));
    strike.rival ? player2fireOnline(strike.combo, damage, defenseLoss)
                 : player1fireOnline(strike.combo, damage, defenseLoss);
}

void PlayScreen::player1fireOnline(int combo, int damage, int defenseLoss) {
    fireForServer(Side::Left, combo, damage, defenseLoss);
}

void PlayScreen::player2fireOnline(int combo, int damage, int defenseLoss) {
    fireForServer(Side::Right, combo, damage, defenseLoss);
}

void PlayScreen::fireForServer(Side side, int combo, int damage, int defenseLoss) {
    if (fighterOf(side)->isBusy()) return;
    if (side == Side::Right) topPanel_->showPower(side, 1);
    const Side struck = side == Side::Left ? Side::Right : Side::Left;
    const fight::Loss loss{.defense = static_cast<float>(defenseLoss), .hp = static_cast<float>(damage)};
    // Stored before fire, because the hit that comes back from the strike takes its loss from
    // here.
    guardOf(struck).serverBlow = loss;
    fighterOf(side)->fire({combo, loss.hp, loss.defense}, fighterOf(struck));
}

void PlayScreen::onBossMoveFireOnline(FireReport report) {
    // The turn goes back to the player when the whole strike is over, not at its first hit.
    if (report == FireReport::SequenceOver) return changeTurn(Turn::Player);
    if (report == FireReport::Hit) playSoundEffect(Sfx::Hit);
    topPanel_->showPower(Side::Right, 0);
    splash(Side::Left, 2);
    takeServerBlow(Side::Left);
}

void PlayScreen::takeServerBlow(Side side) {
    Guard& guard = guardOf(side);
    // The first hit of a strike carries all of it.
    const fight::Loss blow = std::exchange(guard.serverBlow, {});
    // A shield stops the hp loss but not the defense loss. Since 0 is then kept as the last loss,
    // a health item has nothing to give back.
    guard.lastHpLoss = guard.shieldSeconds > 0 ? 0 : blow.hp;
    showLoss(side, truncateToInt(blow.hp), truncateToInt(blow.defense), side == Side::Left ? 50 : 150);
    wound(side, {.defense = blow.defense, .hp = guard.lastHpLoss});
}
