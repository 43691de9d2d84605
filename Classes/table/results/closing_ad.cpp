/*
 * Decides, polled once a frame, whether a closing screen first shows an advertisement. A request
 * moves the phase from Open to CloseRequested; the poll then shows the advertisement or leaves,
 * and a dismissal leaves too. In the other phases the poll does nothing.
 */
#include "table/results/closing_ad.h"

#include <utility>

#include "table/kit/ad_request.h"

namespace {

// About a second, after which nobody is kept waiting for an advertisement again.
constexpr int kMaxAttempts = 60;

}  // namespace

class ClosingAd::LoggingFullScreenContentListener : public services::FullScreenContentListener {
public:
    explicit LoggingFullScreenContentListener(ClosingAd& owner) : owner_(owner) {}

    void OnAdDismissedFullScreenContent() override { owner_.leave(); }

    // The screen stays, and its next close does without the advertisement.
    void OnAdFailedToShowFullScreenContent(const services::AdError&) override {
        owner_.failedToShow_ = true;
        // The check keeps a late failure from reopening a screen that has already left.
        if (owner_.phase_ == Phase::Showing) owner_.phase_ = Phase::Open;
    }

private:
    ClosingAd& owner_;
};

ClosingAd::ClosingAd(int& attemptLoadAdCounter, std::function<void()> leave)
    : attemptLoadAdCounter_(attemptLoadAdCounter), leave_(std::move(leave)) {}

void ClosingAd::firebaseAdMobInit(const char* unit, int nonpersonalized) {
    if (!services::adsReady()) return;
    interstitialAd_.emplace();
    interstitialAd_->setListener(std::make_shared<LoggingFullScreenContentListener>(*this));
    interstitialAd_->load(unit, AdRequest::getInstance(nonpersonalized));
}

void ClosingAd::requestClose() {
    if (phase_ == Phase::Open) phase_ = Phase::CloseRequested;
}

void ClosingAd::firebaseInterstitialLoad(bool due) {
    if (phase_ != Phase::CloseRequested) return;
    // Nothing here resets the counter: with a limit of 60, the 61st waiting poll leaves, and so
    // does the first one of later screens unless their advertisement is due and loaded.
    ++attemptLoadAdCounter_;
    const bool hopeless = !interstitialAd_ || failedToShow_;
    if (!hopeless && due && interstitialAd_->state() == services::Interstitial::State::Loaded) {
        // Set before show(), so that a listener called from within it finds the right phase.
        phase_ = Phase::Showing;
        interstitialAd_->show();
    } else if (hopeless || attemptLoadAdCounter_ > kMaxAttempts) {
        leave();
    }
}

void ClosingAd::leave() {
    // The phase becomes Left before the callback runs, so a nested or repeated call does nothing.
    if (std::exchange(phase_, Phase::Left) != Phase::Left) leave_();
}
