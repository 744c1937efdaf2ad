// Pictures of every grid effect at its midpoint and of four transitions half-way, written to
// /tmp/effects-shots/ for a person to look at. The tests check that each effect changes the
// picture where it should, and how much of each scene a transition shows half-way.

#include "Classes/kit/QelGridActions.h"
#include "Classes/kit/QelNavigation.h"
#include "engine/grid/PageTurn3D.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GlFixture.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using engine::Size;
using engine::Vec2;

const std::string ShotDir = "/tmp/effects-shots";

/// Every other pixel of every other row: enough to judge an effect by eye.
engine::Image halfSize(const engine::Image& full)
{
    const int w = full.getWidth() / 2, h = full.getHeight() / 2;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4);
    const std::uint8_t* in = full.getData().data();
    std::uint8_t* to = out.data();
    for (int y = 0; y < h; ++y)
    {
        const std::uint8_t* row = in + static_cast<std::size_t>(y) * 2 * full.getWidth() * 4;
        for (int x = 0; x < w; ++x, to += 4)
            std::memcpy(to, row + static_cast<std::size_t>(x) * 8, 4);
    }
    return engine::Image(w, h, std::move(out));
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    static std::uint32_t table[256] = {};
    if (table[1] == 0)
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBig(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.insert(out.end(),
               {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)});
}

void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body)
{
    putBig(out, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBig(out, crc32(typed.data(), typed.size()));
}

/// A PNG whose pixels are stored, not compressed: a test writes two dozen of these in the time
/// compressing one would take, and the files are for looking at, not for keeping.
bool writeQuickPng(const std::string& path, const engine::Image& image)
{
    const std::size_t rowBytes = static_cast<std::size_t>(image.getWidth()) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.getHeight());
    for (int y = 0; y < image.getHeight(); ++y)
    {
        raw.push_back(0); // no filter
        const std::uint8_t* row = image.getData().data() + rowBytes * y;
        raw.insert(raw.end(), row, row + rowBytes);
    }
    std::vector<std::uint8_t> deflate{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw)
        a = (a + byte) % 65521, b = (b + a) % 65521;
    for (std::size_t at = 0; at < raw.size(); at += 65535)
    {
        auto length = static_cast<std::uint16_t>(std::min<std::size_t>(65535, raw.size() - at));
        deflate.push_back(at + length == raw.size() ? 1 : 0);
        deflate.insert(deflate.end(), {std::uint8_t(length), std::uint8_t(length >> 8), std::uint8_t(~length),
                                       std::uint8_t(~length >> 8)});
        deflate.insert(deflate.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                       raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    putBig(deflate, (b << 16) | a);
    std::vector<std::uint8_t> header;
    putBig(header, static_cast<std::uint32_t>(image.getWidth()));
    putBig(header, static_cast<std::uint32_t>(image.getHeight()));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", deflate);
    putChunk(png, "IEND", {});
    return engine::FileUtils::getInstance().writeFileAtomically(path, png);
}

class EffectShots : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(testsupport::resourceDir());
        director().reset();
        director().getView().setDesignResolutionSize(Size(768, 1024), engine::ResolutionPolicy::ExactFit);
        director().setRenderer(&renderer());
        std::filesystem::create_directories(ShotDir);
    }
    void TearDown() override
    {
        director().reset();
        director().setRenderer(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        GlFixture::TearDown();
    }

    engine::Director& director() { return engine::Director::getInstance(); }
    void frames(int count, bool drawLast)
    {
        for (int i = 0; i < count; ++i)
            director().mainLoop(1.0f / 60.0f, drawLast && i == count - 1);
    }
    /// A scene showing a full-window picture, which is returned.
    static engine::Scene* pictureScene(const std::string& file, engine::Sprite** picture = nullptr)
    {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        engine::Sprite* sprite = engine::Sprite::create(file);
        sprite->setPosition(384, 512);
        layer->addChild(sprite);
        scene->addChild(layer);
        if (picture)
            *picture = sprite;
        return scene;
    }
    /// The last frame as stored (the frame is opaque, so no alpha needs undoing).
    engine::Image lastFrame() { return context().getFrameTarget()->readPixelsRaw(); }
    void save(const std::string& name)
    {
        std::string path = ShotDir + "/" + name + ".png";
        ASSERT_TRUE(writeQuickPng(path, halfSize(lastFrame())));
    }
    /// Pixels that differ, every fourth one across and down, within the rectangle of rows from
    /// the top (the whole frame by default).
    static std::size_t differingPixels(const engine::Image& a, const engine::Image& b, float left = 0, float top = 0,
                                       float right = 1e9f, float bottom = 1e9f)
    {
        std::size_t count = 0;
        const int x0 = std::max(0, static_cast<int>(left)), y0 = std::max(0, static_cast<int>(top));
        const int x1 = std::min(a.getWidth(), static_cast<int>(std::min(right, 1e6f)));
        const int y1 = std::min(a.getHeight(), static_cast<int>(std::min(bottom, 1e6f)));
        for (int y = y0 - y0 % 4; y < y1; y += 4)
            for (int x = x0 - x0 % 4; x < x1; x += 4)
                count += x >= x0 && y >= y0 && a.pixelAt(x, y) != b.pixelAt(x, y);
        return count;
    }
    /// Shares (0 to 1) of sampled pixels of `frame` that show `first`, that show `second`, and
    /// that are plain black (nothing drawn there).
    struct Mix
    {
        double first = 0, second = 0, black = 0;
    };
    static Mix mixOf(const engine::Image& frame, const engine::Image& first, const engine::Image& second)
    {
        Mix mix;
        int samples = 0;
        for (int y = 0; y < frame.getHeight(); y += 4)
            for (int x = 0; x < frame.getWidth(); x += 4, ++samples)
            {
                std::uint32_t p = frame.pixelAt(x, y);
                mix.first += p == first.pixelAt(x, y);
                mix.second += p == second.pixelAt(x, y) && p != first.pixelAt(x, y);
                mix.black += (p >> 8) == 0; // red, green and blue all 0
            }
        mix.first /= samples;
        mix.second /= samples;
        mix.black /= samples;
        return mix;
    }

    std::string m_savedRoot;
};

TEST_F(EffectShots, EveryGridEffectChangesThePictureAtItsMidpoint)
{
    const Vec2 centre(384, 512);
    struct Shot
    {
        std::string name;
        std::function<engine::Action*()> make;
        float at = 0.5f; // share of the effect's second shown
    };
    const std::vector<Shot> shots = {
        {"Shaky3D", [] { return QelShaky3D::applyShaky3D(1, 12, 16, 6, false); }},
        {"Waves3D", [] { return QelWaves3D::applyWaves3D(1, 12, 16, 3, 40); }},
        // Half-way a flip is edge-on and shows nothing; a third of the way shows the turn.
        {"FlipX3D", [] { return QelFlipX3D::applyFlipX3D(1); }, 1.0f / 3},
        {"FlipY3D", [] { return QelFlipY3D::applyFlipY3D(1); }, 1.0f / 3},
        {"Ripple3D", [=] { return QelRipple3D::applyRipple3D(1, 24, 32, centre, 300, 3, 120); }},
        {"Liquid", [] { return QelLiquid::applyLiquid(1, 12, 16, 3, 20); }},
        {"Waves", [] { return QelWaves::applyWaves(1, 12, 16, 3, 20, true, true); }},
        {"Twirl", [=] { return QelTwirl::applyTwirl(1, 12, 16, centre, 1, 2.5f); }},
        {"ShakyTiles3D", [] { return QelShakyTiles3D::applyShakyTiles3D(1, 12, 16, 5, false); }},
        {"ShatteredTiles3D", [] { return QelShatteredTiles3D::applyShatteredTiles3D(1, 12, 16, 8, false); }},
        {"ShuffleTiles", [] { return QelShuffleTiles::applyShuffleTiles(1, 6, 8, 25); }},
        {"FadeOutTRTiles", [] { return QelFadeOutTRTiles::applyFadeOutTRTiles(1, 12, 16); }},
        {"FadeOutBLTiles", [] { return QelFadeOutBLTiles::applyFadeOutBLTiles(1, 12, 16); }},
        {"FadeOutUpTiles", [] { return QelFadeOutUpTiles::applyFadeOutUpTiles(1, 1, 16); }},
        {"FadeOutDownTiles", [] { return QelFadeOutDownTiles::applyFadeOutDownTiles(1, 1, 16); }},
        {"TurnOffTiles", [] { return QelTurnOffTiles::applyTurnOffTiles(1, 24, 32); }},
        {"WavesTiles3D", [] { return QelWavesTiles3D::applyWavesTiles3D(1, 12, 16, 3, 60); }},
        {"JumpTiles3D", [] { return QelJumpTiles3D::applyJumpTiles3D(1, 12, 16, 3, 40); }},
        {"SplitRows", [] { return QelSplitRows::applySplitRows(1, 8); }},
        {"SplitCols", [] { return QelSplitCols::applySplitCols(1, 6); }},
        {"Lens3D", [=] { return QelLens3D::applyLens3D(1, 24, 32, centre, 220); }},
        {"PageTurn3D", [] { return engine::PageTurn3D::create(1, Size(24, 32)); }},
    };
    engine::Sprite* picture = nullptr;
    director().runWithScene(pictureScene("baground-ipad.png", &picture));
    frames(1, true);
    engine::Image plain = lastFrame();
    for (const Shot& shot : shots)
    {
        SCOPED_TRACE(shot.name);
        picture->runAction(shot.make());
        frames(static_cast<int>(shot.at * 60 + 0.5f), true);
        EXPECT_GT(differingPixels(plain, lastFrame()), 1000u);
        save("grid-" + shot.name);
        picture->stopAllActions();
        picture->setGrid(nullptr);
    }
}

TEST_F(EffectShots, TheBandaidWavesOnASmallPicture)
{
    // The treatment's loose bandaid: 5 x 5 cells over the window, 5 waves, 20 points, vertical.
    engine::Scene* scene = pictureScene("bandaid_bg.png");
    engine::Sprite* bandaid = engine::Sprite::create("phase3.png");
    bandaid->setPosition(85, 591);
    bandaid->setScale(0.75f);
    scene->addChild(bandaid);
    director().runWithScene(scene);
    frames(1, true);
    engine::Image still = lastFrame();
    bandaid->runAction(QelWaves::applyWaves(5.0f, 5, 5, 5, 20, false, true));
    frames(100, true);
    save("grid-Waves-small-picture");
    // The picture moves up and down by up to 20 points where it stands, and nowhere else.
    engine::Image waved = lastFrame();
    const float half = bandaid->boundingBox().size.width / 2 + 24;
    const int top = 1024 - 591; // rows of the frame count from the top
    EXPECT_GT(differingPixels(still, waved, 85 - half, top - half, 85 + half, top + half), 50u);
    EXPECT_EQ(differingPixels(still, waved, 85 + half, 0, 768, 1024), 0u);
    EXPECT_EQ(differingPixels(still, waved, 0, 0, 768, top - half), 0u);
    EXPECT_EQ(differingPixels(still, waved, 0, top + half, 768, 1024), 0u);
}

TEST_F(EffectShots, FourTransitionsHalfWay)
{
    struct Shot
    {
        int value;
        std::string name;
        int frame;    // after the frame that starts the transition; 30 is half-way
        Mix expected; // about; the rest of the frame is the moving edge (the curl, the turned scene)
    };
    const std::vector<Shot> shots = {
        // The old page still lies over most of the frame; the new one shows in the corner.
        {PageCurl, "PageCurl", 24, {0.62, 0.14, 0}},
        // Half-way it is edge-on: 44 degrees turned here, the old scene alone, narrowed, on black.
        {FlipHorizontal, "FlipHorizontal", 21, {0.31, 0, 0.25}},
        {FadeTilesBottomLeft, "FadeTilesBottomLeft", 30, {0.41, 0.58, 0}},
        {RevealRadialCW, "RevealRadialCW", 24, {0.62, 0.38, 0}},
    };
    for (const Shot& shot : shots)
    {
        SCOPED_TRACE(shot.name);
        director().reset();
        director().runWithScene(pictureScene("baground-ipad.png"));
        frames(1, true);
        engine::Image outgoing = lastFrame();
        QelNavigation::presentView(pictureScene("injuryselection_Bg.png"), shot.value, 1.0f);
        frames(shot.frame + 1, true);
        save("transition-" + shot.name);
        engine::Image halfWay = lastFrame();
        frames(60, true);
        Mix mix = mixOf(halfWay, outgoing, lastFrame());
        EXPECT_NEAR(mix.first, shot.expected.first, 0.1) << "share of the old scene";
        EXPECT_NEAR(mix.second, shot.expected.second, 0.1) << "share of the new scene";
        EXPECT_NEAR(mix.black, shot.expected.black, 0.1) << "share of black";
    }
}

} // namespace
