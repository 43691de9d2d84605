/*
 * Brings up one banner through a chain of callbacks: initialize, load, then position and show. A
 * failure at either of the first two steps ends the chain.
 */
#include "table/banner_ad.h"

#include "table/kit/ad_request.h"

int BannerAd::CalculateBannerHeight(const engine::Display& display) {
    // At 320 dpi the density is 2, so a display 1280 pixels high lies between the limits 800 and
    // 1440 and gets 100.
    const int density = display.dpi / 160;
    const int height = static_cast<int>(display.pixels.height);
    if (height <= 400 * density) return 32 * density;
    if (height <= 720 * density) return 50 * density;
    return 180 * density;
}

void BannerAd::firebaseAdMobInit(int nonpersonalized) {
    if (!services::adsReady()) return;
    // The banner must exist before initialize, as the callbacks reach it through adView_. A second
    // call replaces the earlier banner.
    adView_.emplace().initialize(ad_units::kBanner, {.width = 640, .maxHeight = 32},
                                 [this, nonpersonalized](bool succeeded) {
                                     onAdViewInitializeCompletionCallback(succeeded,
                                                                          nonpersonalized);
                                 });
}

void BannerAd::onAdViewInitializeCompletionCallback(bool succeeded, int nonpersonalized) {
    if (!succeeded) return;
    adView_->load(AdRequest::getInstance(nonpersonalized),
                  [this](bool loaded) { onAdViewLoadAdCompletionCallback(loaded); });
}

void BannerAd::onAdViewLoadAdCompletionCallback(bool succeeded) {
    if (!succeeded) return;
    adView_->setPosition(services::BannerPosition::Top);
    adView_->show();
}

void BannerAd::adShow() {
    if (adView_) adView_->show();
}

void BannerAd::adHide() {
    if (adView_) adView_->hide();
}
