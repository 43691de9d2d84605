// The full-screen advertisement that may stand between closing a result screen and leaving it.
#pragma once

#include <functional>
#include <optional>

#include "services/ads.h"

// It is destroyed with its screen and takes its listener along, so a late dismissal is not heard.
class ClosingAd {
public:
    // `leave` is called once: when the advertisement is dismissed, or when there is none to show.
    // `attemptLoadAdCounter` counts the frames that all screens of one kind have spent waiting.
    ClosingAd(int& attemptLoadAdCounter, std::function<void()> leave);
    ClosingAd(const ClosingAd&) = delete;
    ClosingAd& operator=(const ClosingAd&) = delete;

    // Starts loading, unless advertising has not started.
    void firebaseAdMobInit(const char* unit, int nonpersonalized);

    // The user wants to go on. Without effect while the advertisement shows or after leaving.
    void requestClose();
    // The poll of every frame. An advertisement that is not `due` is not shown.
    void firebaseInterstitialLoad(bool due = true);
    // Leaves without an advertisement.
    void leave();

private:
    class LoggingFullScreenContentListener;
    enum class Phase { Open, CloseRequested, Showing, Left };

    int& attemptLoadAdCounter_;
    std::function<void()> leave_;
    Phase phase_ = Phase::Open;
    bool failedToShow_ = false;
    std::optional<services::Interstitial> interstitialAd_;
};
