// Who hears a touch, and the widgets that act on one.
#include <fmt/core.h>

#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/list_view.h"
#include "engine/slider.h"
#include "support/environment.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Key = TextEvent::Kind;

// The listeners and widgets write to one log while the driver plays fingers, keys and frames, so a
// test compares a list of gestures with the log it leaves. Points count from the bottom left, y
// going up.
class Input : public support::ScreenTest {
protected:
    // The text is joined once, when the listener is made, and each handler keeps its own copy. All
    // four answer true, so listeners differ only in name and in whether they swallow.
    void listen(Node& node, std::string name, bool swallows = false) {
        const auto note = [this, name](const char* event) {
            return [this, line = name + event](const Touch&) {
                log.push_back(line);
                return true;
            };
        };
        node.setTouchListener(
            {note(" down"), note(" move"), note(" up"), note(" cancel"), swallows});
    }

    std::shared_ptr<Button> addButton(Point position) {
        return place<Button>(position, std::make_shared<Label>("normal", 50),
                             std::make_shared<Label>("pressed", 50),
                             [this] { log.push_back("click"); });
    }

    // The view covers x from 100 to 600 and y from 100 to 400, which is three rows, with row 0 at
    // the top. Each label is the index of its row, so the texts on screen show how far the list
    // has scrolled.
    std::shared_ptr<ListView> addList(std::size_t rows) {
        auto list =
            place<ListView>({100, 100}, Size{500, 300}, 100, [](std::size_t index, Node& row) {
                row.add<Label>(std::to_string(index), 40)->setPosition(row.size().center());
            });
        list->onRowTapped(
            [this](std::size_t index, Node&, Point) { log.push_back(std::to_string(index)); });
        list->reload(rows);
        return list;
    }

    std::vector<std::string> log;
};

TEST_F(Input, TouchesGoFromTheLastDrawnNodeDownToTheFirstThatSwallows) {
    listen(*scene, "scene", true);
    listen(*scene->add<Node>(), "first");
    listen(*scene->add<Node>(), "second");
    const auto behind = scene->add<Node>();
    // A negative local z draws this node before the scene itself, so a touch would come to it
    // after the scene, which swallows it.
    behind->setLocalZ(-1);
    listen(*behind, "behind");
    const auto hidden = scene->add<Node>();
    hidden->setVisible(false);
    listen(*hidden, "hidden", true);

    driver.tap(Point{});
    EXPECT_THAT(log, ElementsAre("second down", "first down", "scene down", "second up", "first up",
                                 "scene up"));
}

TEST_F(Input, APauseSparesLaterChildrenAndCancelsTheTouchesUnderWay) {
    listen(*scene->add<Node>(), "menu");
    driver.press({});
    scene->pauseInput();
    // Added after the pause, so it hears new touches. The finger already down was never its own,
    // hence no line for the move or the release below.
    listen(*scene->add<Node>(), "panel");
    driver.moveTo({1, 1});
    driver.release({});
    driver.tap(Point{});
    scene->resumeInput();
    driver.press({});

    EXPECT_THAT(log, ElementsAre("menu down", "menu cancel", "panel down", "panel up", "panel down",
                                 "menu down"));
}

TEST_F(Input, ASceneThatIsLeavingTakesNoNewTouchAndLosesItsOldOnes) {
    listen(*scene, "scene");
    driver.press({});
    stage().pushScene(std::make_shared<Scene>());
    // The push takes effect in the next step, but the scene already refuses this press: there is
    // no second "scene down".
    driver.press({}, 1);
    driver.step();
    EXPECT_THAT(log, ElementsAre("scene down", "scene cancel"));
}

TEST_F(Input, AButtonActsOnlyWhenPressedAndReleasedOnIt) {
    addButton({500, 500});
    driver.press({500, 500});
    EXPECT_THAT(driver.texts(), ElementsAre("pressed"));
    driver.moveTo({900, 500});
    EXPECT_THAT(driver.texts(), ElementsAre("normal"));
    driver.release({900, 500});
    driver.drag({900, 500}, {500, 500});
    EXPECT_THAT(log, ElementsAre());

    driver.tap("normal");
    EXPECT_THAT(log, ElementsAre("click"));
}

TEST_F(Input, AMessageBoxOutlivesASceneChangeAndHoldsInputUntilItIsClosed) {
    stage().showMessageBox("the game has been aborted", "Error");
    // Asked for while a box is open, this one is dropped: its title is not among the texts below,
    // and a single OK gives the input back.
    stage().showMessageBox(std::string(5000, 'x'), "Long");
    scene = driver.show(std::make_shared<Scene>());
    scene->onBackKey([] { FAIL(); });
    addButton({100, 100});

    EXPECT_TRUE(scene->boundingBox().contains(driver.findLabel("OK")->screenBox().origin));
    driver.pressBack();
    driver.tap("normal");
    EXPECT_THAT(driver.texts(), ElementsAre("normal", "Error", "the game has been aborted", "OK"));
    EXPECT_THAT(log, ElementsAre());

    driver.tap("OK");
    driver.tap("normal");
    EXPECT_THAT(log, ElementsAre("click"));
}

// A host's "error" is the title of its box, and a peer may make it as long as it likes: a long
// reason wraps at full size, a very long one shrinks, and the button stays on the screen.
TEST_F(Input, AMessageBoxWrapsALongTitleAndKeepsItsButtonOnTheScreen) {
    std::string reason;
    for (int i = 0; i < 8; ++i) reason += "This host will not seat you, for reasons it gives. ";
    // The number is the least scale allowed: the 408 characters of the reason must keep full size,
    // 1000 may shrink to 0.4, and for 20000 only the places on the screen matter.
    const std::pair<std::string, float> cases[] = {
        {reason, 1}, {std::string(1000, 'x'), 0.4f}, {std::string(20000, 'x'), 0}};
    for (const auto& [title, scale] : cases) {
        stage().showMessageBox("error", title);
        scene = driver.show(std::make_shared<Scene>());
        const auto heading = driver.findLabel(title);
        ASSERT_NE(heading, nullptr);
        EXPECT_GE(heading->scale(), scale) << title.size();
        if (scale == 1) {
            EXPECT_GT(heading->size().height, 3 * heading->fontSize());
        }
        EXPECT_TRUE(scene->boundingBox().contains(heading->screenBox().origin)) << title.size();
        EXPECT_TRUE(scene->boundingBox().contains(driver.findLabel("OK")->screenBox().origin));
        if (const auto folder = support::screenshotFolder()) {
            driver.screenshot(*folder / fmt::format("long title-{}.png", title.size()));
        }
        driver.tap("OK");
        // The box has to be gone before the next round, since a second one is not shown while the
        // first is open.
        EXPECT_FALSE(driver.shows("error"));
    }
}

TEST_F(Input, ACheckBoxTogglesOnlyWhenItHasAHandler) {
    const auto box = place<CheckBox>({500, 500}, "check_box_normal.png", "check_box_active.png");
    driver.tap(*box);
    EXPECT_FALSE(box->isChecked());

    std::vector<bool> states;
    box->onToggled([&](bool checked) { states.push_back(checked); });
    driver.doubleTap(*box);
    driver.drag({500, 500}, {900, 500});
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(Input, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider =
        place<Slider>({1000, 500}, "sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
    // Placed by its centre, the track runs from x = 500 to 1500, so a tap at 750 gives (750 - 500)
    // / 1000 = 25 percent.
    slider->setSize({1000, 20});
    int reported = -1;
    slider->onChanged([&](int percent) { reported = percent; });

    driver.tap(Point{750, 700});
    EXPECT_EQ(reported, -1);
    // 25 above the centre is outside the track, which is 20 high, yet near enough to count; 200
    // above was not.
    driver.tap(Point{750, 525});
    EXPECT_EQ(reported, 25);
    EXPECT_THAT(driver.findSprite("sliderThumb.png")->screenBox().center(),
                support::IsAt(750, 500));
    driver.drag({750, 500}, {2000, 100});
    EXPECT_EQ(reported, 100);
}

TEST_F(Input, AnEditBoxCountsCharactersAndLeavesCompositionToTheInputMethod) {
    const auto box = place<EditBox>({1000, 500}, "cell320_80.png", Size{800, 100}, 80, 4);
    box->setPlaceholder("name");
    box->onReturn([&] { log.push_back(box->text()); });
    driver.pressKey(Key::Backspace);
    EXPECT_TRUE(driver.shows("name"));

    // The newline is neither kept as text nor taken for Return, which would have logged a line.
    driver.type("é\n");
    // With the é these five characters pass the limit of four, which holds for typed text only.
    // While they are being composed, the box leaves Backspace and Return alone.
    stage().input().textEdited({Key::Compose, "まーじゃん"});
    driver.pressKey(Key::Backspace);
    driver.pressKey(Key::Return);
    EXPECT_THAT(driver.texts(), ElementsAre("éまーじゃん"));
    // Typed text takes the place of the composition. The é and three more make four characters,
    // whatever their bytes, so xyz is cut off; Backspace then removes the whole tile.
    driver.type("麻雀🀄xyz");
    driver.pressKey(Key::Return);
    driver.pressKey(Key::Backspace);
    driver.pressKey(Key::Return);
    EXPECT_THAT(log, ElementsAre("é麻雀🀄", "é麻雀"));
}

TEST_F(Input, AListScrollsByWheelDragAndBarAndStopsAtItsEnds) {
    const auto list = addList(1000);
    const auto rowsInView = [this] { return driver.texts(); };
    using testing::UnorderedElementsAre;
    EXPECT_THAT(rowsInView(), UnorderedElementsAre("0", "1", "2"));

    driver.turnWheel({300, 200}, -2);
    // x = 900 is outside the list, so only the first turn counts: two rows, from offset 0 to 200.
    driver.turnWheel({900, 200}, -2);
    EXPECT_THAT(rowsInView(), UnorderedElementsAre("2", "3", "4"));
    // 50 upwards makes the offset 250, and a view from 250 to 550 touches four rows.
    driver.drag({300, 150}, {300, 200});
    EXPECT_THAT(rowsInView(), UnorderedElementsAre("2", "3", "4", "5"));
    // x = 595 is on the bar at the right edge. Pulled to below the list, it stops at the last
    // three rows.
    driver.drag({595, 399}, {595, 0});
    EXPECT_THAT(rowsInView(), UnorderedElementsAre("997", "998", "999"));
    EXPECT_THAT(log, ElementsAre());

    // Two rows are shorter than the view: the old offset is dropped and row 0 lies at the top,
    // centred at 400 - 50 = 350.
    list->reload(2);
    EXPECT_THAT(driver.findLabel("0")->screenBox().center(), support::IsAt(350, 350));
}

TEST_F(Input, AListReportsTheRowTappedButNotItsClippedOrEmptyParts) {
    const auto list = addList(5);
    // Offset 150 leaves half of row 1 above the view. y = 390 is 10 below the top, 160 into the
    // content: row 1. y = 410 would be row 1 too, but is clipped. y = 110 is 440 in: row 4, or
    // nothing once there is a single row.
    list->scrollTo(150, 1);
    driver.advance(1);
    driver.tap(Point{300, 390});
    driver.tap(Point{300, 410});
    driver.tap(Point{300, 110});
    list->reload(1);
    driver.tap(Point{300, 110});
    EXPECT_THAT(log, ElementsAre("1", "4"));
}

}  // namespace
}  // namespace engine
