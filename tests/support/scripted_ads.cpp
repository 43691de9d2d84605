/*
 * Plays the part of an advertising service: it reads the outcomes set in an AdScript and notes the
 * requests there. The provider answers on a temporary std::jthread, whose destructor joins, so a
 * callback runs on another thread yet has finished when the call returns. A caller must therefore
 * hold no lock that its callback takes.
 */
#include "support/scripted_ads.h"

#include <thread>
#include <utility>

#include "services/ads.h"

namespace support {

using services::AdEvent;

class ScriptedAds::Provider : public services::AdProvider {
public:
    Provider(ScriptedAds& script, bool starts) : script_(&script), starts_(starts) {}

    // A banner may outlive the test's script, and hides itself when it goes.
    void detach() { script_ = &unread_; }

    void report(AdEvent event) {
        if (observer_) std::jthread(observer_, event, services::AdError{"scripted"});
    }

private:
    static void answer(Outcome outcome, const Completion& done) {
        if (outcome != Outcome::NeverAnswers) std::jthread(done, outcome == Outcome::Succeeds);
    }

    bool start() override { return starts_; }

    void configure(const services::AdConfiguration& configuration) override {
        script_->configurations.push_back(configuration);
    }

    void load(const std::string& unit, const services::AdQuery&, Completion done) override {
        script_->unitsLoaded.push_back(unit);
        answer(script_->loading, done);
    }

    void prepareBanner(const std::string&, services::BannerSize size, Completion done) override {
        script_->bannersPrepared.push_back(size);
        answer(script_->bannerSetUp, done);
    }

    void showBanner(const std::string&, services::BannerPosition) override {
        script_->bannerShowing = true;
    }
    void hideBanner(const std::string&) override { script_->bannerShowing = false; }

    void showFullScreen(const std::string& unit, Observer observer) override {
        observer_ = std::move(observer);
        // The observer is stored first, since a refusal is reported to it too; a refused unit is
        // not recorded as shown.
        if (script_->failsToShow) return report(AdEvent::FailedToShow);
        script_->fullScreenUnitsShown.push_back(unit);
        script_->fullScreenShowing = true;
        report(AdEvent::Showed);
        report(AdEvent::Impression);
    }

    // Takes the place of the script after detach(), so that late calls have somewhere to write.
    AdScript unread_;
    AdScript* script_;
    bool starts_;
    Observer observer_;
};

ScriptedAds::ScriptedAds(bool starts) : provider_(std::make_shared<Provider>(*this, starts)) {
    services::setAdProvider(provider_);
    services::startAds();
}

ScriptedAds::~ScriptedAds() {
    // Other holders of the provider may still call it, so it must let go of this object before the
    // members are gone.
    provider_->detach();
    services::setAdProvider(nullptr);
}

void ScriptedAds::dismiss() {
    // The flag is cleared before the report, so a second call does nothing.
    if (std::exchange(fullScreenShowing, false)) provider_->report(AdEvent::Dismissed);
}

}  // namespace support
