/*
 * Fills the list of a GiftDialog with the daily gifts and pays one out on a claim. The gifts, the
 * current step and the readiness are read from GameManager on each call and not stored here, so
 * reloading the table is enough to show a change.
 */
#include "Dialog/DailyGiftDialog.h"

#include "Dialog/RewardCell.h"
#include "Model/GameManager.h"
#include "Screen/CurrencyHeader.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kCaptionSize = 40;
constexpr float kNewSpacing = 80;

}  // namespace

DailyGiftDialog* DailyGiftDialog::create() {
    auto* dialog = make<DailyGiftDialog>();
    dialog->init(Txt::DailyGiftTitle, kCaptionSize);
    return dialog;
}

int DailyGiftDialog::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<int>(GameManager::Instance()->dailyGifts().size());
}

int DailyGiftDialog::currentStep() const {
    return GameManager::Instance()->dailyGiftStep();
}

bool DailyGiftDialog::isReady() const {
    return GameManager::Instance()->isRcvDailygift();
}

void DailyGiftDialog::claim() {
    GameManager* game = GameManager::Instance();
    // A step past the last gift has nothing to show: with seven gifts, step 7 skips the flying
    // rewards.
    if (currentStep() < std::ssize(game->dailyGifts())) {
        const DailyGiftM& gift = game->dailyGifts()[currentStep()];
        flyReward(gift.gold, Currency::Gold, Pic::Gold);
        flyReward(gift.gems, Currency::Gem, Pic::Gem);
        flyReward(gift.cards.count, CurrencyHeader::kOtherReward, Pic::SmallCard);
    }
    // Comes after the flights, which look the gift up by currentStep(), a value this call may
    // change.
    game->rcvDailyGift();
    table()->reloadData();
}

void DailyGiftDialog::fill(GiftRow* row, int index, bool recycled) {
    using Type = ItemDaily::Type;
    const DailyGiftM& gift = GameManager::Instance()->dailyGifts()[index];
    std::vector<Node*> cells;
    if (gift.gold > 0) cells.push_back(ItemDaily::create(Type::Gold, gift.gold));
    if (gift.gems > 0) cells.push_back(ItemDaily::create(Type::Gem, gift.gems));
    // A card needs both a count and a valid hero index; otherwise its cell is left out.
    if (gift.cards.count > 0 && isHeroIndex(gift.cards.hero)) {
        cells.push_back(ItemDaily::create(Type::Card, gift.cards.count, gift.cards.hero));
    }
    row->setRewards(cells, recycled ? kRecycledSpacing : kNewSpacing);
    // The index counts from 0, the caption from 1.
    row->setCaption(format("Day %d", index + 1));

    // With step 2, rows 0 and 1 are taken. Row 2 is current if the gift is ready and coming if
    // not, and later rows are coming.
    if (index < currentStep()) return row->setState(GiftRow::State::Taken);
    row->setState(index == currentStep() && isReady() ? GiftRow::State::Current : GiftRow::State::Coming);
}
