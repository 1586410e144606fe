/*
 * Passes currency updates to the header while one exists, and in banner screens shows the advert
 * banner for the life of the layer.
 */
#include "Screen/HeaderScreen.h"

#include "FBHelper/AdvHelper.h"

using namespace engine;

void HeaderScreen::onDesTroyLayer() {
    BaseScreen::onDesTroyLayer();
    // The header goes with its layer; the null checks below depend on this reset.
    header_ = nullptr;
}

void HeaderScreen::updateUI(Currency /*kind*/, Vec2 /*start*/) {
    if (header_) header_->refresh();
}

void HeaderScreen::sweepHeader(Currency kind, Pic picture) const {
    if (header_) header_->sweep(kind, picture);
}

void BannerScreen::onLayerCreated() {
    HeaderScreen::onLayerCreated();
    AdvHelper::showBanner();
}

void BannerScreen::onDesTroyLayer() {
    HeaderScreen::onDesTroyLayer();
    AdvHelper::hideBanner();
}
