/*
 * Draws one ranking: a list of players, a bar with the player's own rank, and a notice that takes
 * their place when the ranking is empty. The page keeps only which ranking it shows and looks the
 * rows up in GameManager on every use. RankScreen can therefore reuse a page for another ranking,
 * or refresh it after a reply, by calling resetData.
 */
#include "Screen/RankTable.h"

#include <algorithm>

#include "Base/AppManager.h"
#include "Base/Ui.h"
#include "Dialog/Sections.h"
#include "FBHelper/ImageLoader.h"
#include "Model/GameManager.h"
#include "ParserData/Res.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

constexpr Color kInk{103, 68, 62};
constexpr int kListTag = 2;
constexpr int kNoticeTag = 5;
/// The service's login type of a social-network account.
constexpr int kSocialAccount = 0;

Label* rowText(const std::string& text, float size, Vec2 anchor) {
    return ui::label(text, size, {.font = ui::kFontRegular, .color = kInk, .anchor = anchor});
}

/// Other players choose their names, and none may spill out of its row.
std::string fitForRow(const std::string& name) {
    constexpr std::size_t kLongest = 40;
    // Decoded so that the limit counts code points, not bytes, and the cut cannot split a
    // character.
    std::u32string letters = decodeUtf8(name);
    // A name of 40 letters stays whole. One of 41 keeps its first 39 and gets the ellipsis as its
    // 40th.
    if (letters.size() > kLongest) letters.replace(kLongest - 1, std::u32string::npos, U"…");
    // Control characters such as line breaks become spaces, so that a name cannot add lines of its
    // own.
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' '; }, U' ');
    return encodeUtf8(letters);
}

// Ranking::Rich does not get here, since addScore handles it first. Whatever is neither Level nor
// Wins counts in points.
Txt unitOf(Ranking tab) {
    if (tab == Ranking::Level) return Txt::TopLevel;
    return tab == Ranking::Wins ? Txt::Wins : Txt::Points;
}

void addAmount(Node* cell, int amount, Pic icon, float y) {
    cell->add(rowText(std::to_string(amount), 25, anchor::kRight), {580, y});
    cell->add(ui::picture(icon, anchor::kRight), {650, y});
}

}  // namespace

RankTable* RankTable::create(Ranking tab) {
    auto* page = make<RankTable>();
    // The bar must exist before resetData, which writes the rank into ownRank_.
    page->createPlayerData();
    page->resetData(tab);
    return page;
}

const std::vector<InfoRank>& RankTable::rows() const {
    return GameManager::Instance()->ranking(tab_);
}

// The tab is set first because all the steps after it read rows() or tab_. Calling this again for
// the same tab is how newly received rows get shown.
void RankTable::resetData(Ranking tab) {
    tab_ = tab;
    createTable();
    updatePlayerData();
    rows().empty() ? showNoti() : hideNoti();
}

void RankTable::createTable() {
    // The old list goes first, so that a page that is reset repeatedly holds one list under this
    // tag.
    removeChildByTag(kListTag);
    add(make<TableView>(this, Size(680, 600)), {0, 120}, 0, kListTag);
}

void RankTable::createPlayerData() {
    Node* bar = add(ui::picture(Pic::OwnRankBar, anchor::kBottom), {340, 5});
    ownRank_ = ui::addCentred(bar, rowText("", 35, anchor::kCentre));
}

void RankTable::updatePlayerData() {
    const int rank = AppManager::getInstance()->player().ranks[static_cast<std::size_t>(tab_)];
    ownRank_->setText(Res::getString(Txt::YourRank) + ": " + std::to_string(rank));
    // Hides the whole bar, not just its text, while the ranking has no rows.
    ownRank_->parent()->setVisible(!rows().empty());
}

void RankTable::showNoti() {
    // Resetting an empty page again must not stack a second notice on the first.
    if (childByTag(kNoticeTag)) return;
    const ui::TextStyle style{.color = kInk, .align = Align::Centre, .lineWidth = 600};
    add(ui::label(Txt::NoRanking, 50, style), {340, 400}, 0, kNoticeTag);
}

void RankTable::hideNoti() {
    removeChildByTag(kNoticeTag);
}

void RankTable::createTableViewCell(TableViewCell* cell, int index) {
    // A page on its way off the screen is not told of a shorter list.
    if (index >= std::ssize(rows())) return;
    const InfoRank& row = rows()[index];
    // The place comes from the row's position in the list: index 0 is shown as 1.
    cell->add(rowText(std::to_string(index + 1), 30, anchor::kLeft), {40, 60});

    Sprite* avatar = cell->add(ui::picture(Pic::RankingAvatar, anchor::kLeft), {100, 60});
    if (row.typeLogin == kSocialAccount) {
        // The stock avatar is already in place, and the photo is loaded into that same sprite at
        // its present size. Other account types keep the stock picture.
        ImageLoader::loadImage(Util::getUrlFBIcon(row.userName), avatar, avatar->size(), TYPE_SCALE::Fill);
    }

    Label* name = cell->add(rowText(fitForRow(row.displayName), 20, anchor::kLeft), {220, 60});
    name->setLineWidth(220);
    // A long name without spaces can then still wrap within the 220 allowed.
    name->setBreaksAnywhere(true);
    addScore(cell, row);
    sections::addDivider(cell);
}

void RankTable::addScore(Node* cell, const InfoRank& row) const {
    // Wealth takes two lines, gold at 36 and gems at 84, each 24 from the row's middle at 60. The
    // other rankings have a single figure on that middle line.
    if (tab_ == Ranking::Rich) {
        addAmount(cell, row.coin, Pic::Gold, 36);
        addAmount(cell, row.crystal, Pic::Gem, 84);
        return;
    }
    cell->add(rowText(Res::getString(unitOf(tab_)) + " " + std::to_string(row.points), 25, anchor::kRight),
              {580, 60});
}
