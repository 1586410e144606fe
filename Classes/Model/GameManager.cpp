/*
 * Joins the parts behind the manager where a rule needs more than one of them. Loading empties the
 * old configuration, reads the profile from the store and then fills the catalogue. A purchase
 * takes its price from the hero's data and hands it to the roster together with the store key that
 * pays it. The functions at the end let a download refill the catalogue of the run's shared
 * instance.
 */
#include "Model/GameManager.h"

#include "Model/Counters.h"
#include "Model/MissionManager.h"
#include "Model/PlayerModel.h"
#include "Model/StoreKeys.h"
#include "ParserData/ParserJson.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"

using engine::files;
using engine::store;

namespace {

constexpr std::size_t kShortestUrl = 10;

}  // namespace

GameManager* GameManager::Instance() {
    return &engine::perRun<GameManager>();
}

GameManager::GameManager() : GameManager(store()) {}

// The member initializers build the parts from `store_`, and the roster also from `wallet_` and
// `catalogue_`, so those three must stay declared ahead of their users.
GameManager::GameManager(engine::Store& store) : store_(store) {}

void GameManager::loadDataGame(PlayerModel* player) {
    freeData();
    // Set before `loadProfile`, which writes the balances through this pointer without a null
    // test.
    player_ = player;
    loadProfile();
    loadConfiguration();

    versus.onServer = false;
    // With an address, the download brings them, or else falls back on the assets.
    if (opponentsAddress().empty()) readBuiltInOpponents();
    progress_.load(player_);
}

std::string GameManager::opponentsAddress() {
    std::string url = Instance()->store_.getString(keys::kOpponentsUrl);
    // A text of 9 characters or fewer counts as no address, and `loadDataGame` then reads the
    // assets' list.
    if (url.size() < kShortestUrl) url.clear();
    return url;
}

void GameManager::readBuiltInOpponents() {
    takeRecordedOpponents(ParserJson::parseronlineauto(files().read("conf/dataplay.json")));
}

void GameManager::loadProfile() {
    tuning = Tuning::load();
    heroes_.load();
    botUsers_.index = store_.getInt(keys::kBotUserIndex, -1);
    gifts_.load();

    player_->gems = getGem();
    player_->gold = getGold();
    player_->playerLevel = getLevelPlayer();
}

void GameManager::loadConfiguration() {
    if (catalogue_.takeBattleItems(ParserJson::parserItems())) {
        // The number owned comes from the wallet, so it has to be filled in again after the
        // records are replaced.
        for (int i = 0; i < kBattleItemCount; ++i) battleItem(BattleItem{i}).owned = getItem(BattleItem{i});
    }
    catalogue_.load();
    for (int hero = 0; hero < kHeroCount; ++hero) {
        getLevelHero(hero);
        getRankHero(hero);
        getStateLockHero(hero);
    }
}

void GameManager::freeData() {
    catalogue_.clear();
    // Empties the window and puts `start` back to -1; only the place in the file is carried over.
    botUsers_ = {.index = botUsers_.index};
}

bool GameManager::takeRecordedOpponents(readers::List<DataPlayConfig> read) {
    return catalogue_.takeRecordedOpponents(std::move(read));
}

bool GameManager::takeRanking(Ranking which, std::optional<readers::RankReply> reply) {
    const int table = static_cast<int>(which);
    // The range is tested here because `ranks` is indexed directly, while the catalogue would
    // settle for the nearest table.
    if (!reply || table < 0 || table >= kRankingCount) return false;
    catalogue_.takeRanking(which, std::move(reply->rows));
    // A reply without the player's own place leaves the former rank standing.
    if (player_ && reply->ownRank) player_->ranks[table] = *reply->ownRank;
    return true;
}

void GameManager::grant(const Item4Play& reward) {
    if (reward.kind == RewardKind::Experience) {
        addXp(reward.amount);
    } else {
        wallet_.credit(reward);
    }
}

void GameManager::takeServerHoldings(const ServerHoldings& kept) {
    // Each balance is judged alone: with 0 gems and 50 gold here, and 30 and 200 kept, the gems
    // become 30 and the gold stays 50.
    if (getGem() == 0) addGem(kept.gems);
    if (getGold() == 0) addGold(kept.gold);
    if (getWin() == 0) addWin(std::max(kept.wins, 0));
    if (getLose() == 0) addLose(std::max(kept.losses, 0));
}

void GameManager::topUpGold(int amount) {
    if (getGold() < amount) addGold(amount - getGold());
}

void GameManager::setStarMaplevel(int level, int stars) {
    const int gained = progress_.setStars(level, stars);
    // Repeating a result gains nothing and ends here, so a level reports its full stars to the
    // goals just once.
    if (gained <= 0) return;
    MissionManager* goals = MissionManager::getInstance();
    if (progress_.stars(level) == kMaxStars) goals->addInfoAchievement(AchievementType::ThreeStarLevels, 1);
    goals->addInfoAchievement(AchievementType::StarsEarned, gained);
}

UpgradeResult GameManager::unlockHeroBuyGold(int hero) {
    return heroes_.unlock(hero, keys::kGold, getGoldNeedUnlock(hero));
}

UpgradeResult GameManager::unlockHeroBuyGem(int hero) {
    return heroes_.unlock(hero, keys::kGems, getGemNeedUnlock(hero));
}

UpgradeResult GameManager::unlockHeroBuyCard(int hero) {
    const Card price = getCardNeedUnlock(hero);
    // The cards are taken from those of `price.cardHero`, which is looked up apart from the hero
    // being unlocked.
    return heroes_.unlock(hero, keys::cards(price.cardHero), price.count);
}

UpgradeResult GameManager::upherolevelByGold(int hero) {
    return heroes_.raiseLevel(hero, keys::kGold, getGoldNeedUpLevel(hero));
}

UpgradeResult GameManager::upherolevelByGem(int hero) {
    return heroes_.raiseLevel(hero, keys::kGems, getGemNeedUpLevel(hero));
}

// A friend of the class, since the catalogue is private.
void cacheHeroConfig(int hero, std::string_view text) {
    GameManager::Instance()->catalogue_.cacheHero(hero, text);
}

void cacheBossConfig(int boss, std::string_view text) {
    GameManager::Instance()->catalogue_.cacheBoss(boss, text);
}

void cacheLevelConfig(int level, std::string_view text) {
    GameManager::Instance()->catalogue_.cacheLevel(level, text);
}
