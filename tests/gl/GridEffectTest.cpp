/*
 * Puts grid effects on nodes in a 768 x 1024 design and checks them in two ways: by sampling
 * pixels of drawn frames, and by reading the mesh an effect leaves in its node's grid. The pixel
 * tests let the director run the actions in steps of 1/60 s, while the mesh tests call
 * startWithTarget and then update with a progress from 0 to 1, so they need no frames. Where one
 * node serves several effects, its actions are stopped and its grid removed between rounds.
 */
#include "engine/actions/Repeat.h"
#include "engine/grid/FadeOutTiles.h"
#include "engine/grid/FlipEffects.h"
#include "engine/grid/Grid3D.h"
#include "engine/grid/GridControl.h"
#include "engine/grid/PageTurn3D.h"
#include "engine/grid/TileEffects.h"
#include "engine/grid/TiledGrid3D.h"
#include "engine/grid/WaveEffects.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GlFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using engine::Color4B;
using engine::Size;
using engine::Vec2;
using testsupport::colorNear;
using testsupport::pixelAtFromBottom;

const Color4B Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

/// A 64 x 64 picture whose quadrants differ, so a mirrored or upside-down capture shows.
engine::Texture2D* quadrants()
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 64; ++y) // rows top-down
        for (int x = 0; x < 64; ++x)
        {
            // Upper half red then green, lower half blue then white. Rows run top-down here but
            // the samples below count y from the bottom, so red is expected at the larger y.
            Color4B c = y < 32 ? (x < 32 ? Red : Green) : (x < 32 ? Blue : White);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return engine::Texture2D::createWithImage(engine::Image(64, 64, rgba));
}

class GridEffect : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        director().reset();
        director().getView().setDesignResolutionSize(Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        director().runWithScene(engine::Scene::create());
        // The tests reach the scene through getRunningScene, so the director takes one undrawn
        // step before they start.
        frames(1);
    }
    void TearDown() override
    {
        // The scene goes first, while the director still has its renderer and before the base
        // fixture is torn down, because its nodes hold textures.
        director().reset();
        director().setRenderer(nullptr);
        GlFixture::TearDown();
    }

    engine::Director& director() { return engine::Director::getInstance(); }
    engine::Scene* scene() { return director().getRunningScene(); }
    void frames(int count, bool drawLast = false)
    {
        // Only the last step can be drawn: frames(31, true) advances time 31 times but renders
        // once.
        for (int i = 0; i < count; ++i)
            director().mainLoop(1.0f / 60.0f, drawLast && i == count - 1);
    }
    /// The quadrant picture at (300, 400), twice its size: it covers 236..364 x 336..464.
    engine::Sprite* addQuadrants()
    {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(quadrants());
        sprite->setPosition(300, 400);
        sprite->setScale(2);
        scene()->addChild(sprite);
        return sprite;
    }
    static void expectQuadrantsInPlace(const engine::Image& image, const std::string& what)
    {
        SCOPED_TRACE(what);
        // The four points lie 50 from the centre (300, 400) on both axes, 14 inside the picture's
        // edge. A mirrored capture would swap red with green, an upside-down one red with blue.
        // The fifth point, (200, 300), is outside the picture and must stay background.
        EXPECT_TRUE(colorNear(pixelAtFromBottom(image, 250, 450), Red, 2));
        EXPECT_TRUE(colorNear(pixelAtFromBottom(image, 350, 450), Green, 2));
        EXPECT_TRUE(colorNear(pixelAtFromBottom(image, 250, 350), Blue, 2));
        EXPECT_TRUE(colorNear(pixelAtFromBottom(image, 350, 350), White, 2));
        EXPECT_TRUE(colorNear(pixelAtFromBottom(image, 200, 300), Color4B{0, 0, 0, 255}, 2));
    }
};

TEST_F(GridEffect, FlatGridsDrawTheNodeWhereItStandsInTheFrameAndInsideARenderTarget)
{
    // Effects of amplitude 0 leave the mesh flat: the captured picture must come back exactly
    // where, and the way round, the node draws it without a grid, also when the whole scene is
    // itself being drawn into a render target (a transition's picture).
    engine::Sprite* sprite = addQuadrants();
    using Effect = std::function<engine::Action*()>;
    const std::vector<std::pair<std::string, Effect>> effects = {
        {"none", [] { return nullptr; }},
        {"shared vertices", [] { return engine::Waves::create(1, Size(8, 8), 2, 0, true, true); }},
        {"tiles", [] { return engine::WavesTiles3D::create(1, Size(8, 8), 2, 0); }},
    };
    for (const auto& [name, effect] : effects)
    {
        // The "none" case returns null and runs nothing: it is the control that shows the sample
        // points hold for the bare sprite.
        if (engine::Action* action = effect())
            sprite->runAction(action);
        frames(2, true);
        // A sprite without a grid would pass the pixel checks too, so make sure first that the
        // effect really installed one.
        ASSERT_EQ(sprite->getGrid() != nullptr, name != "none");
        expectQuadrantsInPlace(context().readFrame(), name + " in the frame");

        // The target is as large as the window, so the same sample points apply. It is cleared to
        // opaque black because the point outside the picture is compared with alpha 255.
        engine::Ref<engine::RenderTarget> target = engine::RenderTarget::create(768, 1024);
        renderer().pushTarget(target.get());
        renderer().clear({0, 0, 0, 1});
        scene()->visit(renderer(), engine::AffineTransform::identity());
        renderer().popTarget();
        renderer().flush();
        expectQuadrantsInPlace(target->readPixelsRaw(), name + " in a render target");
        sprite->stopAllActions();
        sprite->setGrid(nullptr);
    }
}

TEST_F(GridEffect, FadeOutTilesSweepFromTheCornerTheirNameFaces)
{
    // Tiles of 64 points over the window; at the midpoint the corner where the sweep starts is
    // empty and the opposite one still shows the picture.
    struct Case
    {
        std::string name;
        std::function<engine::Action*()> make;
        Vec2 gone, kept;
    };
    // Points count from the bottom left and lie 20 inside the window's edges, as in 768 - 20 = 748
    // and 1024 - 20 = 1004, so each falls in an outermost tile. Up and Down use a single column of
    // strips 1024 / 16 = 64 high, hence the middle x of 384.
    const std::vector<Case> cases = {
        {"TR", [] { return engine::FadeOutTRTiles::create(1, Size(12, 16)); }, {20, 20}, {748, 1004}},
        {"BL", [] { return engine::FadeOutBLTiles::create(1, Size(12, 16)); }, {748, 1004}, {20, 20}},
        {"Up", [] { return engine::FadeOutUpTiles::create(1, Size(1, 16)); }, {384, 20}, {384, 1004}},
        {"Down", [] { return engine::FadeOutDownTiles::create(1, Size(1, 16)); }, {384, 1004}, {384, 20}},
    };
    auto* backdrop = engine::Sprite::createWithTexture(quadrants());
    backdrop->setAnchorPoint(Vec2(0, 0));
    backdrop->setScale(12, 16); // the whole window
    scene()->addChild(backdrop);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        backdrop->runAction(c.make());
        // 31 steps of 1/60 s bring the one-second effect to about its midpoint.
        frames(31, true);
        engine::Image frame = context().readFrame();
        EXPECT_TRUE(colorNear(pixelAtFromBottom(frame, int(c.gone.x), int(c.gone.y)), {0, 0, 0, 255}, 2));
        // No quadrant of the backdrop is black, so anything but black means the tile is still
        // there, whichever quadrant it shows.
        EXPECT_FALSE(colorNear(pixelAtFromBottom(frame, int(c.kept.x), int(c.kept.y)), {0, 0, 0, 255}, 2));
        backdrop->stopAllActions();
        backdrop->setGrid(nullptr);
    }
}

TEST_F(GridEffect, PageTurnStartsFlatLiftsTheCurlAndEndsOutsideTheWindow)
{
    engine::Node* page = engine::Node::create();
    scene()->addChild(page);
    // No director runs this action, so the test holds it in a Ref and drives it by hand. The page
    // can be an empty node because only vertices are examined.
    engine::Ref<engine::PageTurn3D> turn = engine::PageTurn3D::create(1, Size(24, 32));
    turn->startWithTarget(page);
    auto& grid = static_cast<engine::Grid3D&>(*page->getGrid());
    auto eachVertex = [&](const std::function<void(engine::Vec3 now, engine::Vec3 flat)>& check)
    {
        // Both bounds are inclusive: 24 x 32 cells have 25 x 33 = 825 vertices, so the limits of
        // 100 below ask for a clear share of the page on either side, not an exact curl.
        for (int j = 0; j <= grid.getRows(); ++j)
            for (int i = 0; i <= grid.getColumns(); ++i)
                check(grid.getVertex(i, j), grid.getOriginalVertex(i, j));
    };
    turn->update(0);
    eachVertex([](engine::Vec3 now, engine::Vec3 flat) { EXPECT_EQ(now, flat); });

    turn->update(0.5f);
    int lifted = 0, flat = 0;
    eachVertex([&](engine::Vec3 now, engine::Vec3) { (now.z > 0 ? lifted : flat) += 1; });
    EXPECT_GT(lifted, 100);
    EXPECT_GT(flat, 100);
    EXPECT_EQ(grid.getVertex(24, 0).z, grid.getVertex(23, 0).z) << "the lifted corner lies flat on its back";

    turn->update(1);
    // Clearing either edge is enough, so part of the mesh may leave to the left and part over the
    // top.
    eachVertex([](engine::Vec3 now, engine::Vec3)
               { EXPECT_TRUE(now.x < 0 || now.y > 1024) << "(" << now.x << ", " << now.y << ") still in view"; });
}

TEST_F(GridEffect, ARepeatedEffectKeepsItsGridUntilStopGridTakesItOff)
{
    engine::Sprite* sprite = addQuadrants();
    // One round lasts 0.1 s, or 6 steps of 1/60 s, so the 20 frames further down cross several
    // restarts.
    sprite->runAction(engine::RepeatForever::create(engine::Waves::create(0.1f, Size(5, 5), 5, 20, false, true)));
    frames(1, true);
    engine::GridBase* grid = sprite->getGrid();
    ASSERT_NE(grid, nullptr);
    engine::RenderTarget* target = grid->getTarget();
    frames(20, true); // three rounds
    EXPECT_EQ(sprite->getGrid(), grid);
    EXPECT_EQ(grid->getTarget(), target) << "each round would otherwise make a window-sized target";
    EXPECT_TRUE(grid->isActive());
    sprite->stopAllActions();
    // StopGrid is itself an action, so a frame has to pass before its result can be checked. The
    // endless waves are stopped beforehand, as they would not end by themselves.
    sprite->runAction(engine::StopGrid::create());
    frames(1, true);
    EXPECT_EQ(sprite->getGrid(), nullptr);
    expectQuadrantsInPlace(context().readFrame(), "after StopGrid");
}

TEST_F(GridEffect, AKeptCaptureIsDrawnAgainUntilTheShapeIsRestored)
{
    // A transition's old scene is captured once and its picture reused: what the node does after
    // the first capture must not show, until a restored grid captures it anew.
    engine::Sprite* sprite = addQuadrants();
    // Ten seconds outlast the few frames of this test, so the effect cannot finish midway.
    sprite->runAction(engine::Waves::create(10, Size(8, 8), 2, 0, true, true)); // flat all along
    frames(1, true);
    engine::GridBase* grid = sprite->getGrid();
    ASSERT_NE(grid, nullptr);
    grid->setKeepsCapture(true);
    // Draws once more with the flag set while the sprite is still at (300, 400), so the kept
    // picture shows the old place.
    frames(1, true);
    sprite->setPosition(600, 800);
    frames(2, true);
    expectQuadrantsInPlace(context().readFrame(), "kept");
    grid->restore();
    frames(1, true);
    engine::Image moved = context().readFrame();
    // The sprite moved by (300, 400), so the red sample moves from (250, 450) to (550, 850) and
    // its old place must be background.
    EXPECT_TRUE(colorNear(pixelAtFromBottom(moved, 250, 450), Color4B{0, 0, 0, 255}, 2));
    EXPECT_TRUE(colorNear(pixelAtFromBottom(moved, 550, 850), Red, 2));
}

TEST_F(GridEffect, ShuffledAndSwitchedOffTilesFollowTheirSeed)
{
    auto tilesAfter = [&](engine::TiledGrid3DAction* effect)
    {
        // Nothing else runs this effect, so the Ref keeps it until the lambda returns; the node
        // belongs to the scene.
        engine::Ref<engine::Action> keep(effect);
        engine::Node* node = engine::Node::create();
        scene()->addChild(node);
        effect->startWithTarget(node);
        effect->update(0.5f);
        std::vector<float> corners;
        auto& grid = static_cast<engine::TiledGrid3D&>(*node->getGrid());
        // Tiles, unlike vertices, have exclusive bounds: 6 x 8 tiles give 48 pairs, one x and one
        // y each, so a tile shifted along either axis changes the list.
        for (int j = 0; j < grid.getRows(); ++j)
            for (int i = 0; i < grid.getColumns(); ++i)
                corners.insert(corners.end(), {grid.getTile(i, j).bl.x, grid.getTile(i, j).tr.y});
        return corners;
    };
    EXPECT_EQ(tilesAfter(engine::ShuffleTiles::create(1, Size(6, 8), 7)),
              tilesAfter(engine::ShuffleTiles::create(1, Size(6, 8), 7)));
    // Guards the check above, which an effect that ignored its seed would pass as well. Each call
    // builds a new node and grid, so only the seed differs.
    EXPECT_NE(tilesAfter(engine::ShuffleTiles::create(1, Size(6, 8), 7)),
              tilesAfter(engine::ShuffleTiles::create(1, Size(6, 8), 8)));
    EXPECT_EQ(tilesAfter(engine::TurnOffTiles::create(1, Size(6, 8), 3)),
              tilesAfter(engine::TurnOffTiles::create(1, Size(6, 8), 3)));
}

} // namespace
