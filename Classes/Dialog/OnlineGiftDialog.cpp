/*
 * Fills the rows of a gift list and keeps its countdown current. Twice a second a scheduled tick
 * updates the claim button and the current row's caption from GameManager, which holds the step
 * and the remaining time. When the countdown runs out the tick reloads the table once, and
 * claiming a gift arms that single reload again through refreshAtZero_.
 */
#include "Dialog/OnlineGiftDialog.h"

#include "Base/Util.h"
#include "Dialog/RewardCell.h"
#include "Model/GameManager.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.5F;
constexpr int kFullWait = 5 * 60;
constexpr float kCaptionSize = 35;
constexpr float kNewSpacing = 100;
constexpr float kNewTakenHeight = 110;

std::string countdown() {
    return Util::convertTime(GameManager::Instance()->getStatusOnlineGift());
}

std::vector<Node*> rewardCells(const OnlineGiftM& gift) {
    using Type = ItemOnline::Type;
    std::vector<Node*> cells;
    if (gift.gold > 0) cells.push_back(ItemOnline::create(Type::Gold, gift.gold));
    if (gift.gems > 0) cells.push_back(ItemOnline::create(Type::Gem, gift.gems));
    if (gift.mana > 0) cells.push_back(ItemOnline::create(Type::Mana, gift.mana));
    return cells;
}

}  // namespace

OnlineGiftDialog* OnlineGiftDialog::create() {
    auto* dialog = make<OnlineGiftDialog>();
    dialog->init(Txt::OnlineGiftTitle, kCaptionSize);
    dialog->schedule("countdown", kRefreshSeconds, [dialog](float dt) { dialog->onUpdate(dt); });
    return dialog;
}

int OnlineGiftDialog::numberOfCellsInTableView(TableView* /*table*/) {
    return static_cast<int>(GameManager::Instance()->onlineGifts().size());
}

int OnlineGiftDialog::currentStep() const {
    return GameManager::Instance()->onlineGiftStep();
}

bool OnlineGiftDialog::isReady() const {
    return GameManager::Instance()->getStatusOnlineGift() < 1;
}

void OnlineGiftDialog::onUpdate(float /*dt*/) {
    // The button goes by the countdown alone, since the list may be scrolled away from the current row.
    updateClaimButton();

    // There is no cell for a row that is scrolled out of view, and then only the button is updated
    // on this tick.
    auto* row = static_cast<GiftRow*>(table()->cellAtIndex(currentStep()));
    if (!row) return;
    row->setCaption(countdown());
    // isReady is tested first, so the flag is cleared only once the wait is over. Without it the
    // table would reload on every tick while a gift lies unclaimed.
    if (isReady() && std::exchange(refreshAtZero_, false)) {
        table()->reloadData();
        scrollToStep(currentStep());
    }
}

void OnlineGiftDialog::claim() {
    GameManager* game = GameManager::Instance();
    // Read before rcvOnlineGift, so that the amounts and the final scroll belong to the gift being
    // claimed, whatever the step is afterwards.
    const int claimed = currentStep();
    if (claimed < std::ssize(game->onlineGifts())) {
        const OnlineGiftM& gift = game->onlineGifts()[claimed];
        flyReward(gift.gold, Currency::Gold, Pic::Gold);
        flyReward(gift.gems, Currency::Gem, Pic::Gem);
        flyReward(gift.mana, Currency::Mana, Pic::GiftMana);
    }
    game->rcvOnlineGift();
    // Set before the reload, because fill may clear it again if the new current row is already
    // drawn as ready.
    refreshAtZero_ = true;
    table()->reloadData();
    scrollToStep(claimed);
}

void OnlineGiftDialog::fill(GiftRow* row, int index, bool recycled) {
    using State = GiftRow::State;
    row->setRewards(rewardCells(GameManager::Instance()->onlineGifts()[index]),
                    recycled ? kRecycledSpacing : kNewSpacing);
    if (index < currentStep()) {
        row->setCaption(Util::convertTime(0));
        row->setState(State::Taken, recycled ? GiftRow::kHeight : kNewTakenHeight);
    } else if (index > currentStep()) {
        row->setCaption(Util::convertTime(kFullWait));
        row->setState(State::Coming);
    } else {
        row->setCaption(countdown());
        row->setState(recycled && !isReady() ? State::Waiting : State::Current);
        // The row has just been drawn as ready, so the next tick need not reload the table for it.
        if (isReady()) refreshAtZero_ = false;
    }
}
