#include "Classes/kit/QelNavigation.h"
#include "engine/core/Trace.h"
#include "engine/input/Touch.h"
#include "engine/render/GridBase.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/GlFixture.h"
#include "tests/support/PixelProbe.h"

#include <string>
#include <vector>

namespace
{

using engine::Color4B;
using engine::Vec2;
using testsupport::pixelAtFromBottom;

/// A full-window layer that takes every touch and counts the ones that began.
class TouchCounter : public engine::Layer
{
public:
    static TouchCounter* create()
    {
        auto* layer = engine::autoreleased(new TouchCounter());
        layer->setTouchMode(engine::TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        return layer;
    }
    // Returning true claims the touch, and the count goes up by one per tap that reaches the
    // layer. Tests read it to see whether touches were let through.
    bool touchBegan(engine::Touch*) override
    {
        ++m_began;
        return true;
    }
    int getBegan() const { return m_began; }

private:
    int m_began = 0;
};

// Each scene is one colour with a bar of another along its top, so a picture of it drawn upside
// down or shifted shows.
const Color4B OldColor{200, 40, 40, 255}, OldBar{230, 200, 40, 255};
const Color4B NewColor{40, 60, 200, 255}, NewBar{40, 200, 80, 255};
// Mix is the even blend of the two scene colours: (200 + 40) / 2 = 120, (40 + 60) / 2 = 50, (40 +
// 200) / 2 = 120.
const Color4B Black{0, 0, 0, 255}, Mix{120, 50, 120, 255};

// The scene owns the counter layer, and the layer owns the colour and the bar. The pointer handed
// back through counter is borrowed and becomes invalid once the scene is released.
engine::Scene* colourScene(Color4B colour, Color4B bar, TouchCounter** counter)
{
    engine::Scene* scene = engine::Scene::create();
    *counter = TouchCounter::create();
    scene->addChild(*counter);
    (*counter)->addChild(engine::LayerColor::create(colour));
    engine::LayerColor* top = engine::LayerColor::create(bar, 768, 64);
    // The bar is 64 high and starts at 960, so it ends at the window's top, 1024.
    top->setPosition(0, 960);
    (*counter)->addChild(top);
    return scene;
}

struct Probe
{
    Vec2 point;
    Color4B expected;
};

// One row of the table. An empty probe list is allowed and means that the pixels are checked in
// some other way.
struct Case
{
    int value;
    const char* name;
    std::vector<Probe> probes; // half-way through a 1 s transition
};

// Found by GoogleTest through the argument's type, so a failing case prints its value and name
// instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.value << " " << c.name;
}

const Vec2 Centre{384, 512}, Left{100, 512}, Right{700, 512}, Low{384, 100}, High{384, 900};
const Vec2 TopLeft{60, 1000}, TopRight{700, 1000}, Away{100, 900};

// Points are in window pixels, counted from the lower left. Moves are past the middle at half
// time: in MoveInFromBottom the new bar, 960 to 1024 in its scene, covers y 692, so the scene is
// 268 to 332 below its final place, not 512. The bare value 15 is expected to run, and be traced,
// as CrossFade.
const std::vector<Case> Cases = {
    {CrossFade, "CrossFade", {{Centre, Mix}}},
    {FadeColor, "FadeColor", {{Centre, Black}}},
    {FadeTilesBottomLeft, "FadeTilesBottomLeft", {{{32, 32}, NewColor}, {{32, 992}, OldBar}, {{736, 900}, OldColor}}},
    {FadeStripesDown, "FadeStripesDown", {{{384, 990}, NewBar}, {Low, OldColor}}},
    {FadeTilesTopRight, "FadeTilesTopRight", {{{736, 992}, NewBar}, {{32, 32}, OldColor}}},
    {FadeStripesUp, "FadeStripesUp", {{Low, NewColor}, {{384, 990}, OldBar}}},
    {FlipDiagonal, "FlipDiagonal", {{Away, Black}}},
    {FlipHorizontal, "FlipHorizontal", {{Left, Black}}},
    {FlipVertical, "FlipVertical", {{Low, Black}}},
    {JumpAndZoom, "JumpAndZoom", {{Centre, Black}}},
    {MoveInFromBottom, "MoveInFromBottom", {{Centre, NewColor}, {{384, 692}, NewBar}, {High, OldColor}}},
    {MoveInFromLeft, "MoveInFromLeft", {{Left, NewColor}, {{100, 992}, NewBar}, {Right, OldColor}}},
    {MoveInFromRight, "MoveInFromRight", {{Right, NewColor}, {{700, 992}, NewBar}, {Left, OldColor}}},
    {MoveInFromTop, "MoveInFromTop", {{High, NewColor}, {Low, OldColor}}},
    {PageCurl, "PageCurl", {{{700, 60}, NewColor}, {{30, 1000}, OldBar}}},
    {15, "CrossFade", {{Centre, Mix}}},
    {RevealHorizontal, "RevealHorizontal", {{Left, NewColor}, {{100, 992}, NewBar}, {Right, OldColor}}},
    {RevealInOut, "RevealInOut", {{Centre, NewColor}, {{50, 50}, OldColor}, {TopLeft, OldBar}}},
    {RevealOutIn, "RevealOutIn", {{Centre, OldColor}, {{50, 50}, NewColor}, {TopLeft, NewBar}}},
    {RevealRadialCCW, "RevealRadialCCW", {{Left, NewColor}, {{100, 1000}, NewBar}, {Right, OldColor}}},
    {RevealRadialCW, "RevealRadialCW", {{Right, NewColor}, {TopRight, NewBar}, {Left, OldColor}}},
    {RevealVertical, "RevealVertical", {{Low, NewColor}, {High, OldColor}, {{384, 1000}, OldBar}}},
    {SpinZoom, "SpinZoom", {{Away, Black}}},
    {ShrinkAndGrow, "ShrinkAndGrow", {{Centre, NewColor}, {{20, 20}, Black}}},
    {SlideInFromBottom, "SlideInFromBottom", {{Centre, NewColor}, {{384, 692}, NewBar}, {High, OldColor}}},
    {SlideInFromLeft, "SlideInFromLeft", {{Left, NewColor}, {Right, OldColor}}},
    {SlideInFromRight, "SlideInFromRight", {{Right, NewColor}, {Left, OldColor}}},
    {SlideInFromTop, "SlideInFromTop", {{High, NewColor}, {{384, 268}, OldBar}, {Low, OldColor}}},
    {SplitColumns, "SplitColumns", {{{100, 100}, NewColor}, {{100, 900}, OldColor}, {Low, OldColor}, {High, NewColor}}},
    {SplitRows,
     "SplitRows",
     {{{100, 100}, NewColor}, {{700, 100}, OldColor}, {{700, 384}, NewColor}, {{100, 384}, OldColor}}},
    {TilesOff, "TilesOff", {}},
    {ZoomFlipDiagonal, "ZoomFlipDiagonal", {{Away, Black}}},
    {ZoomFlipHorizontal, "ZoomFlipHorizontal", {{Left, Black}}},
    {ZoomFlipVertical, "ZoomFlipVertical", {{Low, Black}}},
};

class Transition : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        director().reset();
        director().getView().setDesignResolutionSize(engine::Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        // Set before the first scene runs, so that scene's own change is recorded too. The list is
        // cleared at the end of SetUp to leave just the changes a test makes.
        engine::Trace::setSink([this](const std::string& type, const std::vector<engine::TraceField>& fields)
                               { recordTrace(type, fields); });
        // Taken before any scene exists. A later count equal to this plus one scene's nodes means
        // that nothing else was left behind; m_oldOnly is the same count with the old scene
        // running.
        m_baseNodes = engine::Node::getLiveNodeCount();
        director().runWithScene(colourScene(OldColor, OldBar, &m_old));
        frames(1);
        m_oldOnly = engine::Node::getLiveNodeCount();
        m_sceneChanges.clear();
    }
    void TearDown() override
    {
        // The sink captures this fixture, so it is removed before the director lets go of its
        // scenes and before the fixture ends.
        engine::Trace::setSink(nullptr);
        director().reset();
        director().setRenderer(nullptr);
        GlFixture::TearDown();
    }

    // Keeps the raw JSON text of the transition field, so expected values need their quotation
    // marks, as in "\"none\"". Other trace types are ignored.
    void recordTrace(const std::string& type, const std::vector<engine::TraceField>& fields)
    {
        if (type != "scene")
            return;
        for (const engine::TraceField& field : fields)
            if (field.key == "transition")
                m_sceneChanges.push_back(field.json);
    }
    engine::Director& director() { return engine::Director::getInstance(); }
    // Advances time in equal steps. With drawLast, drawing is asked for in the last step alone,
    // which is enough for reading the screen afterwards.
    void frames(int count, bool drawLast = false)
    {
        for (int i = 0; i < count; ++i)
            director().mainLoop(1.0f / 60.0f, drawLast && i == count - 1);
    }
    // Queues both ends of the touch for the same frame and then runs that frame. A tap therefore
    // uses up 1/60 s, which the frame counts in the tests have to include.
    void tap(Vec2 point)
    {
        director().queueTouch(engine::TouchPhase::Began, 0, director().convertToUI(point));
        director().queueTouch(engine::TouchPhase::Ended, 0, director().convertToUI(point));
        frames(1);
    }
    engine::Scene* newScene() { return colourScene(NewColor, NewBar, &m_new); }

    TouchCounter* m_old = nullptr;
    TouchCounter* m_new = nullptr;
    std::int64_t m_baseNodes = 0;
    std::int64_t m_oldOnly = 0;
    std::vector<std::string> m_sceneChanges;
};

class EveryTransition : public Transition, public ::testing::WithParamInterface<Case>
{
};

/// Tiles of the 12 x 16 board that show the new scene, probed at their centres.
int tilesShowingNew(const engine::Image& frame)
{
    int count = 0;
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 12; ++i)
        {
            // Tiles are 64 pixels wide, so the centres run from 32 to 736 across and from 32 to
            // 992 up.
            Color4B c = pixelAtFromBottom(frame, i * 64 + 32, j * 64 + 32);
            // The bar fills exactly the top row of tiles, so a new tile there shows NewBar and has
            // to be counted as well.
            count += testsupport::colorNear(c, NewColor, 8) || testsupport::colorNear(c, NewBar, 8);
        }
    return count;
}

TEST_P(EveryTransition, RunsItsSecondWithTouchesRefusedThenReleasesTheOldScene)
{
    const Case& c = GetParam();
    engine::Scene* next = newScene();
    // Counted before presenting, because the transition may add nodes of its own that are not part
    // of the new scene.
    const std::int64_t newNodes = engine::Node::getLiveNodeCount() - m_oldOnly;
    QelNavigation::presentView(next, c.value, 1.0f);
    frames(1); // the frame that starts it
    ASSERT_TRUE(director().getRunningScene()->isTransition());
    EXPECT_EQ(director().getRunningScene()->getInScene(), next);

    frames(30, true); // half-way, drawn
    engine::Image frame = context().readFrame();
    for (const Probe& probe : c.probes)
        EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(frame, int(probe.point.x), int(probe.point.y)),
                                           probe.expected, 12))
            << "at (" << probe.point.x << ", " << probe.point.y << ")";
    // The row for this transition has no probes: the test checks how many tiles have changed, not
    // which ones.
    if (c.value == TilesOff)
    {
        EXPECT_NEAR(tilesShowingNew(frame), 96, 1) << "half of the 192 tiles are off";
    }

    tap(Centre);
    EXPECT_EQ(m_old->getBegan(), 0) << "the old scene took a touch during the transition";
    EXPECT_EQ(m_new->getBegan(), 0) << "the new scene took a touch during the transition";

    // 30 frames, 1 for the tap and these 28 make 59, so the transition must still be running. One
    // more makes 60 frames, a full second.
    frames(28, true); // the 59th frame after the start
    EXPECT_TRUE(director().getRunningScene()->isTransition());
    frames(1, true); // the 60th: one second
    EXPECT_EQ(director().getRunningScene(), next);

    frames(1);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), m_baseNodes + newNodes) << "the old scene was not released";
    // The whole list is compared, so a second trace entry for the same change would fail as well
    // as a wrong name.
    EXPECT_EQ(m_sceneChanges, std::vector<std::string>{engine::jsonQuote(c.name)});
    tap(Centre);
    EXPECT_EQ(m_new->getBegan(), 1) << "touches did not come back after the transition";
}

// Test names must be unique within a suite. CrossFade occurs twice in the table, so the value is
// put in front of the name.
INSTANTIATE_TEST_SUITE_P(Table, EveryTransition, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param)
                         { return std::to_string(param.param.value) + "_" + param.param.name; });

TEST_F(Transition, ValuesOutsideTheTableLeaveTheRunningSceneAlone)
{
    // The two values just outside the table. The refused scene is held by nobody, so two frames
    // later the node count must be back to that of the old scene alone.
    for (int value : {-1, 34})
    {
        SCOPED_TRACE(value);
        engine::Scene* running = director().getRunningScene();
        QelNavigation::presentView(newScene(), value, 1.0f);
        frames(2);
        EXPECT_EQ(director().getRunningScene(), running);
        EXPECT_EQ(engine::Node::getLiveNodeCount(), m_oldOnly) << "the refused scene was kept";
    }
    EXPECT_TRUE(m_sceneChanges.empty());
}

TEST_F(Transition, PresentingWithoutATransitionSwitchesInTheNextFrame)
{
    engine::Scene* next = newScene();
    const std::int64_t newNodes = engine::Node::getLiveNodeCount() - m_oldOnly;
    QelNavigation::presentView(next);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), m_baseNodes + newNodes);
    EXPECT_EQ(m_sceneChanges, std::vector<std::string>{"\"none\""});
}

// A scene change made while a transition runs: the director must enter the scene that replaces
// the transition, unless it is the transition's own new scene.
TEST_F(Transition, ANewTransitionDuringOneTakesOverItsNewScene)
{
    // Half-way through a page curl to B, a move-in to C starts: B is what C covers, A goes at
    // once, and when the move ends only C is left.
    engine::Scene* b = newScene();
    QelNavigation::presentView(b, PageCurl, 1.0f);
    frames(31, true);
    // Kept aside because the next colourScene call overwrites m_new with C's layer.
    TouchCounter* bLayer = m_new;
    const std::int64_t beforeC = engine::Node::getLiveNodeCount();
    engine::Scene* c = colourScene(Black, NewBar, &m_new);
    const std::int64_t cNodes = engine::Node::getLiveNodeCount() - beforeC;
    // Includes C but not yet the transition that brings it in. The count must fall below this one
    // frame later, even with that transition's own nodes added, so A has to be gone by then.
    const std::int64_t before = engine::Node::getLiveNodeCount();
    QelNavigation::presentView(c, MoveInFromRight, 0.5f);
    frames(1);
    EXPECT_EQ(director().getRunningScene()->getInScene(), c);
    EXPECT_LT(engine::Node::getLiveNodeCount(), before) << "the first old scene was not let go";
    // Half of the 0.5 s move. The tap below takes another frame and the 14 after it complete the
    // 30.
    frames(15, true);
    engine::Image frame = context().readFrame();
    // C comes from the right and has not reached x 50 yet. B's plain colour here shows that its
    // page curl was undone when the second transition took over.
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(frame, 50, 512), NewColor, 12)) << "B, flat again";
    tap(Centre);
    EXPECT_EQ(bLayer->getBegan(), 0);
    EXPECT_EQ(m_new->getBegan(), 0);
    frames(14);
    EXPECT_EQ(director().getRunningScene(), c);
    frames(1);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), m_baseNodes + cNodes) << "A or B was kept";
    tap(Centre);
    EXPECT_EQ(m_new->getBegan(), 1);
}

TEST_F(Transition, APlainChangeDuringOneEndsBothOfItsScenes)
{
    QelNavigation::presentView(newScene(), PageCurl, 1.0f);
    frames(31);
    TouchCounter* other = nullptr;
    const std::int64_t before = engine::Node::getLiveNodeCount();
    engine::Scene* c = colourScene(Black, NewBar, &other);
    const std::int64_t cNodes = engine::Node::getLiveNodeCount() - before;
    // No transition value is given, so C replaces the running page curl outright. Both scenes of
    // the curl must be released, not just the old one.
    QelNavigation::presentView(c);
    frames(2);
    EXPECT_EQ(director().getRunningScene(), c);
    EXPECT_EQ(engine::Node::getLiveNodeCount(), m_baseNodes + cNodes) << "a scene of the transition was kept";
    tap(Centre);
    EXPECT_EQ(other->getBegan(), 1);
}

} // namespace

namespace
{

TEST_F(Transition, ThePageCurlsFirstFrameKeepsTheOldScenesPictureOnScreenAndTheNextOneTurnsIt)
{
    frames(1, true); // the old scene alone, as every frame before a change shows it
    QelNavigation::presentView(newScene(), PageCurl, 1.0f);
    // The frame that builds the new scene would show the flat page, the old scene whole: the
    // picture of it that the frame already holds stays, and nothing is drawn.
    EXPECT_FALSE(director().mainLoop(1.0f / 60.0f, true));
    engine::Image first = context().readFrame();
    for (Vec2 p : {Vec2(760, 8), Centre, Vec2(8, 1016)})
        EXPECT_TRUE(
            testsupport::colorNear(pixelAtFromBottom(first, int(p.x), int(p.y)), p.y > 960 ? OldBar : OldColor, 12))
            << "at (" << p.x << ", " << p.y << ")";
    // Off screen, that frame drew the lower half of the page's picture, and the next, which
    // lifts the page, the upper half: the two meet on a row, neither drawn over by the other.
    engine::GridBase* grid = director().getRunningScene()->getOutScene()->getGrid();
    ASSERT_TRUE(grid && grid->getTarget()) << "nothing of the old scene was captured ahead";
    auto pageAt = [&](int x, int y) { return pixelAtFromBottom(grid->getTarget()->readPixelsRaw(), x, y); };
    EXPECT_EQ(pageAt(384, 511), OldColor);
    EXPECT_EQ(pageAt(384, 512), (Color4B{0, 0, 0, 0})) << "the upper half is the next frame's";
    EXPECT_TRUE(director().mainLoop(1.0f / 60.0f, true)) << "the page lifts: the frame is drawn";
    for (int y : {8, 511, 512, 1000})
        EXPECT_EQ(pageAt(384, y), y > 960 ? OldBar : OldColor) << "row " << y;
    // What the old scene does from now on is not seen: the page turned is that picture.
    static_cast<engine::Node*>(m_old->getChildren().front())->setVisible(false);
    frames(28, true);
    engine::Image half = context().readFrame();
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, 30, 1000), OldBar, 12));
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, 40, 880), OldColor, 12));
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, 700, 60), NewColor, 12));
}

TEST_F(Transition, ThePageCurlsFirstFrameIsDrawnWhenTheFrameNoLongerHoldsTheOldScene)
{
    // A changed viewport (a resized window) or a frame that showed something else leaves no
    // picture of the old scene to keep; the flat page is then drawn, and shows the old scene.
    frames(1, true);
    // Uses the same values as a full window. Setting the viewport is itself enough to give up the
    // kept picture, so mainLoop must report a drawn frame.
    renderer().setFrameViewport(engine::Rect(0, 0, 768, 1024), engine::Size(768, 1024));
    QelNavigation::presentView(newScene(), PageCurl, 1.0f);
    EXPECT_TRUE(director().mainLoop(1.0f / 60.0f, true));
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(context().readFrame(), 384, 512), OldColor, 12));

    // Draws a frame in the middle of the curl, so the screen holds a mixture when the next page
    // curl is requested.
    frames(1, true);
    QelNavigation::presentView(colourScene(OldColor, OldBar, &m_old), PageCurl, 1.0f);
    EXPECT_TRUE(director().mainLoop(1.0f / 60.0f, true)) << "the last picture was of a page curl, not its old scene";
}

TEST_F(Transition, AMoveInKeepsItsFirstPictureAndShowsTheNewSceneOnlyWhereItStands)
{
    frames(1, true);
    engine::Scene* in = newScene();
    // Content past the new scene's left edge: it must not be seen over the old scene.
    engine::LayerColor* beyond = engine::LayerColor::create(NewBar, 300, 1024);
    // Placed directly left of the new scene, this layer moves with it and would cover the 300
    // pixels before its edge if drawing were not limited to the scene's own area.
    beyond->setPosition(-300, 0);
    m_new->addChild(beyond);
    QelNavigation::presentView(in, MoveInFromRight, 1.0f);
    EXPECT_FALSE(director().mainLoop(1.0f / 60.0f, true)) << "the new scene still stands outside the window";
    frames(29, true);
    float edge = in->getPosition().x;
    // Keeps both probes below in the window: edge - 100 stays above 50 and edge + 20 below 720.
    ASSERT_GT(edge, 150);
    ASSERT_LT(edge, 700);
    engine::Image half = context().readFrame();
    // This point is inside the extra layer's reach, so OldColor here means that the layer was cut
    // off at the new scene's edge.
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, int(edge) - 100, 512), OldColor, 12));
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, int(edge) + 20, 512), NewColor, 12));
}

TEST_F(Transition, ASecondPageCurlTurnsItsOwnOldSceneInThePictureTheFirstOneUsed)
{
    QelNavigation::presentView(newScene(), PageCurl, 1.0f);
    frames(2, true);
    engine::Scene* turning = director().getRunningScene()->getOutScene();
    // The grid and its target must exist by the second frame. The assertion also protects the
    // pointer chain that follows.
    ASSERT_TRUE(turning && turning->getGrid() && turning->getGrid()->getTarget());
    engine::RenderTarget* picture = turning->getGrid()->getTarget();
    // More than the 60 frames of the first curl, so it is over and the scene it brought in is
    // running. That scene is the one the second curl turns.
    frames(61, true);
    ASSERT_EQ(director().getRunningScene(), m_new->getParent());

    TouchCounter* third = nullptr;
    QelNavigation::presentView(colourScene(OldColor, OldBar, &third), PageCurl, 1.0f);
    frames(2, true);
    turning = director().getRunningScene()->getOutScene();
    ASSERT_TRUE(turning && turning->getGrid());
    EXPECT_EQ(turning->getGrid()->getTarget(), picture) << "a new render target was made";
    frames(28, true);
    engine::Image half = context().readFrame();
    // Reusing the render target must not mean reusing its contents. The bar and colour of the
    // first curl's new scene show that the picture was taken afresh for the second.
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, 30, 1000), NewBar, 12)) << "the first page was turned";
    EXPECT_TRUE(testsupport::colorNear(pixelAtFromBottom(half, 40, 880), NewColor, 12));
}

} // namespace

namespace
{

/// Rows of the uncovered new scene where a pixel is darker or lighter than both its neighbours
/// above and below: a row drawn twice over (the shadow laid on it twice) stands out so.
int rowsStandingOut(const engine::Image& frame)
{
    int count = 0;
    auto sum = [](Color4B c) { return c.r + c.g + c.b; };
    for (int x = 0; x < 768; x += 4)
        for (int y = 1; y + 1 < 1024; ++y)
        {
            Color4B below = pixelAtFromBottom(frame, x, y - 1), at = pixelAtFromBottom(frame, x, y),
                    above = pixelAtFromBottom(frame, x, y + 1);
            if (at.b <= at.r || below.b <= below.r || above.b <= above.r)
                continue; // not the new scene (blue), or its edge
            int up = sum(at) - sum(above), down = sum(at) - sum(below);
            count += (up > 6 && down > 6) || (up < -6 && down < -6);
        }
    return count;
}

int blackPixels(const engine::Image& frame)
{
    int count = 0;
    for (int y = 0; y < 1024; y += 2)
        for (int x = 0; x < 768; x += 2)
        {
            Color4B c = pixelAtFromBottom(frame, x, y);
            count += c.r < 8 && c.g < 8 && c.b < 8;
        }
    return count;
}

TEST_F(Transition, ThePageCurlShowsTheNewSceneWhereverThePageHasLiftedAndDrawsNoPixelOfItTwice)
{
    // The new scene is drawn only past the fold, in bands of rows: none may leave a gap where
    // the window shows nothing (black), nor share a row with the next. The new scene lets the
    // black under it show through, so that a row drawn twice comes out brighter.
    frames(1, true);
    QelNavigation::presentView(colourScene({40, 60, 200, 160}, NewBar, &m_new), PageCurl, 1.0f);
    frames(2, true);
    for (int frame = 3; frame < 60; frame += 4)
    {
        SCOPED_TRACE("frame " + std::to_string(frame));
        frames(4, true);
        engine::Image picture = context().readFrame();
        EXPECT_EQ(blackPixels(picture), 0);
        EXPECT_EQ(rowsStandingOut(picture), 0);
    }
}

} // namespace
