#pragma once

#include "Dialog/GiftDialog.h"

/// The reward for coming back each day, as a week of rows.
class DailyGiftDialog : public GiftDialog {
public:
    static DailyGiftDialog* create();

    int numberOfCellsInTableView(engine::TableView* table) override;

protected:
    int currentStep() const override;
    bool isReady() const override;
    void claim() override;
    void fill(GiftRow* row, int index, bool recycled) override;
};
