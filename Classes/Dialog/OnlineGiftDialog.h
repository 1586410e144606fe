#pragma once

#include "Dialog/GiftDialog.h"

/// The reward for every five minutes of play. The countdown is `GameManager`'s; the popup only shows it.
class OnlineGiftDialog : public GiftDialog {
public:
    static OnlineGiftDialog* create();

    void onUpdate(float dt);
    int numberOfCellsInTableView(engine::TableView* table) override;

protected:
    int currentStep() const override;
    bool isReady() const override;
    void claim() override;
    void fill(GiftRow* row, int index, bool recycled) override;

private:
    /// Set until the current row has been drawn as ready.
    bool refreshAtZero_ = true;
};
