/*
 * Checks how the Qel node wrappers translate their own apply and fetch calls into the state of the
 * engine nodes beneath them. The tests set a value through the wrapper and read it back through
 * the wrapper, the engine getter or both, so a changed inversion, truncation or default shows up.
 * Objects come from make, which owns them, or from factory calls whose raw results are not
 * released here, the fixture draining the pool instead. The timer test drives the shared director
 * and has to reset it at the end.
 */
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelLayer.h"
#include "Classes/kit/QelTimer.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Vec2;

namespace
{

// Adopting takes over the reference that new gives without adding another, so the object is
// released as soon as the last Ref to it goes.
template <typename T> engine::Ref<T> make()
{
    return engine::Ref<T>::adopt(new T());
}

/// Drains what a test autoreleased, since no director frame runs.
class QelNodeWrapper : public ::testing::Test
{
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

/// One wrapper seen through the hidden accessors: how it is hidden and how it answers.
struct HiddenCase
{
    const char* name;
    // Keeps the node alive: the two functions below capture a raw pointer, and the locals of
    // hiddenCases are gone by the time the cases run.
    engine::Ref<engine::Node> node;
    std::function<void(bool)> applyHidden;
    std::function<bool()> answer; // fetchHidden or checkHidden
};

// Puts the wrapper types behind one pair of functions so that a single loop can test them.
// QelLayer answers through checkHidden, the other three through fetchHidden.
std::vector<HiddenCase> hiddenCases()
{
    auto image = make<QelImage>();
    auto button = make<QelButtonImage>();
    auto layer = make<QelLayer>();
    auto menu = make<QelButton>();
    return {
        {"QelImage", image.get(), [p = image.get()](bool h) { p->applyHidden(h); },
         [p = image.get()] { return p->fetchHidden(); }},
        {"QelButtonImage", button.get(), [p = button.get()](bool h) { p->applyHidden(h); },
         [p = button.get()] { return p->fetchHidden(); }},
        {"QelLayer", layer.get(), [p = layer.get()](bool h) { p->applyHidden(h); },
         [p = layer.get()] { return p->checkHidden(); }},
        {"QelButton", menu.get(), [p = menu.get()](bool h) { p->applyHidden(h); },
         [p = menu.get()] { return p->fetchHidden(); }},
    };
}

// Despite their names, the reading accessors return visibility: applyHidden(true) makes
// isVisible() false and the answer false too. Callers that read the answer as "is hidden" get it
// backwards, so a change to either side has to keep this pairing.
TEST_F(QelNodeWrapper, HiddenAccessorsAnswerWhetherTheNodeIsShown)
{
    for (HiddenCase& c : hiddenCases())
    {
        EXPECT_TRUE(c.answer()) << c.name << ": a shown node answers true";
        c.applyHidden(true);
        EXPECT_FALSE(c.node->isVisible()) << c.name;
        EXPECT_FALSE(c.answer()) << c.name;
        c.applyHidden(false);
        EXPECT_TRUE(c.node->isVisible()) << c.name << ": shown again";
        EXPECT_TRUE(c.answer()) << c.name;
    }
}

// The setter stores the opposite of its argument while the getter returns the stored flag, so a
// value does not survive a round trip: apply true, fetch false. Saving a fetched value and
// applying it again would therefore flip the node.
TEST_F(QelNodeWrapper, ApplyIgnoreAnchorePointIsInvertedAndFetchIsNot)
{
    auto image = make<QelImage>();
    image->applyIgnoreAnchorePoint(true);
    EXPECT_FALSE(image->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(image->fetchIgnoreAnchorePoint());
    image->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(image->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(image->fetchIgnoreAnchorePoint());

    auto button = make<QelButtonImage>();
    button->applyIgnoreAnchorePoint(false);
    EXPECT_TRUE(button->fetchIgnoreAnchorePoint());
}

TEST_F(QelNodeWrapper, AlphaIsTruncatedToAByteAndReadBackAsAFloat)
{
    struct Case
    {
        float given;
        int stored;
    };
    // Fractions are cut off, not rounded (127.9 gives 127), and values outside the byte range are
    // clamped to its ends: 300 gives 255 and -4 gives 0.
    const Case cases[] = {{127.9f, 127}, {0.5f, 0}, {255, 255}, {300, 255}, {-4, 0}};
    auto image = make<QelImage>();
    auto button = make<QelButtonImage>();
    for (const Case& c : cases)
    {
        image->applyAlpha(c.given);
        button->applyAlpha(c.given);
        EXPECT_EQ(image->getOpacity(), c.stored) << c.given;
        EXPECT_EQ(button->fetchAlpha(), static_cast<float>(c.stored)) << c.given;
    }
}

TEST_F(QelNodeWrapper, PicturesTakeIntColoursAndButtonsTruncatedFloats)
{
    auto image = make<QelImage>();
    // Colour channels wrap where alpha clamps: 266 - 256 = 10, so the green channel ends up as 10
    // and not as 255.
    image->applyColor(10, 266, 255);
    EXPECT_EQ(image->getColor(), (engine::Color3B{10, 10, 255}));
    auto button = make<QelButtonImage>();
    engine::Sprite* picture = engine::Sprite::create();
    // The picture goes in before the tint, so the checks below show that a later applyColor on the
    // button reaches a picture it already has.
    button->setNormalImage(picture);
    button->applyColor(12.9f, 0.2f, 254.99f);
    EXPECT_EQ(button->getColor(), (engine::Color3B{12, 0, 254}));
    EXPECT_EQ(picture->getColor(), (engine::Color3B{12, 0, 254})) << "the picture shows the tint";
}

TEST_F(QelNodeWrapper, ButtonsAreAsLargeAsTheirNormalPictureAndFollowOtherNodes)
{
    QelButtonImage* button = QelButtonImage::imageAdd("", "");
    engine::Sprite* picture = engine::Sprite::create();
    picture->setContentSize(engine::Size(120, 45));
    button->setNormalImage(picture);
    // The scale is set before the size is read to show that width and height are those of the
    // unscaled picture: 120 and 45, not 240 and 90.
    button->applyScale(2);
    EXPECT_EQ(button->fetchWidth(), 120);
    EXPECT_EQ(button->fetchHeight(), 45);
    auto other = make<QelImage>();
    other->applyPosition(33, 44);
    // This overload copies the position of another node, here (33, 44), instead of taking
    // coordinates.
    button->applyPosition(other.get());
    EXPECT_EQ(button->fetchPosition(), Vec2(33, 44));
    button->applyEnabled(false);
    EXPECT_FALSE(button->fetchEnable());
}

TEST_F(QelNodeWrapper, LayersArePlainOrColouredAndAddedToTheirParent)
{
    auto parent = make<engine::Node>();
    // The three overloads take the parent alone, then a colour with alpha, then a colour with
    // alpha and a size. Without a size, a coloured layer fills the window.
    QelLayer* plain = QelLayer::layerAdd(parent.get());
    QelLayer* shade = QelLayer::layerAdd(parent.get(), 10, 20, 30, 150);
    QelLayer* strip = QelLayer::layerAdd(parent.get(), 1, 2, 3, 4, 200, 50);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
    EXPECT_EQ(plain->getParent(), parent.get());
    EXPECT_EQ(shade->getContentSize(), engine::Director::getInstance().getWinSize());
    EXPECT_EQ(shade->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(shade->getOpacity(), 150);
    EXPECT_EQ(strip->getContentSize(), engine::Size(200, 50));
    strip->applyContentSize(20, 10);
    EXPECT_EQ(strip->getContentSize(), engine::Size(20, 10));
    EXPECT_FALSE(plain->checkTouchEnabled());
    plain->applyPosition(100, 50);
    // Node space is measured from the layer's position: (110, 70) less (100, 50) is (10, 20).
    EXPECT_EQ(plain->QelconvertToNodeSpace(Vec2(110, 70)), Vec2(10, 20));
}

TEST_F(QelNodeWrapper, AnUnknownSpriteFrameNameAssertsAndGivesNull)
{
    testsupport::LogCapture log;
    EXPECT_EQ(QelImage::imageAddWithSpriteFrameName("no such frame.png"), nullptr);
    // Has to be an ASSERT, because the next line reads the first entry and an empty log would have
    // none.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, "Assert failed: Invalid spriteFrameName: no such frame.png");
    EXPECT_EQ(QelImage::imageAddWithSpriteFrame(nullptr), nullptr);
}

TEST_F(QelNodeWrapper, ReorderAndActionsWorkOnTheWrappedNode)
{
    auto parent = make<QelImage>();
    auto child = make<QelImage>();
    parent->addObject(child.get());
    // The child has to be added first, as reordering works on an existing child. Its order of 7 is
    // then read from the child itself.
    parent->applyReorder(child.get(), 7);
    EXPECT_EQ(child->getZOrder(), 7);
    child->applyTag(12);
    EXPECT_EQ(child->fetchTag(), 12);
    EXPECT_EQ(parent->fetchRunAction(), 0u);
}

/// Counts its own updates, for the timer wrappers.
class Ticker : public engine::Node
{
public:
    // Adds up the time passed in, so the sum tells both whether updates ran and with which step.
    void update(float dt) override { seconds += dt; }
    void tick(float) { ++ticks; }
    float seconds = 0;
    int ticks = 0;
};

// Uses no fixture because it runs real director frames. The scene is started and one frame is run
// before anything is scheduled, so the counts begin from a running ticker.
TEST(QelTimer, SchedulesThroughTheDirectorAndUpdatesDirectly)
{
    engine::Director& director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    auto* ticker = engine::autoreleased(new Ticker());
    scene->addChild(ticker);
    director.runWithScene(scene);
    director.mainLoop(1.0f / 60, false);

    QelTimer::QelScheduleOnce(ticker, engine::scheduleSelector(&Ticker::tick), 0.5f);
    QelTimer::QelScheduleUpdate(ticker);
    // Sixty frames of 1/60 s make one second. The 0.5 s timer comes due once and must not repeat
    // at 1.0 s, while the per-frame updates add up to 1.0.
    for (int i = 0; i < 60; ++i)
        director.mainLoop(1.0f / 60, false);
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_NEAR(ticker->seconds, 1.0f, 1e-4);
    QelTimer::QelUnscheduleUpdate(ticker);
    // Calls update at once with a step of 2, taking the sum from 1 to 3. The frame after it must
    // add nothing, since the update was unscheduled; otherwise the sum would be about 3.017.
    QelTimer::QelUpdate(ticker, 2);
    director.mainLoop(1.0f / 60, false);
    EXPECT_NEAR(ticker->seconds, 3.0f, 1e-4);
    // The director is shared by the whole process, so the scene and its timers must not stay
    // behind for later tests.
    director.reset();
}

} // namespace
