#include "services/ads.h"

#include <utility>

#include "base/engine_thread.h"

namespace services {
namespace {

// The desktop's provider.
class NoAds : public AdProvider {
    bool start() override { return false; }
    void configure(const AdConfiguration&) override {}
    void load(const std::string&, const AdQuery&, Completion done) override { done(false); }
    void prepareBanner(const std::string&, BannerSize, Completion done) override { done(false); }
    void showBanner(const std::string&, BannerPosition) override {}
    void hideBanner(const std::string&) override {}
    void showFullScreen(const std::string&, Observer observer) override {
        observer(AdEvent::FailedToShow, {"there is no advertisement"});
    }
};

struct Service {
    std::shared_ptr<AdProvider> provider = std::make_shared<NoAds>();
    bool ready = false;
};

Service& service() {
    static Service instance;
    return instance;
}

// A callback for any thread, which runs `function` on the engine thread if `lifetime` lasts.
template <class Function>
auto onEngineThread(const std::weak_ptr<void>& lifetime, Function function) {
    return [=](auto... arguments) {
        base::runOnEngineThread([=] {
            if (!lifetime.expired()) function(arguments...);
        });
    };
}

}  // namespace

void setAdProvider(std::shared_ptr<AdProvider> provider) {
    service() = provider ? Service{std::move(provider)} : Service{};
}

bool startAds() {
    return service().ready = service().provider->start();
}

bool adsReady() {
    return service().ready;
}

void configureAds(const AdConfiguration& configuration) {
    service().provider->configure(configuration);
}

Banner::Banner() : provider_(service().provider), lifetime_(std::make_shared<char>()) {}

Banner::~Banner() {
    hide();
}

void Banner::initialize(std::string unit, BannerSize size, Completion done) {
    unit_ = std::move(unit);
    provider_->prepareBanner(unit_, size, onEngineThread(lifetime_, std::move(done)));
}

void Banner::load(const AdQuery& query, Completion done) {
    provider_->load(unit_, query, onEngineThread(lifetime_, std::move(done)));
}

void Banner::show() {
    showing_ = true;
    provider_->showBanner(unit_, position_);
}

void Banner::hide() {
    if (std::exchange(showing_, false)) provider_->hideBanner(unit_);
}

Interstitial::Interstitial() : provider_(service().provider), lifetime_(std::make_shared<char>()) {}

void Interstitial::setListener(std::shared_ptr<FullScreenContentListener> listener) {
    listener_ = std::move(listener);
}

void Interstitial::load(std::string unit, const AdQuery& query) {
    unit_ = std::move(unit);
    state_ = State::Loading;
    provider_->load(unit_, query, onEngineThread(lifetime_, [this](bool succeeded) {
                        state_ = succeeded ? State::Loaded : State::Failed;
                    }));
}

void Interstitial::show() {
    provider_->showFullScreen(
        unit_, onEngineThread(lifetime_, std::bind_front(&Interstitial::report, this)));
}

void Interstitial::report(AdEvent event, const AdError& error) {
    const auto listener = listener_;  // it may destroy this advertisement
    if (!listener) return;
    switch (event) {
        case AdEvent::Showed:
            return listener->OnAdShowedFullScreenContent();
        case AdEvent::FailedToShow:
            return listener->OnAdFailedToShowFullScreenContent(error);
        case AdEvent::Impression:
            return listener->OnAdImpression();
        case AdEvent::Clicked:
            return listener->OnAdClicked();
        case AdEvent::Dismissed:
            return listener->OnAdDismissedFullScreenContent();
    }
}

}  // namespace services
