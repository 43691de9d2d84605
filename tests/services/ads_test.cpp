/*
 * Checks that what an ad reports reaches its listener on the engine thread, and only once the
 * queue of posted functions is run. Each test makes its calls, then runPostedFunctions(), and
 * compares the one string in which the Listener has gathered its events, so a missing, doubled or
 * misplaced event shows at once.
 */
#include "services/ads.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/engine_thread.h"
#include "support/scripted_ads.h"

namespace services {
namespace {

using base::runPostedFunctions;
using support::ScriptedAds;

struct Listener : FullScreenContentListener {
    void OnAdShowedFullScreenContent() override { note("showed "); }
    void OnAdFailedToShowFullScreenContent(const AdError&) override { note("failed "); }
    void OnAdDismissedFullScreenContent() override { note("dismissed "); }

    void note(const char* event) {
        // The id is taken where the listener is made, in the test's own thread, so a callback made
        // directly from another thread fails here.
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        heard += event;
    }

    std::thread::id engineThread = std::this_thread::get_id();
    std::string heard;
};

TEST(Ads, TheDesktopNeverHasOne) {
    EXPECT_FALSE(startAds());
    EXPECT_FALSE(adsReady());
    const auto listener = std::make_shared<Listener>();
    Interstitial ad;
    ad.setListener(listener);
    ad.load("unit", {});
    ad.show();
    runPostedFunctions();
    EXPECT_EQ(ad.state(), Interstitial::State::Failed);
    EXPECT_EQ(listener->heard, "failed ");
}

TEST(Ads, AnswersFromAnotherThreadArriveOnTheEngineThread) {
    ScriptedAds ads;
    EXPECT_TRUE(adsReady());
    const auto listener = std::make_shared<Listener>();
    Interstitial ad;
    ad.setListener(listener);
    ad.load("unit", {});
    // Still Loading whatever the other thread has done by now, since its answer counts only once
    // the queue is run.
    EXPECT_EQ(ad.state(), Interstitial::State::Loading);
    runPostedFunctions();
    EXPECT_EQ(ad.state(), Interstitial::State::Loaded);

    ad.show();
    ads.dismiss();
    runPostedFunctions();
    EXPECT_EQ(listener->heard, "showed dismissed ");
}

TEST(Ads, WhatIsDestroyedLeavesTheScreenAndHearsNoMore) {
    ScriptedAds ads;
    const auto listener = std::make_shared<Listener>();
    {
        Interstitial ad;
        ad.setListener(listener);
        ad.load("unit", {});
        ad.show();
        Banner banner;
        banner.initialize("unit", {640, 32}, [](bool) { FAIL(); });
        banner.show();
        EXPECT_TRUE(ads.bannerShowing);
    }
    // The queue was not run inside the block, so answers may still be waiting for objects that are
    // gone. They must reach neither the listener nor the banner's FAIL().
    runPostedFunctions();
    EXPECT_FALSE(ads.bannerShowing);
    EXPECT_EQ(listener->heard, "");
}

}  // namespace
}  // namespace services
