/*
 * Shows the rankings as pages of one horizontal table, with a row of tabs that scrolls it. On
 * opening, the screen builds the pages and tabs, selects the first ranking and sends one request
 * per ranking. Each reply is parsed into GameManager, and then the matching page is refreshed and
 * reads its rows from there. The numeric value of Ranking ties everything together: it is the page
 * index, the tab index and the index of the request path.
 */
#include "Screen/RankScreen.h"

#include "Base/AppManager.h"
#include "Base/Progress.h"
#include "Base/Sound.h"
#include "Base/StringUtil.h"
#include "Base/Ui.h"
#include "FBHelper/DataLoader.h"
#include "FBHelper/ServiceSettings.h"
#include "Model/GameManager.h"
#include "ParserData/ParserJson.h"
#include "ParserData/Res.h"
#include "Screen/RankTable.h"

using namespace engine;

namespace {

constexpr Size kPageSize{680, 720};
constexpr Vec2 kPageTop{360, 768};
constexpr int kPageTag = 1;

constexpr Rect kTabPicture{0, 0, 150, 65};
constexpr Color kTabText{252, 245, 226};
constexpr Color kSelectedTabText{128, 144, 160};

// In the order of Ranking, because checkData uses one index for both the path and the ranking its
// reply is stored under.
constexpr std::array<const char*, kRankingCount> kPaths{"/zoretservice/rankrich", "/zoretservice/ranklevel",
                                                        "/zoretservice/rankwin", "/zoretservice/rankevent"};

}  // namespace

void RankScreen::onCreateLayer(BaseLayer* layer) {
    layer->add(ui::picture(Pic::ListBackground), kScreenCentre);
    Node* panel =
        ui::addPanel(layer, {720, 960}, Txt::RankingsTitle, {}, {.titleColor = {254, 223, 96}}).frame;
    addHeader(HeaderForm::rankings());
    createTable(panel);
    // Pages and tabs must both exist before selectTab, which scrolls the one and repaints the
    // other.
    createTabRank(panel);
    // Set beforehand so that selectTab sees no change and opening the screen makes no click.
    tab_ = Ranking::Rich;
    selectTab(tab_);
    checkData();
}

void RankScreen::createTable(Node* panel) {
    panel->add(ui::innerPanel(kPageSize), kPageTop);
    pages_ = panel->add(ui::anchored(make<TableView>(this, kPageSize), anchor::kTop), kPageTop);
    pages_->setPlacedByAnchor(true);
    pages_->setDirection(ScrollView::Direction::Horizontal);
    // With dragging off, the page on view changes only through selectTab, so it cannot drift from
    // the highlighted tab.
    pages_->setDraggable(false);
}

Size RankScreen::cellSizeForTable(TableView* /*table*/) {
    return kPageSize;
}

void RankScreen::createTableViewCell(TableViewCell* cell, int index) {
    cell->addChild(RankTable::create(static_cast<Ranking>(index)), 0, kPageTag);
}

// Keeps the RankTable already in the cell and points it at another ranking. This relies on
// createTableViewCell having added it under kPageTag.
void RankScreen::reUseCell(TableViewCell* cell, int index) {
    cell->childByTag<RankTable>(kPageTag)->resetData(static_cast<Ranking>(index));
}

void RankScreen::createTabRank(Node* panel) {
    // Left edges 171 apart. With four rankings a tab is 680 / 4 = 170 wide, which leaves a gap of
    // 1 between neighbours.
    constexpr std::array<float, kRankingCount> kTabX{18, 189, 360, 531};
    Menu* menu = ui::addMenu(panel);
    for (int i = 0; i < kRankingCount; ++i) {
        const auto tab = static_cast<Ranking>(i);
        Node* face = ui::nineSlice(Pic::RankingTab, kTabPicture, {kPageSize.width / kRankingCount, 90});
        ui::addCentred(face, ui::label("Top " + Res::getString(rankingTxt(tab)), 25), {}, 0, ui::kCaptionTag);
        auto* button = MenuItemLabelEx::create(face, [this, tab] { selectTab(tab); });
        tabs_[i] = menu->add(ui::anchored(button, anchor::kBottomLeft), {kTabX[i], 778});
    }
}

void RankScreen::selectTab(Ranking tab) {
    // Stores the new tab and compares the old one in a single step, so tapping the tab already
    // shown is silent. The repaint and the scroll below run either way.
    if (std::exchange(tab_, tab) != tab) playSoundEffect(Sfx::Click);
    for (int i = 0; i < kRankingCount; ++i) {
        const bool selected = static_cast<Ranking>(i) == tab;
        auto* face = tabs_[i]->content<NineSlice>();
        face->setFrame(
            MySprite::createSpriteFrame(selected ? Pic::RankingTabSelected : Pic::RankingTab, kTabPicture));
        face->childByTag<Label>(ui::kCaptionTag)->setTextColor(selected ? kSelectedTabText : kTabText);
    }
    // The content moves left by one page width per tab: index 2 gives an offset of -680 * 2 =
    // -1360.
    pages_->scrollTo({-kPageSize.width * static_cast<float>(tab), 0});
}

void RankScreen::checkData() {
    const std::string query =
        "?username=" + StringUtil::urlencode(AppManager::getInstance()->player().userName);
    for (int i = 0; i < kRankingCount; ++i) {
        loadData(serviceSettings().httpUrl(kPaths[i] + query), static_cast<Ranking>(i));
    }
}

void RankScreen::loadData(const std::string& url, Ranking tab) {
    Progress::show(true, true);
    // The reply may come after the screen has been closed, so the callback holds a weak reference
    // and checks it.
    DataLoader::loadData(url, {}, Progress::hide, [screen = Weak<RankScreen>(this), tab](const char* reply) {
        // Done before the screen is checked, so that the spinner goes away even if the screen
        // already has.
        Progress::hide();
        if (screen && screen->isLive()) screen->onRankDataLoaded(reply, tab);
    });
}

void RankScreen::onRankDataLoaded(const char* reply, Ranking tab) {
    // Stored first, because the page refreshed on the next line reads its rows from GameManager,
    // not from the reply.
    GameManager::Instance()->takeRanking(tab, ParserJson::parseRank(reply));
    pages_->updateCellAtIndex(static_cast<int>(tab));
}
