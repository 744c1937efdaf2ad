/*
 * Checks how five menu variants turn a touch into button presses. A test builds a menu of three
 * buttons on a scene layer, plays touch steps through the driver, and compares the resulting
 * trace: one group per step, made of the phase letter and the names of the buttons that fired in
 * it. The layer's own count of touch-downs tells whether the menu swallowed the touch or let it
 * through. The later tests cover untracked touches, the creation forms and item alignment.
 */
#include "Classes/kit/QelArray.h"
#include "Classes/kit/QelBeganMenu.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelMenuPanel.h"
#include "Classes/kit/QelMoveMenu.h"
#include "Classes/kit/QelScrollview.h"
#include "Classes/state/GameState.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::TouchPhase;
using engine::Vec2;
using testsupport::PressRecorder;
using testsupport::TouchStep;

namespace
{

// Three buttons of 100 x 60 in a row, 20 points apart: A spans x 150..250, B 270..370, C 390..490.
constexpr Vec2 A(200, 500), B(320, 500), C(440, 500), GapAB(260, 500), GapBC(380, 500), Off(600, 100);
// A cancelled step is X in the input but C in the trace. So "D C" is a cancel that fired nothing,
// while "MC" is button C firing during a move.
constexpr TouchPhase D = TouchPhase::Began, M = TouchPhase::Moved, U = TouchPhase::Ended, X = TouchPhase::Cancelled;

// The order must match the names in nameOf, which uses the value as an index.
enum class Variant
{
    // Fires on release, and fires the button then under the finger: down on A and up on B gives B,
    // up outside gives nothing.
    Standard,
    // Fires at touch-down. Later moves, the release and a cancel add nothing.
    Began,
    // Follows the same rule as Began in the cases below.
    Move,
    // Fires a button when the finger leaves it, when a move enters it and when it is released over
    // it, but not at touch-down. A direct step from A to B therefore gives "MAB", while a stop in
    // the gap splits it into "MA" and "MB".
    Panel,
    // Fires on release unless the finger has been dragged sideways: from 170, a release at 184
    // still fires and one at 185 does not.
    Scrolling
};

const char* nameOf(Variant v)
{
    // These are more than labels for failure messages: the untracked touch test expects them
    // inside the logged text, except for Standard.
    static const char* names[] = {"QelButton", "QelBeganMenu", "QelMoveMenu", "QelMenuPanel", "QelScrollingMenu"};
    return names[static_cast<int>(v)];
}

/// Counts the touches that reach the scene's own handlers.
class SceneLayer : public engine::Layer
{
public:
    static SceneLayer* create() { return engine::autoreleased(new SceneLayer()); }
    // Counts touch-downs only, so one played touch adds at most 1.
    void touchesBegan(const std::vector<engine::Touch*>&) override { ++began; }
    int began = 0;
};

QelButtonImage* makeButton(PressRecorder* recorder, const char* name, Vec2 position)
{
    QelButtonImage* button = QelButtonImage::imageAdd("", "", recorder, engine::menuSelector(&PressRecorder::press));
    engine::Sprite* picture = engine::Sprite::create();
    // The touch points rely on this size: with 100 points of width, GapAB at 260 lies between A's
    // right edge at 250 and B's left edge at 270.
    picture->setContentSize(engine::Size(100, 60));
    button->setNormalImage(picture);
    // The trace identifies a fired button by this name.
    button->setName(name);
    button->applyPosition(position.x, position.y);
    return button;
}

/// The menu of `variant` with the three buttons, at (0, 0) in `parent`.
QelButton* makeMenu(Variant variant, engine::Node* parent, PressRecorder* recorder)
{
    QelButtonImage* a = makeButton(recorder, "A", A);
    QelButtonImage* b = makeButton(recorder, "B", B);
    QelButtonImage* c = makeButton(recorder, "C", C);
    // The forms differ in argument order: Standard and Move take the first item before the parent,
    // Began and Panel take the parent first. The closing nullptr ends the list and does not count
    // as an item.
    switch (variant)
    {
    case Variant::Standard:
        return QelButton::btnAdd(a, parent, 0, 0, b, c, nullptr);
    case Variant::Began:
        return QelBeganMenu::btnAdd(parent, 0, 0, a, b, c, nullptr);
    case Variant::Move:
        return QelMoveMenu::btnAdd(a, parent, 0, 0, b, c, nullptr);
    case Variant::Panel:
        return QelMenuPanel::btnAdd(parent, 0, 0, a, b, c, nullptr);
    case Variant::Scrolling:
    {
        QelScrollingMenu* menu = QelScrollingMenu::create(a, b, c, nullptr);
        // With the menu at the origin, item positions equal the scene points that the touches use.
        menu->applyPosition(0, 0);
        parent->addChild(menu);
        return menu;
    }
    }
    return nullptr;
}

class QelMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Game state is global, so values such as getposX would otherwise carry over from an
        // earlier test.
        resetGameState();
        recorder = engine::Ref<PressRecorder>::adopt(new PressRecorder());
        layer = SceneLayer::create();
        // Without this the layer would get no touches, and its count could not show which ones
        // passed the menu.
        layer->setTouchEnabled(true);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        driver.start(scene);
    }
    void TearDown() override { engine::Director::getInstance().reset(); }

    // Clears the previous menu and the count first, so a loop can call it once per case. A second
    // menu beside the first has to come from makeMenu.
    QelButton* build(Variant variant)
    {
        layer->removeAllChildren();
        layer->began = 0;
        return makeMenu(variant, layer, recorder.get());
    }

    testsupport::TouchDriver driver;
    engine::Ref<PressRecorder> recorder;
    SceneLayer* layer = nullptr;
};

struct FiringCase
{
    Variant variant;
    const char* name;
    std::vector<TouchStep> steps;
    const char* trace;     // phase letter, then what fired in that step
    bool sceneSeesTouches; // whether the touch also reached the scene's handlers
};

// Each row is one complete touch, from Began to Ended or Cancelled, so the menu is left idle. In
// the last column Standard and Scrolling swallow the touch, while the other three let it through.
// After a move to the right, Scrolling still fires on a release left of the start: 200, 240, 160
// gives "UA".
const FiringCase kFiringCases[] = {
    {Variant::Standard, "tap", {{D, A}, {U, A}}, "D UA", false},
    {Variant::Standard, "slide off and release", {{D, A}, {M, Off}, {U, Off}}, "D M U", false},
    {Variant::Standard, "slide to another", {{D, A}, {M, B}, {U, B}}, "D M UB", false},
    {Variant::Standard, "cancel", {{D, A}, {X, A}}, "D C", false},
    {Variant::Began, "tap", {{D, A}, {U, A}}, "DA U", true},
    {Variant::Began, "slide to another", {{D, A}, {M, B}, {U, B}}, "DA M U", true},
    {Variant::Began, "cancel", {{D, A}, {X, A}}, "DA C", true},
    {Variant::Move, "tap", {{D, A}, {U, A}}, "DA U", true},
    {Variant::Move, "slide to another", {{D, A}, {M, B}, {U, B}}, "DA M U", true},
    {Variant::Panel, "tap", {{D, A}, {U, A}}, "D UA", true},
    {Variant::Panel,
     "sweep across three with gaps",
     {{D, A}, {M, GapAB}, {M, B}, {M, GapBC}, {M, C}, {U, C}},
     "D MA MB MB MC UC",
     true},
    {Variant::Panel, "sweep across three", {{D, A}, {M, B}, {M, C}, {U, C}}, "D MAB MBC UC", true},
    {Variant::Panel, "sweep off and release", {{D, A}, {M, Off}, {U, Off}}, "D MA U", true},
    {Variant::Panel, "cancel", {{D, A}, {M, B}, {X, B}}, "D MAB C", true},
    {Variant::Scrolling, "tap", {{D, A}, {U, A}}, "D UA", false},
    {Variant::Scrolling,
     "small drag right",
     {{D, Vec2(170, 500)}, {M, Vec2(180, 500)}, {U, Vec2(184, 500)}},
     "D M UA",
     false},
    {Variant::Scrolling,
     "drag right 15",
     {{D, Vec2(170, 500)}, {M, Vec2(180, 500)}, {U, Vec2(185, 500)}},
     "D M U",
     false},
    {Variant::Scrolling,
     "small drag left",
     {{D, Vec2(230, 500)}, {M, Vec2(220, 500)}, {U, Vec2(216, 500)}},
     "D M UA",
     false},
    {Variant::Scrolling,
     "drag left 15",
     {{D, Vec2(230, 500)}, {M, Vec2(220, 500)}, {U, Vec2(215, 500)}},
     "D M U",
     false},
    {Variant::Scrolling,
     "right then back past the start",
     {{D, Vec2(200, 500)}, {M, Vec2(240, 500)}, {U, Vec2(160, 500)}},
     "D M UA",
     false},
    {Variant::Scrolling, "slide off and release", {{D, A}, {M, A}, {U, Off}}, "D M U", false},
};

TEST_F(QelMenuTest, FiresByEachVariantsRule)
{
    for (const FiringCase& c : kFiringCases)
    {
        build(c.variant);
        EXPECT_EQ(driver.play(c.steps, *recorder), c.trace) << nameOf(c.variant) << ": " << c.name;
        // A row plays a single touch, so the count is 1 if it got past the menu and 0 if it was
        // swallowed.
        EXPECT_EQ(layer->began, c.sceneSeesTouches ? 1 : 0) << nameOf(c.variant) << ": " << c.name;
    }
}

TEST_F(QelMenuTest, HiddenDisabledOrInsideAHiddenLayerTakesNoTouches)
{
    using Change = std::function<void(QelButton*, engine::Node*)>;
    // Each change gets both the menu and the layer around it, so that an ancestor can be hidden
    // while the menu's own flags stay as they were.
    const std::pair<const char*, Change> changes[] = {
        {"hidden", [](QelButton* m, engine::Node*) { m->applyHidden(true); }},
        {"disabled", [](QelButton* m, engine::Node*) { m->applyEnabled(false); }},
        {"in a hidden layer", [](QelButton*, engine::Node* holder) { holder->setVisible(false); }},
        {"not registered", [](QelButton* m, engine::Node*) { m->applyTouchEnabled(false); }},
    };
    for (Variant variant : {Variant::Standard, Variant::Began, Variant::Move, Variant::Panel, Variant::Scrolling})
        for (const auto& [what, change] : changes)
        {
            layer->removeAllChildren();
            engine::Layer* holder = engine::Layer::create();
            layer->addChild(holder);
            // The change is made once the menu is already in the scene, so it has to work on a
            // live menu and not only at creation.
            change(makeMenu(variant, holder, recorder.get()), holder);
            std::string trace = driver.play({{D, A}, {M, B}, {U, B}}, *recorder);
            EXPECT_EQ(trace, "D M U") << nameOf(variant) << " " << what;
        }
}

// Both menus answer a tap with "D UA", so the trace alone cannot tell which one fired. The layer's
// count does: 0 when the standard menu swallowed the touch, 1 when the panel let it through. Had
// both fired, the release would read "UAA".
TEST_F(QelMenuTest, TheStandardMenuGoesFirstAndSwallows)
{
    build(Variant::Panel);
    QelButton* standard = makeMenu(Variant::Standard, layer, recorder.get());
    standard->applyPositionY(-1); // one point off, so that both menus hold a button under the finger
    EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder), "D UA");
    EXPECT_EQ(layer->began, 0);
    standard->applyHidden(true);
    EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder), "D UA"); // now the panel's
    EXPECT_EQ(layer->began, 1);
}

// Both variants fire at touch-down, so one press on A is recorded twice in the same step, and the
// scene sees the touch too.
TEST_F(QelMenuTest, MenusThatDoNotSwallowAllSeeTheTouch)
{
    build(Variant::Began);
    makeMenu(Variant::Move, layer, recorder.get());
    EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder), "DAA U");
    EXPECT_EQ(layer->began, 1);
}

TEST_F(QelMenuTest, TheScrollingMenuKeepsTheReleasePointAfterASidewaysMove)
{
    build(Variant::Scrolling);
    driver.play({{D, A}, {U, A}}, *recorder);
    // The tap had no move step, so the stored point is still at its reset value.
    EXPECT_EQ(getposX, 0);
    // The move and the release differ in both coordinates, which shows that the stored point is
    // the release at (181, 495) and not the move at (180, 490).
    driver.play({{D, Vec2(170, 500)}, {M, Vec2(180, 490)}, {U, Vec2(181, 495)}}, *recorder);
    EXPECT_EQ(getposX, 181);
    EXPECT_EQ(getposY, 495);
}

TEST_F(QelMenuTest, EventsOfAnUntrackedTouchAssertAndReturnToWaiting)
{
    for (Variant variant : {Variant::Standard, Variant::Began, Variant::Move, Variant::Panel, Variant::Scrolling})
    {
        QelButton* menu = build(variant);
        testsupport::LogCapture log;
        engine::Ref<engine::Touch> touch = engine::Ref<engine::Touch>::adopt(new engine::Touch(9));
        touch->setStart(engine::Director::getInstance().convertToUI(A));
        // The handlers are called directly, without a touchBegan, so the menu is asked about a
        // touch it never started to track.
        menu->touchMoved(touch.get());
        menu->touchEnded(touch.get());
        menu->touchCancelled(touch.get());
        std::string phases;
        // Only lines that begin with the assert prefix are kept, so other log output cannot upset
        // the comparison.
        for (const auto& line : log.lines())
            if (line.text.rfind("Assert failed: ", 0) == 0)
                phases += line.text + "\n";
        // The standard menu logs itself as "Menu" and not by its class name.
        std::string name = variant == Variant::Standard ? "Menu" : nameOf(variant);
        EXPECT_EQ(phases, "Assert failed: [" + name + " touchMoved] -- invalid state\n" + "Assert failed: [" + name +
                              " touchEnded] -- invalid state\n" + "Assert failed: [" + name +
                              " touchCancelled] -- invalid state\n");
        EXPECT_EQ(recorder->take(), "");
        EXPECT_FALSE(menu->isTracking());
        EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder).substr(0, 1), "D") << "still usable";
        // Discards the tap's presses, as the next variant expects an empty record.
        recorder->take();
    }
}

TEST_F(QelMenuTest, EveryCreationFormHoldsItsItems)
{
    PressRecorder* r = recorder.get();
    auto count = [](engine::Node* menu) { return menu->getChildrenCount(); };
    EXPECT_EQ(count(QelButton::btnAdd(makeButton(r, "A", A), layer, nullptr)), 1u);
    EXPECT_EQ(count(QelButton::btnAdd(layer, makeButton(r, "A", A), makeButton(r, "B", B), nullptr)), 2u);
    EXPECT_EQ(count(QelBeganMenu::create()), 0u);
    EXPECT_EQ(count(QelMoveMenu::create(makeButton(r, "A", A), makeButton(r, "B", B), nullptr)), 2u);
    EXPECT_EQ(count(QelMenuPanel::create(makeButton(r, "A", A), nullptr)), 1u);
    EXPECT_EQ(count(QelScrollingMenu::create()), 0u);

    // The layer in the middle is a node but not a menu item, so three objects give two children.
    // Every call makes new buttons, so no two menus share an item.
    auto array = [&] { return QelArray::setObjects(makeButton(r, "A", A), layer, makeButton(r, "B", B), nullptr); };
    EXPECT_EQ(count(QelButton::btnAddWithArray(array())), 2u) << "objects that are not items are skipped";
    EXPECT_EQ(count(QelBeganMenu::createWithArray(array())), 2u);
    EXPECT_EQ(count(QelMoveMenu::createWithArray(array())), 2u);
    EXPECT_EQ(count(QelMenuPanel::createWithArray(array())), 2u);
    EXPECT_EQ(count(QelScrollingMenu::createWithArray(array())), 2u);

    QelButton* placed = QelButton::btnAdd(makeButton(r, "A", A), layer, 12.5f, 30, nullptr);
    EXPECT_EQ(placed->fetchPosition(), Vec2(12.5f, 30));
    EXPECT_EQ(placed->getParent(), layer);
    // Without coordinates the menu goes to the middle of a 768 x 1024 area.
    QelButton* centred = QelButton::btnAdd(makeButton(r, "A", A), layer, nullptr);
    EXPECT_EQ(centred->fetchPosition(), Vec2(384, 512));
}

TEST_F(QelMenuTest, AlignmentLeavesFivePointsBetweenItems)
{
    QelButton* menu = build(Variant::Standard);
    menu->alignItemsHorizontally();
    // These are copies taken after the horizontal pass. They do not follow the vertical one, which
    // is why the later checks read positions from the menu itself.
    std::vector<engine::Rect> boxes;
    for (engine::Node* item : menu->getChildren())
        boxes.push_back(item->boundingBox());
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FLOAT_EQ(boxes[1].getMinX() - boxes[0].getMaxX(), 5);
    EXPECT_FLOAT_EQ(boxes[2].getMinX() - boxes[1].getMaxX(), 5);
    // Three widths of 100 and two gaps of 5 make 310, so the row runs from -155 to 155 and its
    // outer edges add up to zero.
    EXPECT_FLOAT_EQ(boxes[0].getMinX() + boxes[2].getMaxX(), 0) << "centred on the menu's origin";

    menu->alignItemsVertically();
    EXPECT_FLOAT_EQ(boxes[0].size.height, 60);
    EXPECT_EQ(menu->getChildren()[0]->getPosition(), Vec2(0, 95 - 30)); // total 3 * 60 + 2 * 5, top first
    EXPECT_EQ(menu->getChildren()[2]->getPosition(), Vec2(0, -95 + 30));
}

} // namespace
