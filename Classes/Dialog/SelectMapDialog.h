#pragma once

#include <functional>
#include <vector>

#include "Base/BaseDialog.h"
#include "ParserData/Records.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

/// A level's briefing: its rewards, its three-star targets and the items that go into the battle.
/// It changes nothing itself; paying the mana and starting the battle are the opener's business.
class SelectMapDialog : public BaseDialog {
public:
    /// The popup closes after `onPlay`, whether or not that started a battle. `onVideo` is only kept.
    static SelectMapDialog* create(int level, Callback onPlay, Callback onVideo = {});
    SelectMapDialog(int level, Callback onPlay, Callback onVideo);

    int level() const { return level_; }

    void back() { dismiss(); }
    void play();
    void handleItem(BattleItem item);
    /// Shows the item's count as it is now.
    void updateBtn(BattleItem item);

    /// The level's story. Like the other sections it hangs from `top` and answers its height; the briefing
    /// has no room for it at present.
    float createDes(engine::Vec2 top);

private:
    void init();
    float createListReward(engine::Vec2 top);
    float createMission(const std::vector<Item4Play>& targets, const std::string& title, engine::Vec2 top,
                        bool twoRows);
    float createSupport(engine::Vec2 top);
    void createItemSupport(engine::Menu* menu, BattleItem item);
    static engine::Node* getMissionNode(int amount, RewardKind kind, int id);

    Callback onPlay_;
    Callback onVideo_;
    engine::Node* panel_ = nullptr;
    int level_;
    const LevelMap* map_;
    /// By item.
    std::vector<engine::Label*> itemCounts_;
};
