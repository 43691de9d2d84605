// Nodes, their timers and animations, and the stack of scenes.
#include "base/engine_thread.h"
#include "engine/button.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using support::IsAt;
using testing::ElementsAre;
using SceneGraph = support::ScreenTest;

// Asks for updates in its constructor, before it has a parent, and counts those it gets.
struct Ticking : Layer {
    Ticking() { startUpdates(); }
    void update(float) override { ++frames; }
    int frames = 0;
};

TEST_F(SceneGraph, PlacementFollowsAnchorScaleRotationAndParents) {
    const auto plate = place<ColorRect>({1000, 500}, Size{200, 100}, kRed);
    plate->setScale(2);
    // Scaled to 400 by 200 and turned counterclockwise, the plate is 200 by 400 around (1000,
    // 500). Its corner, (200, -100) from the centre after scaling, turns to (100, 200), which is
    // (1100, 700) on the screen.
    plate->setRotation(-90);
    const auto corner = plate->add<Node>();
    corner->setPosition({200, 0});

    EXPECT_THAT(plate->boundingBox().origin, IsAt(900, 300));
    EXPECT_THAT(plate->boundingBox().size.at(1, 1), IsAt(200, 400));
    EXPECT_THAT(corner->screenBox().origin, IsAt(1100, 700));
    EXPECT_TRUE(plate->containsScreenPoint({1099, 699}));
    // Inside the plate as it lay before the turn, so this fails if the rotation is left out.
    EXPECT_FALSE(plate->containsScreenPoint({1101, 500}));
}

TEST_F(SceneGraph, DrawsByGlobalZThenLocalZThenAge) {
    const auto add = [](Node& parent, const char* name, int localZ) {
        auto label = std::make_shared<Label>(name, 10);
        parent.addChild(label, localZ);
        return label;
    };
    const auto top = add(*scene, "top", 5);
    const auto older = add(*scene, "older", 0);
    add(*scene, "younger", 0);
    // Local z orders siblings only: 9 does not lift the child over "younger", which is its
    // parent's sibling.
    add(*older, "child", 9);
    add(*older, "child behind", -1);
    // Global z comes before the tree, so this is drawn first although its parent is drawn last.
    add(*top, "sunk", 0)->setGlobalZ(-1);
    add(*add(*scene, "hidden", 0), "hidden's child", 0)->parent()->setVisible(false);

    EXPECT_THAT(driver.texts(),
                ElementsAre("sunk", "child behind", "older", "child", "younger", "top"));
}

TEST_F(SceneGraph, AddingANodeElsewhereMovesIt) {
    const auto first = scene->add<Node>();
    const auto second = scene->add<Node>();
    const auto tile = first->add<Node>();
    second->addChild(tile);
    second->addChild(nullptr);

    EXPECT_TRUE(first->children().empty());
    EXPECT_THAT(second->children(), ElementsAre(tile));
}

TEST_F(SceneGraph, ARepeatingTimerNeitherDriftsNorLosesALongFrame) {
    std::vector<float> ticks;
    scene->schedule("clock", 1, [&](float seconds) { ticks.push_back(seconds); });
    driver.advance(1 - driver.kFrame);
    EXPECT_THAT(ticks, ElementsAre());
    driver.step();
    // After the tick at 1, these 2.5 seconds hold two more: one call with 2, and the half left
    // over makes the next tick due after another 0.5.
    driver.step(2.5f);
    driver.advance(0.5f);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 1));
}

TEST_F(SceneGraph, TimersAreReplacedAndCancelledByKeyEvenFromATimer) {
    std::string log;
    scene->scheduleOnce("a", 1, [&] { log += "replaced "; });
    scene->scheduleOnce("a", 1, [&] {
        log += "first ";
        // "b" is due in this same frame and must still not run.
        scene->unschedule("b");
        // Takes the key of the timer that is running, so ending that one must not take the new one
        // with it.
        scene->scheduleOnce("a", 1, [&] { log += "again"; });
    });
    scene->scheduleOnce("b", 1, [&] { log += "cancelled "; });
    driver.advance(5);

    EXPECT_EQ(log, "first again");
    EXPECT_FALSE(scene->isScheduled("a"));
}

TEST_F(SceneGraph, AnAnimationRunsItsStepsOnTimeWhateverTheFrames) {
    int calls = 0;
    const auto banner = scene->add<Node>();
    banner->setScale(2);
    banner->run(Animation()
                    .scaleBy(0.5f, 0.4f)
                    .call([&] { ++calls; })
                    .wait(0.2f)
                    .fadeOut(0.4f)
                    .removeNode());

    driver.step(0.2f);
    EXPECT_FLOAT_EQ(banner->scale(), 1.5f);
    EXPECT_EQ(calls, 0);
    // 0.8 seconds in all: the scaling ended at 0.4 and the wait at 0.6, so the fade is 0.2 into
    // its 0.4 and about half of 255 is left.
    driver.step(0.6f);
    EXPECT_EQ(banner->scale(), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(banner->opacity(), 127, 1);
    driver.step(0.2f);
    EXPECT_EQ(banner->parent(), nullptr);
}

TEST_F(SceneGraph, BlinksUntilStopped) {
    const auto tile = scene->add<Node>();
    tile->run(Animation().blink(3, 1).repeatForever());
    int blinks = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const bool wasVisible = tile->isVisible();
        driver.step();
        // Counts returns from hidden to visible: two rounds of three.
        blinks += !wasVisible && tile->isVisible();
    }
    EXPECT_EQ(blinks, 6);
    tile->stopAnimations();
    EXPECT_FALSE(tile->isAnimating());
}

TEST_F(SceneGraph, APanelSurvivesBeingRemovedByItsOwnButtonUntilTheFrameEnds) {
    const std::weak_ptr<Node> panel = scene->add<Layer>();
    bool aliveAfterRemoval = false;
    const auto face = [] { return std::make_shared<ColorRect>(Size{100, 100}, kRed); };
    panel.lock()->add<Button>(face(), face(), [&] {
        // Drops the parent of the button whose handler is running. The engine has to hold both
        // until the frame ends, or the captures used in the next line would be gone.
        scene->removeAllChildren();
        aliveAfterRemoval = !panel.expired();
    });
    driver.tap(Point{10, 10});

    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(panel.expired());
}

TEST_F(SceneGraph, ARemovedNodeDoesNothingMoreNotEvenInTheSameFrame) {
    const auto node = scene->add<Ticking>();
    // The removal comes before the node's first update. It ends the rest of the animation, and
    // also the child's timer, which is due at once.
    node->run(Animation().removeNode().call([] { FAIL(); }));
    node->add<Node>()->scheduleOnce("late", 0, [] { FAIL(); });
    driver.advance(1);
    EXPECT_EQ(node->frames, 0);
}

TEST_F(SceneGraph, ACoveredSceneStandsStillUntilItIsUncovered) {
    int events = 0;
    const auto ticking = scene->add<Ticking>();
    scene->scheduleOnce("timer", 1, [&] { ++events; });
    scene->run(Animation().wait(1).call([&] { ++events; }));
    scene->onBackKey([&] { ++events; });

    stage().pushScene(std::make_shared<Scene>());
    EXPECT_EQ(stage().runningScene(), scene);
    driver.advance(5);
    driver.pressBack();
    // The push takes effect during a step, and that step still gives the old scene one update.
    EXPECT_EQ(ticking->frames, 1);
    EXPECT_EQ(events, 0);

    stage().popScene();
    // One pop more than there are scenes on top: the last scene stays.
    stage().popScene();
    driver.step();
    driver.advance(1);
    EXPECT_EQ(stage().runningScene(), scene);
    EXPECT_EQ(events, 2);
}

TEST_F(SceneGraph, ReplacingFreesEverySceneAndOverrulesAPush) {
    // The scene owns the timer and the timer owns the scene, so it can be freed only if its timers
    // are cleared when it leaves the stack.
    scene->schedule("holds its own scene", 1, [held = scene](float) {});
    const std::weak_ptr<Scene> table = std::exchange(scene, nullptr);
    stage().pushScene(std::make_shared<Scene>());
    driver.step();

    const auto menu = std::make_shared<Scene>();
    base::runOnEngineThread([&] { stage().replaceScene(menu); });
    // Comes after the replacement in the same frame and is dropped: one scene is left.
    base::runOnEngineThread([] { stage().pushScene(std::make_shared<Scene>()); });
    driver.step();

    EXPECT_EQ(stage().runningScene(), menu);
    EXPECT_EQ(stage().sceneCount(), 1u);
    EXPECT_TRUE(table.expired());
}

}  // namespace
}  // namespace engine
