// The banner advertisement across the top of the table and of the replay viewer. It goes when its
// owner does.
#pragma once

#include <optional>

#include "engine/stage.h"
#include "services/ads.h"

class BannerAd {
public:
    // The room in pixels that the table leaves for a banner.
    static int CalculateBannerHeight(const engine::Display& display);

    // Loads a banner and shows it when it has come. Nothing happens while advertising has not
    // started, and a failure is not retried.
    void firebaseAdMobInit(int nonpersonalized);
    // Without effect before the banner is set up.
    void adShow();
    void adHide();

private:
    void onAdViewInitializeCompletionCallback(bool succeeded, int nonpersonalized);
    void onAdViewLoadAdCompletionCallback(bool succeeded);

    std::optional<services::Banner> adView_;
};
