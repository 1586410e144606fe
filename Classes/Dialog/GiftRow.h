#pragma once

#include <string>
#include <vector>

#include "engine/ui/TableView.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine

/// One step of a gift list: a caption, up to three rewards and a check mark.
class GiftRow : public engine::TableViewCell {
public:
    /// `Waiting` is the current step while it cannot be taken yet; `Current` blinks.
    enum class State { Taken, Waiting, Current, Coming };

    static constexpr float kHeight = 115;

    /// For a new row, before anything else.
    void build(float captionSize);

    const std::string& caption() const;
    void setCaption(const std::string& text);
    /// Replaces the rewards with `cells`, `spacing` apart.
    void setRewards(const std::vector<engine::Node*>& cells, float spacing);
    State state() const { return state_; }
    void setState(State state, float height = kHeight);

private:
    void runEffectCell();

    State state_ = State::Coming;
    engine::NineSlice* background_ = nullptr;
    engine::Label* caption_ = nullptr;
    engine::Node* rewards_ = nullptr;
    engine::Node* check_ = nullptr;
};
