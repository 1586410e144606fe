// The panel that describes the hero shown. It keeps nothing: each redraw reads the saved state afresh.

#include "Model/GameManager.h"
#include "Screen/HeroScreen.h"
#include "Screen/HeroWidgets.h"
#include "engine/core/Log.h"

using namespace engine;
using heroui::PriceTag;

namespace {

// Shared by the word and its stars, which `showRank` lays out as one row.
constexpr int kRankRowZ = 2;
constexpr float kRankRowY = 522;
constexpr Vec2 kLoneButton{360, 60};
constexpr float kGoldButtonX = 215;
constexpr float kGemButtonX = 505;
constexpr Size kFullBar{470, 28};
// 64 bits wide, like the product in `barWidth`, because `std::clamp` needs its three arguments to
// be of one type.
constexpr std::int64_t kShortestBar = 50;
constexpr Color kNameColor{240, 250, 76};
constexpr Color kGainColor{32, 255, 64, 250};

/// In the order of the rows. The rank's bonus is left to the rank-up sheet.
std::array<int, 3> statsAt(const Hero& hero, int level) {
    // `level` counts from zero, one less than the number on the panel. The casts drop fractions,
    // so the gains shown are differences of whole numbers.
    const FighterStats stats = hero.statsAt(level, 0);
    return {static_cast<int>(stats.hp), static_cast<int>(stats.attack), static_cast<int>(stats.defense)};
}

// With 120 now and 135 next the label reads "120+15", and the green covers three characters from
// position 3. Without a gain just the number is left. The old range has to be cleared first, as
// the same label is reused for other heroes and levels.
void showValue(Label* label, int current, int next) {
    const std::string value = std::to_string(current);
    const std::string gain = current < next ? format("+%d", next - current) : "";
    label->setText(value + gain);
    label->clearColorRanges();
    if (!gain.empty()) label->addColorRange(value.size(), gain.size(), kGainColor);
}

// A value of 30 out of 120 gives 30 * 470 / 120 = 117. A value of 5 would give 19 and is raised to
// 50, so that a low stat still shows a bar. A maximum of zero is taken as 1 to avoid dividing by
// zero.
float barWidth(int current, int most) {
    const auto full = static_cast<std::int64_t>(kFullBar.width);
    return static_cast<float>(std::clamp(current * full / std::max(most, 1), kShortestBar, full));
}

}  // namespace

void HeroScreen::addInfoPanel() {
    // The old pointers belong to an earlier layer. `stars` above all must start empty, since
    // `showRank` adds new ones only when the list is too short.
    panel_ = {};
    heroui::addSheet(getLayer(), 420);
    panel_.name = add(ui::label("", 38, {.color = kNameColor}), {360, 1050});
    panel_.level = add(ui::label("", 30), {360, 1006});
    panel_.rank = add(ui::label("Rank:", 30, {.anchor = anchor::kLeft}), {0, kRankRowY}, kRankRowZ);
    // The counter and the buttons hang on the header, so `addHeader` must have run before this.
    panel_.cards = heroui::addCardCounter(header(), {260, 462});
    panel_.cards->parent()->add(ui::picture(Pic::AddButton), {173, 27.5F});
    panel_.rankUp = header()->add(make<heroui::RankButton>([this] { openUprankDialog(); }), {467.5F, 462});
    panel_.offer = add(ui::label("", 30), {360, 370});
    addStatRows();
    addOfferButtons();
}

// Rows stand at 280, 220 and 160, in the order shared by `kStatIcons` and `statsAt`. Track and
// fill are anchored at their left, so a fill grows to the right, and at its full 470 it leaves 5
// of the track free at both ends.
void HeroScreen::addStatRows() {
    for (std::size_t row = 0; row < panel_.stats.size(); ++row) {
        const float y = 280 - 60 * static_cast<float>(row);
        add(Util::reScaleSprite(ui::picture(heroui::kStatIcons[row])), {110, y});
        add(ui::nineSlice(Pic::StatBarTrack, {25, 0, 10, 38}, {480, 38}, anchor::kLeft), {150, y});
        panel_.stats[row] = {
            add(ui::nineSlice(Pic::StatBarFill, {25, 0, 10, 28}, kFullBar, anchor::kLeft), {155, y}),
            add(ui::label("", 34, {.font = ui::kFontMedium, .outline = heroui::kInkOutline}), {390, y + 5})};
    }
}

// All five buttons and the limit sign are made once, at the same spot; `showOffer` then picks what
// is visible and `showPrices` moves a pair apart. The face has to be a `PriceTag`, because the
// prices are written through `content<PriceTag>()`.
void HeroScreen::addOfferButtons() {
    const auto addButton = [this](Pic lead, Pic currency, ui::OnTap onTap) {
        MenuItem* button = ui::button(make<PriceTag>(lead, currency), std::move(onTap));
        return header()->add(Util::reScaleSprite(button), kLoneButton);
    };
    panel_.unlock.gold = addButton(Pic::Lock, Pic::Gold, [this] { unlockHeroByGold(); });
    panel_.unlock.gem = addButton(Pic::Lock, Pic::Gem, [this] { unlockHeroByGem(); });
    panel_.video = addButton(Pic::Lock, Pic::None, [this] { unlockHeroByVideo(); });
    // Level-ups go through `onLevelUpButton`, which drops a tap that comes right after an unlock.
    panel_.levelUp.gold = addButton(Pic::ArrowUp, Pic::Gold, [this] { onLevelUpButton(Currency::Gold); });
    panel_.levelUp.gem = addButton(Pic::ArrowUp, Pic::Gem, [this] { onLevelUpButton(Currency::Gem); });

    auto* limit = make<PriceTag>();
    limit->setText("LIMIT");
    panel_.limit = add(limit, kLoneButton);
}

// Called after a scroll, a purchase and a rewarded video. Without a live layer the panel's
// pointers are no longer good, hence the early return. `showRank` must come before `showOffer`,
// which may enable the rank button that `showRank` has disabled.
void HeroScreen::setInfoHero() {
    if (!isLive()) return;
    GameManager* game = GameManager::Instance();
    panel_.name->setText(game->getHero(shownHero_)->name);
    panel_.level->setText(format("Level %d", game->getLevelHero(shownHero_) + 1));
    showRank();
    showOffer();
    showStats();
    // Drops the preview still waiting for the previous state; otherwise each redraw would start
    // one more endless chain of previews.
    panel_.name->stopAllActions();
    showSkill();
}

void HeroScreen::showRank() {
    GameManager* game = GameManager::Instance();
    // Ranks count from zero, so rank 0 has one star.
    const auto earned = static_cast<std::size_t>(game->getRankHero(shownHero_)) + 1;
    const float wordWidth = panel_.rank->width();
    // With a word 70 wide and three stars the row is 70 + 10 + 156 = 236 wide and starts at 360 -
    // 118 = 242. The first star is placed at 242 + 70 + 36 = 348, where 36 is the gap of 10 plus
    // half a star's spacing.
    panel_.rank->setX(360 - (wordWidth + 10 + heroui::kStarSpacing * static_cast<float>(earned)) / 2);

    std::vector<Node*>& stars = panel_.stars;
    // Stars are added when a hero needs more than any before it, and hidden rather than removed
    // for one with fewer.
    while (stars.size() < earned)
        stars.push_back(add(ui::picture(Pic::SmallStar), {0, kRankRowY}, kRankRowZ));
    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i]->setX(panel_.rank->x() + wordWidth + 36 + heroui::kStarSpacing * static_cast<float>(i));
        stars[i]->setVisible(i < earned);
    }

    heroui::showCards(panel_.cards, shownHero_);
    const bool locked = game->getStateLockHero(shownHero_);
    const bool atLastRank = game->isLimitRank(shownHero_);
    // A locked hero's button keeps the caption "Uprank" even at the last rank; it is disabled
    // either way.
    panel_.rankUp->show(atLastRank && !locked ? "Limit" : "Uprank", atLastRank);
    panel_.rankUp->setEnabled(!locked && !atLastRank);
}

void HeroScreen::showOffer() {
    GameManager* game = GameManager::Instance();
    // Everything is hidden first, so a branch below has to show just its own buttons and nothing
    // is left over from the previous hero.
    for (MenuItem* button :
         {panel_.unlock.gem, panel_.unlock.gold, panel_.levelUp.gem, panel_.levelUp.gold, panel_.video})
        button->setVisible(false);
    const bool atLastLevel = game->isLimitLevel(shownHero_);
    panel_.limit->setVisible(atLastLevel);

    std::string line;
    if (atLastLevel) {
        line = "LIMIT";
    } else if (!game->getStateLockHero(shownHero_)) {
        // The stored level counts from zero: a stored 4 is shown as "Level 5", and the next one is
        // 6.
        line = format("Up to Level %d", game->getLevelHero(shownHero_) + 2);
        showLevelUpPrices();
    } else if (shownHero_ != kVideoHero) {
        const int gems = game->getGemNeedUnlock(shownHero_);
        if (gems > 0) line = "Unlock";
        showPrices(panel_.unlock, gems, game->getGoldNeedUnlock(shownHero_));
    } else if (const int videos = videosStillNeeded(); videos > 0) {
        line = format("Video(%d)", videos);
        panel_.video->content<PriceTag>()->setText(line);
        panel_.video->setVisible(true);
    } else {
        // Every video has been watched, so the hero is as good as unlocked.
        showLevelUpPrices();
        // The saved state still counts this hero as locked, so `showRank` has just disabled the
        // button.
        panel_.rankUp->setEnabled(true);
    }
    panel_.offer->setText(line);
}

void HeroScreen::showLevelUpPrices() const {
    GameManager* game = GameManager::Instance();
    showPrices(panel_.levelUp, game->getGemNeedUpLevel(shownHero_), game->getGoldNeedUpLevel(shownHero_));
}

// A price of zero or less means that the currency is not offered. With 20 gems and 500 gold the
// buttons stand at 505 and 215; with gold alone its button takes the middle, at 360.
void HeroScreen::showPrices(const PriceButtons& buttons, int gems, int gold) {
    const auto show = [both = gems > 0 && gold > 0](MenuItem* button, int price, float x) {
        button->content<PriceTag>()->setText(std::to_string(price));
        button->setX(both ? x : kLoneButton.x);
        button->setVisible(price > 0);
    };
    show(buttons.gem, gems, kGemButtonX);
    show(buttons.gold, gold, kGoldButtonX);
}

void HeroScreen::showStats() {
    GameManager* game = GameManager::Instance();
    const Hero& hero = *game->getHero(shownHero_);
    const int level = game->getLevelHero(shownHero_);
    const auto current = statsAt(hero, level);
    const auto next = statsAt(hero, level + 1);
    // The bars are measured against the hero's own last level, so their lengths cannot be compared
    // between heroes.
    const auto most = statsAt(hero, hero.lastLevel());
    for (std::size_t row = 0; row < panel_.stats.size(); ++row) {
        showValue(panel_.stats[row].value, current[row], next[row]);
        panel_.stats[row].fill->setSize({barWidth(current[row], most[row]), kFullBar.height});
    }
}
