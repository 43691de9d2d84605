// Advertising as the screens see it. Everything here is called on the engine thread, and calls
// back on it in a later frame, whichever thread the provider answers on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ad_provider.h"

namespace services {

// The provider until another is set has no advertisements, does not start and sends nothing.
// Null brings it back. The new provider is not started.
void setAdProvider(std::shared_ptr<AdProvider> provider);
// False when the provider could not start.
bool startAds();
// Whether the provider has started without error.
bool adsReady();
void configureAds(const AdConfiguration& configuration);

// A strip of advertising over the screen. It goes, with its pending callbacks, when destroyed.
class Banner {
public:
    using Completion = std::function<void(bool succeeded)>;

    Banner();
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;
    ~Banner();

    void initialize(std::string unit, BannerSize size, Completion done);
    void load(const AdQuery& query, Completion done);
    void setPosition(BannerPosition position) { position_ = position; }
    void show();
    void hide();

private:
    std::shared_ptr<AdProvider> provider_;
    std::shared_ptr<void> lifetime_;
    std::string unit_;
    BannerPosition position_ = BannerPosition::Top;
    bool showing_ = false;
};

class FullScreenContentListener {
public:
    virtual ~FullScreenContentListener() = default;
    virtual void OnAdClicked() {}
    virtual void OnAdDismissedFullScreenContent() {}
    virtual void OnAdFailedToShowFullScreenContent(const AdError&) {}
    virtual void OnAdImpression() {}
    virtual void OnAdShowedFullScreenContent() {}
};

// A full-screen advertisement, ready to load as soon as it is made. Once it is destroyed its
// listener hears nothing more.
class Interstitial {
public:
    enum class State { Empty, Loading, Loaded, Failed };

    Interstitial();
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;

    void setListener(std::shared_ptr<FullScreenContentListener> listener);
    void load(std::string unit, const AdQuery& query);
    State state() const { return state_; }
    void show();

private:
    void report(AdEvent event, const AdError& error);

    std::shared_ptr<AdProvider> provider_;
    std::shared_ptr<void> lifetime_;
    std::shared_ptr<FullScreenContentListener> listener_;
    std::string unit_;
    State state_ = State::Empty;
};

}  // namespace services
