// An advertising provider that a test directs. It is installed and started for as long as it lives.
// Like a real one it answers from another thread, so the screens hear of it in their next frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/ad_provider.h"

namespace support {

struct AdScript {
    enum class Outcome { Succeeds, Fails, NeverAnswers };

    // What is to happen.
    Outcome bannerSetUp = Outcome::Succeeds;
    Outcome loading = Outcome::Succeeds;
    bool failsToShow = false;

    // What has happened.
    std::vector<services::AdConfiguration> configurations;
    std::vector<services::BannerSize> bannersPrepared;
    std::vector<std::string> unitsLoaded;
    std::vector<std::string> fullScreenUnitsShown;
    bool bannerShowing = false;
    bool fullScreenShowing = false;
};

class ScriptedAds : public AdScript {
public:
    explicit ScriptedAds(bool starts = true);
    ~ScriptedAds();

    // Closes the full-screen advertisement on show.
    void dismiss();

private:
    class Provider;
    std::shared_ptr<Provider> provider_;
};

}  // namespace support
