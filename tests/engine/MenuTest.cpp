/*
 * Plays scripted touches on a menu with two items and checks which item fires, which one looks
 * selected and which touches go on to the layer below. MenuTest builds scene, layer and menu and
 * hands the scene to a TouchDriver; its play() returns the touch steps as text with the fired
 * items written in, so whole gestures compare as short strings. PressRecorder is the items' target
 * and collects the presses. The MenuParts tests need no touches and check layout and item pictures
 * directly.
 */
#include "engine/ui/Menu.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TouchDriver.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::PressRecorder;
using testsupport::TouchDriver;
using testsupport::TouchStep;

namespace
{

// True if a captured line contains `text` anywhere, so prefixes that the log adds do not matter.
bool logged(const testsupport::LogCapture& log, const std::string& text)
{
    for (const auto& line : log.lines())
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

// Items are 100 x 60 around their position: A covers x 150 to 250 and B 270 to 370. Gap at 260
// lies between them, and Off is clear of both.
constexpr Vec2 A(200, 500), B(320, 500), Gap(260, 500), Off(600, 100);

/// Counts the touches that reach the scene's own (standard) handlers.
class CountingLayer : public Layer
{
public:
    static CountingLayer* create() { return autoreleased(new CountingLayer()); }
    void touchesBegan(const std::vector<Touch*>&) override { ++began; }
    int began = 0;
};

MenuItem* makeItem(PressRecorder* recorder, const char* name, Vec2 position)
{
    // The recorder tells items apart by the name set on the next line, which is the letter seen in
    // the traces.
    MenuItem* item = MenuItem::create(recorder, menuSelector(&PressRecorder::press));
    item->setName(name);
    item->setContentSize(Size(100, 60));
    item->setPosition(position);
    return item;
}

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        recorder = Ref<PressRecorder>::adopt(new PressRecorder());
        layer = CountingLayer::create();
        layer->setTouchEnabled(true);
        menu = Menu::createWithItems({makeItem(recorder.get(), "A", A), makeItem(recorder.get(), "B", B)});
        // With the menu at the origin, the items' positions are also the points to touch.
        menu->setPosition(0, 0);
        layer->addChild(menu);
        Scene* scene = Scene::create();
        scene->addChild(layer);
        driver.start(scene);
    }
    void TearDown() override { Director::getInstance().reset(); }

    // Finds a direct child by name. The tests use the result without a check, so `name` has to be
    // "A" or "B"; the cast holds because the menu is filled with items only.
    MenuItem* item(const char* name) const
    {
        for (Node* child : menu->getChildren())
            if (child->getName() == name)
                return static_cast<MenuItem*>(child);
        return nullptr;
    }

    TouchDriver driver;
    Ref<PressRecorder> recorder;
    // Plain pointers: the scene tree keeps the layer and the menu alive, so they are good only
    // while both are in it.
    CountingLayer* layer = nullptr;
    Menu* menu = nullptr;
};

struct FiringCase
{
    const char* name;
    std::vector<TouchStep> steps;
    // One letter for each step, followed by the name of an item that fired in that step: "D M UB"
    // is a press, a slide and a release that fires B.
    const char* trace;
};

constexpr TouchPhase D = TouchPhase::Began, M = TouchPhase::Moved, U = TouchPhase::Ended, C = TouchPhase::Cancelled;

// A touch has to begin on an item to be tracked; after that, the item under the finger at the
// release decides. That is why A to B fires B, while a touch that begins at Off fires nothing even
// when it ends on A.
const FiringCase kStandardCases[] = {
    {"TapFiresOnRelease", {{D, A}, {U, A}}, "D UA"},
    {"SlideOffAndReleaseFiresNothing", {{D, A}, {M, Off}, {U, Off}}, "D M U"},
    {"SlideOffAndBackFires", {{D, A}, {M, Gap}, {M, A}, {U, A}}, "D M M UA"},
    {"ReleaseOnAnotherItemFiresThatOne", {{D, A}, {M, B}, {U, B}}, "D M UB"},
    {"CancelFiresNothing", {{D, A}, {C, A}}, "D C"},
    {"TouchOffEveryItemIsNotTaken", {{D, Off}, {M, A}, {U, A}}, "D M U"},
};

TEST_F(MenuTest, FiresByTheStandardRule)
{
    // The cases share one menu, so each gesture has to leave it idle for the next.
    for (const FiringCase& c : kStandardCases)
        EXPECT_EQ(driver.play(c.steps, *recorder), c.trace) << c.name;
}

TEST_F(MenuTest, SelectionFollowsTheFinger)
{
    driver.down(A);
    EXPECT_TRUE(item("A")->isSelected());
    driver.move(B);
    EXPECT_FALSE(item("A")->isSelected());
    EXPECT_TRUE(item("B")->isSelected());
    // Between the items nothing is selected, but the menu goes on tracking until the finger lifts.
    driver.move(Gap);
    EXPECT_FALSE(item("B")->isSelected());
    driver.up(Gap);
    EXPECT_FALSE(menu->isTracking());
}

TEST_F(MenuTest, SwallowsOnlyTheTouchesItTakes)
{
    driver.tap(A);
    // The menu took this touch, so the layer's handler did not see it.
    EXPECT_EQ(layer->began, 0);
    driver.tap(Off);
    EXPECT_EQ(layer->began, 1);
}

TEST_F(MenuTest, HiddenOrDisabledMenusTakeNoTouches)
{
    struct Case
    {
        const char* name;
        // Applies one way of switching off the menu, its layer or item A; lambdas without captures
        // convert to this plain pointer.
        void (*apply)(Menu*, Layer*, MenuItem*);
    };
    const Case cases[] = {
        {"hidden menu", [](Menu* m, Layer*, MenuItem*) { m->setVisible(false); }},
        {"disabled menu", [](Menu* m, Layer*, MenuItem*) { m->setEnabled(false); }},
        {"hidden layer", [](Menu*, Layer* l, MenuItem*) { l->setVisible(false); }},
        {"disabled item", [](Menu*, Layer*, MenuItem* i) { i->setEnabled(false); }},
        {"hidden item", [](Menu*, Layer*, MenuItem* i) { i->setVisible(false); }},
    };
    for (const Case& c : cases)
    {
        c.apply(menu, layer, item("A"));
        // The layer outlives the loop's rounds, so its count starts again for each case.
        layer->began = 0;
        EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder), "D U") << c.name;
        // The menu declined, so the touch went on to the layer's own handlers.
        EXPECT_EQ(layer->began, 1) << c.name;
        // Undoes all five changes whichever one was made, so a case starts with everything visible
        // and enabled.
        menu->setVisible(true);
        menu->setEnabled(true);
        layer->setVisible(true);
        item("A")->setEnabled(true);
        item("A")->setVisible(true);
    }
    // Shows that the menu works again, so the refusals above came from the cases and not from a
    // broken set-up.
    EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder), "D UA");
}

TEST_F(MenuTest, HitTestsInTheMenusOwnSpace)
{
    menu->setPosition(100, -200);
    menu->setScale(2);
    // An item reaches 50 and 30 from its centre in menu space, so (45, 25) is inside. On screen
    // the scale of 2 makes that (90, 50), which a test against the unscaled size would refuse.
    Vec2 inside = menu->convertToWorldSpace(A + Vec2(45, 25));
    // 55 is past the edge at 50 and falls in the gap, since B begins 70 from A's centre.
    Vec2 outside = menu->convertToWorldSpace(A + Vec2(55, 0));
    EXPECT_EQ(driver.play({{D, inside}, {U, inside}}, *recorder), "D UA");
    EXPECT_EQ(driver.play({{D, outside}, {U, outside}}, *recorder), "D U");
}

TEST_F(MenuTest, TheTopmostItemWinsWhereItemsOverlap)
{
    // Both items now cover the same place; B was added later and so lies on top.
    item("B")->setPosition(A);
    EXPECT_EQ(driver.play({{D, A}, {U, A}}, *recorder), "D UB");
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu)
{
    struct Remover : Object
    {
        // Takes the menu out of the layer while the menu is still handling the release that called
        // this.
        void press(Object* sender) { static_cast<Node*>(sender)->getParent()->removeFromParent(); }
    };
    Ref<Remover> remover = Ref<Remover>::adopt(new Remover());
    item("A")->setTarget(remover.get(), menuSelector(&Remover::press));
    driver.tap(A);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // The second tap goes to the place where the menu was and must run through without reaching
    // it.
    driver.tap(A);
}

TEST_F(MenuTest, EventsWithoutATrackedTouchAssertAndReset)
{
    testsupport::LogCapture log;
    Ref<Touch> touch = Ref<Touch>::adopt(new Touch(7));
    // The touch holds a view point with y down, while A is a drawing point, so it is converted
    // back first.
    touch->setStart(Director::getInstance().convertToUI(A));
    // Sent straight to the menu with no touchBegan before it. The point lies on A, so the checks
    // below show that the state and not the position makes the menu refuse.
    menu->touchMoved(touch.get());
    EXPECT_TRUE(logged(log, "Assert failed: [Menu touchMoved] -- invalid state"));
    EXPECT_FALSE(item("A")->isSelected());
    menu->touchEnded(touch.get());
    EXPECT_TRUE(logged(log, "Assert failed: [Menu touchEnded] -- invalid state"));
    EXPECT_EQ(recorder->take(), "");
    EXPECT_FALSE(menu->isTracking());
}

/// For tests without a running director: what they autoreleased goes at the end.
class MenuParts : public ::testing::Test
{
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(MenuParts, RowsAndColumnsAreCentredWithPadding)
{
    Menu* menu = Menu::create();
    MenuItem* wide = MenuItem::create();
    wide->setContentSize(Size(100, 40));
    MenuItem* scaled = MenuItem::create();
    scaled->setContentSize(Size(50, 30));
    scaled->setScale(2);
    menu->addItems({wide, scaled});

    // The scaled item counts with its drawn width of 100. The row of 205 is centred on the menu's
    // origin, starts at -102.5 and puts the centres at -52.5 and 52.5.
    menu->alignItemsHorizontallyWithPadding(5); // total 100 + 5 + 100
    EXPECT_EQ(wide->getPosition(), Vec2(-102.5f + 50, 0));
    EXPECT_EQ(scaled->getPosition(), Vec2(-102.5f + 105 + 50, 0));

    // The column is 110 high and starts at y = 55, which puts the centres at 35 and -25.
    menu->alignItemsVerticallyWithPadding(10); // total 40 + 10 + 60, first at the top
    EXPECT_EQ(wide->getPosition(), Vec2(0, 55 - 20));
    EXPECT_EQ(scaled->getPosition(), Vec2(0, 55 - 50 - 30));
}

TEST_F(MenuParts, ItemPicturesShowTheItemsState)
{
    auto picture = [](float w, float h)
    {
        Sprite* sprite = Sprite::create();
        sprite->setContentSize(Size(w, h));
        return sprite;
    };
    Node* normal = picture(80, 40);
    Node* selected = picture(90, 50);
    Node* disabled = picture(70, 30);
    MenuItemImage* item = MenuItemImage::createWithImages(normal, selected, disabled, nullptr, nullptr);
    // The three pictures differ in size, so this shows that the normal one sets the size of the
    // item.
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    // Lists the visible pictures by letter; two showing at once would give a longer string and
    // fail.
    auto shown = [&]
    {
        return std::string() + (normal->isVisible() ? "n" : "") + (selected->isVisible() ? "s" : "") +
               (disabled->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    item->selected();
    EXPECT_EQ(shown(), "s");
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    // Only the disabled picture is visible now, but the hidden ones must take the opacity too, so
    // that it still holds after a change of state.
    item->setOpacity(100);
    EXPECT_EQ(selected->getOpacity(), 100);
    EXPECT_EQ(disabled->getOpacity(), 100);
}

} // namespace
