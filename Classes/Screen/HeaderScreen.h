#pragma once

#include "Base/BaseScreen.h"
#include "Screen/CurrencyHeader.h"

/// A screen under the currency header, which it keeps up to date.
class HeaderScreen : public BaseScreen {
public:
    void onDesTroyLayer() override;
    /// Rewrites the amounts, and flies nothing in.
    void updateUI(Currency kind, engine::Vec2 start) override;

protected:
    /// For `onCreateLayer`.
    void addHeader(const HeaderForm& form) { header_ = CurrencyHeader::addTo(this, form); }
    /// Null without a layer.
    CurrencyHeader* header() const { return header_; }
    /// Sweeps a burst across that currency's panel, if there is a layer to show it on.
    void sweepHeader(Currency kind, Pic picture) const;

private:
    CurrencyHeader* header_ = nullptr;
};

/// One that also shows the banner ad for as long as it has a layer.
class BannerScreen : public HeaderScreen {
public:
    void onLayerCreated() override;
    void onDesTroyLayer() override;
};
