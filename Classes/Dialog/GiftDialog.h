#pragma once

#include "Base/BaseDialog.h"
#include "Base/RowSource.h"
#include "Dialog/GiftRow.h"
#include "ParserData/ResIds.h"

namespace engine {
class MenuItem;
}

/// What the daily and the online gift share: a list of steps, five in view, over a claim button.
class GiftDialog : public BaseDialog, public RowSource<GiftRow> {
public:
    void back() { dismiss(); }
    /// Takes the current step's gift, if it is ready. The popup stays open.
    void getGift();

    engine::Size cellSizeForTable(engine::TableView* table) override;

protected:
    static constexpr int kRowsInView = 5;
    static constexpr float kRecycledSpacing = 90;

    /// `captionSize` is that of each row's caption.
    void init(Txt title, float captionSize);
    engine::TableView* table() const { return table_; }
    /// Lights the claim button or greys it, as `isReady` says.
    void updateClaimButton();
    /// Brings that step to the top, or as near as the end of the list allows.
    void scrollToStep(int step);
    /// Flies a reward to the header, unless there is none of it.
    static void flyReward(int amount, Currency kind, Pic picture);

    virtual int currentStep() const = 0;
    virtual bool isReady() const = 0;
    /// Grants the current step and redraws the list.
    virtual void claim() = 0;
    /// Shows that step's rewards and state in a row, new or `recycled` from another step.
    virtual void fill(GiftRow* row, int index, bool recycled) = 0;

    void createTableViewCell(GiftRow* row, int index) override;
    void reUseCell(GiftRow* row, int index) override;

private:
    void createTable(engine::Node* panel);

    engine::TableView* table_ = nullptr;
    engine::MenuItem* claimButton_ = nullptr;
    float captionSize_ = 0;
};
