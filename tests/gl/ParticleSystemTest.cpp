/*
 * Checks the particle system from plist loading through emission, motion and drawing to the final
 * quads or pixels. Small helpers build plist text and compressed picture data, the fixture writes
 * them to a temporary folder, and tests advance a system by calling its update directly in fixed
 * steps, without the director's loop. Drawing is judged either by reading back a real frame or by
 * recording the quads that a visit submits. Tests that expect failures also capture the log, since
 * a bad input must give exactly one error line and a system that can still be used. The random
 * generator, director, file utilities and texture cache are shared, so set-up and tear-down
 * restore what later tests depend on.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/RecordingRenderer.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace
{

using engine::ParticleSystem;
using engine::Ref;
using testsupport::colorNear;
using testsupport::pixelAtFromBottom;

constexpr float Step = 1.0f / 60.0f;

using Entries = std::vector<std::pair<std::string, std::string>>;

// std::to_string writes six decimals, so 0.5 becomes <real>0.500000</real> and anything much below
// a millionth would be written as zero.
std::string real(float value)
{
    return "<real>" + std::to_string(value) + "</real>";
}

/// One white, still, long-lived particle of 40 points: what it draws is its picture.
Entries stillParticle()
{
    // Tests change entries by position: index 1 must stay maxParticles and index 3
    // particleLifespan. The negative duration means the system emits without end.
    return {{"emitterType", real(0)},
            {"maxParticles", real(1)},
            {"duration", real(-1)},
            {"particleLifespan", real(100)},
            {"speed", real(0)},
            {"startParticleSize", real(40)},
            {"finishParticleSize", real(40)},
            {"startColorRed", real(1)},
            {"startColorGreen", real(1)},
            {"startColorBlue", real(1)},
            {"startColorAlpha", real(1)},
            {"finishColorRed", real(1)},
            {"finishColorGreen", real(1)},
            {"finishColorBlue", real(1)},
            {"finishColorAlpha", real(1)},
            {"blendFuncSource", real(1)},
            {"blendFuncDestination", real(771)}};
}

// Values go in as they are, with no escaping, so each must bring its own tags. An empty value
// leaves a key with nothing after it, which one of the broken files relies on.
std::string plistText(const Entries& entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries)
        text += "  <key>" + key + "</key>" + value + "\n";
    return text + "</dict>\n</plist>\n";
}

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& data)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The buffer is at least as large as zlib's worst case, so the single deflate call with
    // Z_FINISH can complete without a loop.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())) + 64);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // total_out is read while the stream is still open, and cuts the oversized buffer down to the
    // bytes really written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string base64(const std::vector<std::uint8_t>& data)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3)
    {
        // Three bytes form a 24-bit number that is read back as four 6-bit digits. Bytes missing
        // at the end count as zero and their digits become '='; the single byte 0x4D gives "TQ==".
        std::uint32_t n = std::uint32_t(data[i]) << 16;
        if (i + 1 < data.size())
            n |= std::uint32_t(data[i + 1]) << 8;
        if (i + 2 < data.size())
            n |= data[i + 2];
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < data.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? digits[n & 63] : '=';
        // A full line is 76 characters plus its line break, 77 in all. Output grows by four, so
        // the remainder reaches 76 after every 19 groups.
        if (out.size() % 77 == 76)
            out += '\n'; // the designer tool wraps its data too
    }
    return out;
}

engine::Image solidImage(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < size * size; ++i)
        rgba.insert(rgba.end(), {r, g, b, 255});
    return engine::Image(size, size, rgba);
}

class ParticleSystemTest : public testsupport::GlFixture
{
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        m_savedRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(testsupport::resourceDir());
        m_folder = testsupport::makeTempDir("particles");
        engine::Director::getInstance().getView().setDesignResolutionSize(engine::Size(768, 1024),
                                                                          engine::ResolutionPolicy::ExactFit);
        engine::Director::getInstance().setRenderer(&renderer());
        engine::Random::seed(1);
    }
    void TearDown() override
    {
        // The director lets go of its state and of the renderer before GlFixture::TearDown, so the
        // singleton keeps no pointer to this test's renderer.
        engine::Director::getInstance().reset();
        engine::Director::getInstance().setRenderer(nullptr);
        engine::FileUtils::getInstance().setResourceRoot(m_savedRoot);
        std::filesystem::remove_all(m_folder);
        GlFixture::TearDown();
    }

    // Returns the full path, ready to hand to create. The temporary stream closes at the end of
    // its statement, so the file is complete by then, and binary mode keeps the bytes unchanged,
    // which the cut pictures need.
    std::string write(const std::string& name, const std::string& text)
    {
        std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static void run(ParticleSystem* system, float seconds)
    {
        // Rounding matters: seconds / Step can land just under a whole number, and truncating
        // would lose a step. 0.1 s gives 6 steps and 0.5 s gives 30.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Step)); i < n; ++i)
            system->update(Step);
    }
    /// The frame's pixel under a design point, after drawing `node` alone on black.
    engine::Color4B drawnPixel(engine::Node* node, float x, float y)
    {
        // The node is visited with an identity transform, so its own position is where it lands in
        // the frame. Pixels are read only after endFrame, and y counts from the bottom as design
        // points do.
        renderer().beginFrame({0, 0, 0, 1});
        node->visit(renderer(), engine::AffineTransform::identity());
        renderer().endFrame();
        return pixelAtFromBottom(context().readFrame(), static_cast<int>(x), static_cast<int>(y));
    }

    std::string m_folder, m_savedRoot;
};

TEST_F(ParticleSystemTest, GoodFileLoadsItsDescriptionAndPicture)
{
    testsupport::LogCapture log;
    Ref<ParticleSystem> stars = ParticleSystem::create("starsExplosion.plist");
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one entry.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    ASSERT_TRUE(stars->isLoaded());
    const engine::ParticleDescription& d = stars->getDescription();
    EXPECT_EQ(d.maxParticles, 400u);
    EXPECT_FLOAT_EQ(d.duration, 0.2f);
    EXPECT_FLOAT_EQ(d.gravity.y, -250);
    EXPECT_FLOAT_EQ(d.lifespan.variance, 0.3f);
    EXPECT_FLOAT_EQ(d.finishSize.variance, 4); // written "FinishParticleSizeVariance"
    EXPECT_FLOAT_EQ(d.startColor.value.g, 0.86f);
    // The rate is not a plain copy of a count: 400 particles over a mean life of 1 s make 400 per
    // second.
    EXPECT_FLOAT_EQ(stars->getEmissionRate(), 400);
    // Source alpha over premultiplied pictures becomes one.
    EXPECT_EQ(stars->getBlendFunc(), engine::BlendFunc::premultiplied());
    ASSERT_NE(stars->getTexture(), nullptr);
    EXPECT_FALSE(stars->getTexture()->isPlaceholder());
    // Comparing pointers shows that the picture comes from the shared cache and was not loaded a
    // second time.
    EXPECT_EQ(stars->getTexture(), engine::TextureCache::getInstance().addImage("particle_star.png"));
}

TEST_F(ParticleSystemTest, EveryShippedDescriptionLoadsWithItsPicture)
{
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::resourceDir()))
    {
        if (entry.path().extension() != ".plist")
            continue;
        // Counting the files keeps the test from passing when the folder holds no plist at all.
        ++found;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        Ref<ParticleSystem> system = ParticleSystem::create(name);
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        EXPECT_TRUE(system->isLoaded());
        ASSERT_TRUE(system->getTexture());
        EXPECT_FALSE(system->getTexture()->isPlaceholder());
        run(system.get(), 0.5f);
        EXPECT_GT(system->getParticleCount(), 0u);
    }
    EXPECT_GE(found, 1);
}

TEST_F(ParticleSystemTest, BurstEmitsForItsDurationThenDiesOutAndRemovesItself)
{
    Ref<engine::Node> parent = engine::Node::create();
    // This reference keeps the system alive after it leaves its parent, so its count and parent
    // can still be read at the end.
    Ref<ParticleSystem> stars = ParticleSystem::create("starsExplosion.plist");
    stars->setAutoRemoveOnFinish(true);
    parent->addChild(stars.get());
    // Six steps at 400 per second give 40 particles. The next 9 steps reach 0.25 s, past the 0.2 s
    // duration, so emission has ended.
    run(stars.get(), 0.1f);
    EXPECT_TRUE(stars->isActive());
    EXPECT_NEAR(static_cast<double>(stars->getParticleCount()), 40, 1);
    run(stars.get(), 0.15f);
    EXPECT_FALSE(stars->isActive());
    EXPECT_NEAR(static_cast<double>(stars->getParticleCount()), 80, 6); // 400 per second for 0.2 s, a few gone
    run(stars.get(), 0.5f);
    EXPECT_GT(stars->getParticleCount(), 0u); // none lives less than 0.7 s
    EXPECT_EQ(stars->getParent(), parent.get());
    // This brings the clock to 1.75 s. The last particles appear at about 0.2 s and live at most
    // 1.3 s, so all are gone by then.
    run(stars.get(), 1.0f);
    EXPECT_EQ(stars->getParticleCount(), 0u);
    EXPECT_EQ(stars->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, InfiniteDurationKeepsTheSystemFull)
{
    Entries entries = stillParticle();
    // Fifty particles with a life of 1 s make a rate of 50 per second, so births balance deaths
    // once the system is full. The limit of 48 leaves room for slots that have just been freed.
    entries[1] = {"maxParticles", real(50)};
    entries[3] = {"particleLifespan", real(1)};
    testsupport::LogCapture log; // it has no picture, which is not what this test is about
    Ref<ParticleSystem> system = ParticleSystem::create(write("forever.plist", plistText(entries)));
    run(system.get(), 30);
    EXPECT_TRUE(system->isActive());
    EXPECT_GE(system->getParticleCount(), 48u);
    system->stopSystem();
    // Slightly more than one full life: stopping ends emission, but live particles still run out
    // their time.
    run(system.get(), 1.1f);
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->resetSystem();
    run(system.get(), 0.5f);
    // After the reset emission starts again from nothing: 50 per second for 0.5 s is 25.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 25, 1);
}

std::vector<testsupport::RecordingRenderer::Draw> recordBurst(std::uint64_t seed)
{
    // Seeding comes before the system is created, so every random number it draws, in loading or
    // in the 30 updates, belongs to the same sequence.
    engine::Random::seed(seed);
    Ref<ParticleSystem> stars = ParticleSystem::create("starsExplosion.plist");
    stars->setPosition(384, 512);
    for (int i = 0; i < 30; ++i)
        stars->update(Step);
    testsupport::RecordingRenderer recorder;
    stars->visit(recorder, engine::AffineTransform::identity());
    return recorder.draws;
}

// Compares positions and colours exactly, with no tolerance, because a replay from one seed should
// repeat the very same arithmetic. Draws are matched by index, so their order counts too.
bool sameQuads(const std::vector<testsupport::RecordingRenderer::Draw>& a,
               const std::vector<testsupport::RecordingRenderer::Draw>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const engine::Vertex* va = &a[i].quad.bl;
        const engine::Vertex* vb = &b[i].quad.bl;
        for (int k = 0; k < 4; ++k)
            if (va[k].x != vb[k].x || va[k].y != vb[k].y || !(va[k].color == vb[k].color))
                return false;
    }
    return true;
}

TEST_F(ParticleSystemTest, SameSeedReplaysExactly)
{
    auto first = recordBurst(42);
    // Two empty recordings would compare as equal, so the replay check means something only if the
    // first one drew something.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(sameQuads(first, recordBurst(42)));
    EXPECT_FALSE(sameQuads(first, recordBurst(43)));
}

TEST_F(ParticleSystemTest, MissingFileLogsOneLineAndGivesAnEmptySystem)
{
    testsupport::LogCapture log;
    Ref<ParticleSystem> system = ParticleSystem::create("no such burst.plist");
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("no such burst.plist"), std::string::npos) << log.errors()[0];
    EXPECT_FALSE(system->isLoaded());
    EXPECT_FALSE(system->isActive());
    run(system.get(), 1);
    // Resetting must not start a system that has no description: the second run still has to end
    // with no particles.
    system->resetSystem();
    run(system.get(), 1);
    EXPECT_EQ(system->getParticleCount(), 0u);
    testsupport::RecordingRenderer recorder;
    system->visit(recorder, engine::AffineTransform::identity());
    EXPECT_TRUE(recorder.draws.empty());
}

TEST_F(ParticleSystemTest, BrokenFilesLogOneLineNamingTheFileAndGiveEmptySystems)
{
    std::vector<std::uint8_t> good;
    ASSERT_TRUE(engine::FileUtils::getInstance().readFile(testsupport::resourceDir() + "/starsExplosion.plist", good));
    Entries noCount = stillParticle();
    noCount.erase(noCount.begin() + 1);
    Entries wordCount = stillParticle();
    wordCount[1] = {"maxParticles", "<integer>many</integer>"};
    Entries noValue = stillParticle();
    noValue.push_back({"speedVariance", ""});
    // Replaces the value of a key already in the list, or appends the key if it is new, so no key
    // appears twice. The value is passed as text so that spellings such as "1e30" or "NaN" reach
    // the parser exactly as given.
    auto withValue = [](const char* key, const char* value)
    {
        Entries entries = stillParticle();
        std::string written = std::string("<real>") + value + "</real>";
        auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
        if (same != entries.end())
            same->second = written;
        else
            entries.push_back({key, written});
        return plistText(entries);
    };
    // The cases run from text that is no complete plist, through sound XML with a missing or
    // mistyped entry, to numbers that parse but cannot be used, such as a life of zero or a blend
    // factor that is not whole.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated.plist", std::string(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"cut in a tag.plist", std::string(good.begin(), good.begin() + 200)},
        {"empty.plist", ""},
        {"not xml.plist", "starsExplosion, but as words"},
        {"no dict.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
        {"no count.plist", plistText(noCount)},
        {"word count.plist", plistText(wordCount)},
        {"key without value.plist", plistText(noValue)},
        {"nan lifespan.plist", withValue("particleLifespan", "nan")},
        {"zero lifespan.plist", withValue("particleLifespan", "0")},
        {"infinite speed.plist", withValue("speed", "inf")},
        {"huge size.plist", withValue("startParticleSize", "1e30")},
        {"nan colour.plist", withValue("startColorRed", "NaN")},
        {"negative blend.plist", withValue("blendFuncSource", "-70")},
        {"fractional blend.plist", withValue("blendFuncDestination", "770.5")},
    };
    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE(name);
        // A new capture for each case, so the count of one covers this file alone.
        testsupport::LogCapture log;
        Ref<ParticleSystem> system = ParticleSystem::create(write(name, text));
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(name), std::string::npos) << log.errors()[0];
        EXPECT_FALSE(system->isLoaded());
        run(system.get(), 0.5f);
        EXPECT_EQ(system->getParticleCount(), 0u);
    }
}

TEST_F(ParticleSystemTest, EmbeddedPictureIsInflatedDrawnAndReplaceable)
{
    Entries entries = stillParticle();
    // This names no existing file, so the empty log also shows that the embedded data is used
    // without trying the name first and complaining.
    entries.push_back({"textureFileName", "<string>not a file.png</string>"});
    entries.push_back(
        {"textureImageData", "<string>" + base64(gzip(solidImage(8, 255, 0, 0).encodePng())) + "</string>"});
    testsupport::LogCapture log;
    Ref<ParticleSystem> system = ParticleSystem::create(write("inside.plist", plistText(entries)));
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    ASSERT_TRUE(system->getTexture());
    EXPECT_FALSE(system->getTexture()->isPlaceholder());
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    system->setPosition(384, 512);
    // One particle over a life of 100 s would otherwise be emitted far too slowly for a test; at
    // 1000 per second it appears in the first step, and maxParticles holds the count at one.
    system->setEmissionRate(1000);
    run(system.get(), 0.1f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    EXPECT_TRUE(colorNear(drawnPixel(system.get(), 384, 512), {255, 0, 0, 255}, 2));
    // The particle reaches 20 points to each side of its centre, so a point 25 away must still be
    // black.
    EXPECT_TRUE(colorNear(drawnPixel(system.get(), 384 + 25, 512), {0, 0, 0, 255}, 2)); // 40 points across

    // A new picture at run time: the live particle shows it at once.
    system->setTexture(engine::Texture2D::createWithImage(solidImage(8, 0, 255, 0)));
    EXPECT_TRUE(colorNear(drawnPixel(system.get(), 384, 512), {0, 255, 0, 255}, 2));
}

TEST_F(ParticleSystemTest, BrokenEmbeddedPictureLogsOneLineAndDrawsThePlaceholder)
{
    std::vector<std::uint8_t> zipped = gzip(solidImage(8, 255, 0, 0).encodePng());
    // Half of the gzip data still encodes as valid base64, so the failure comes in inflating. The
    // other two cases fail at the base64 text itself and at data that is no gzip stream.
    zipped.resize(zipped.size() / 2);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"cut data.plist", base64(zipped)},
        {"not base64.plist", "this is *not* base64"},
        {"not zipped.plist", base64(std::vector<std::uint8_t>(64, 7))},
    };
    for (const auto& [name, data] : cases)
    {
        SCOPED_TRACE(name);
        Entries entries = stillParticle();
        entries.push_back({"textureImageData", "<string>" + data + "</string>"});
        testsupport::LogCapture log;
        Ref<ParticleSystem> system = ParticleSystem::create(write(name, plistText(entries)));
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(name), std::string::npos) << log.errors()[0];
        // The description itself is sound, so the system counts as loaded and only its picture is
        // replaced.
        EXPECT_TRUE(system->isLoaded());
        ASSERT_TRUE(system->getTexture());
        EXPECT_TRUE(system->getTexture()->isPlaceholder());
    }
}

TEST_F(ParticleSystemTest, ABadPictureFileGivesOneLineWithAReasonAndThePlaceholder)
{
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(engine::FileUtils::getInstance().readFile(testsupport::resourceDir() + "/quillon.png", png));
    // A PNG signature and header chunk take 33 bytes, so 40 bytes end within the start of the next
    // chunk: the file looks like a PNG but holds no pixels.
    write("cut.png", std::string(png.begin(), png.begin() + 40));
    write("garbage.png", "not a picture at all");
    for (const char* picture : {"cut.png", "garbage.png"})
    {
        SCOPED_TRACE(picture);
        Entries entries = stillParticle();
        entries.push_back({"textureFileName", std::string("<string>") + picture + "</string>"});
        testsupport::LogCapture log;
        Ref<ParticleSystem> system = ParticleSystem::create(write("uses it.plist", plistText(entries)));
        // Scenes set the same picture again by its own name, as the lamp's light does.
        system->setTexture(engine::TextureCache::getInstance().addImage(m_folder + "/" + picture));
        // The picture has now been asked for twice, by the plist and by its full path, and the
        // failure must be reported only once.
        ASSERT_EQ(log.errors().size(), 1u) << testing::PrintToString(log.errors());
        std::string line = log.errors()[0];
        EXPECT_NE(line.find(picture), std::string::npos) << line;
        EXPECT_EQ(line.find("()"), std::string::npos) << "the reason is missing: " << line;
        EXPECT_TRUE(system->getTexture()->isPlaceholder());
        // The cache is shared, so it is emptied to keep this picture's failed entry from reaching
        // the next pass or a later test.
        engine::TextureCache::getInstance().removeAllTextures();
    }
}

TEST_F(ParticleSystemTest, InflateRefusesOversizedOutput)
{
    std::vector<std::uint8_t> picture, out;
    std::string error;
    // A mebibyte of zeros packs into very little data, so the limit has to act on the inflated
    // size. With 64 KiB allowed it must fail and leave out empty; the default limit must let the
    // same data through whole.
    std::vector<std::uint8_t> zeros(1 << 20, 0);
    EXPECT_FALSE(engine::ParticleTexture::inflate(gzip(zeros), out, error, 1 << 16));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(engine::ParticleTexture::inflate(gzip(zeros), out, error));
    EXPECT_EQ(out, zeros);
}

TEST_F(ParticleSystemTest, AllParticlesDrawInOneBatch)
{
    Ref<ParticleSystem> stars = ParticleSystem::create("starsExplosion.plist");
    stars->setPosition(384, 512);
    run(stars.get(), 0.2f);
    ASSERT_GT(stars->getParticleCount(), 10u);
    renderer().beginFrame({0, 0, 0, 1});
    stars->visit(renderer(), engine::AffineTransform::identity());
    renderer().endFrame();
    EXPECT_EQ(renderer().getDrawCallsLastFrame(), 1u);
    // One quad for each live particle shows that the single draw call really carries them all and
    // that none was skipped.
    EXPECT_EQ(renderer().getQuadsLastFrame(), stars->getParticleCount());
}

/// A system of one description built here, without a file, and its recorded quads.
class MotionTest : public ParticleSystemTest
{
protected:
    ParticleSystem* make(const engine::ParticleDescription& d)
    {
        auto* system = engine::autoreleased(new ParticleSystem());
        system->initWithDescription(d, nullptr);
        // Set after the description is applied. At 1000 per second, over 16 particles are due in
        // each step, so even the 20 of the radius test are out within two steps.
        system->setEmissionRate(1000);
        return system;
    }
    // The pairs are a value and its variance. Zero variance takes chance out of size and life, and
    // a life of 10 s outlasts the runs of up to 1 s, so tests set only what they study.
    static engine::ParticleDescription base(std::size_t count)
    {
        engine::ParticleDescription d;
        d.maxParticles = count;
        d.lifespan = {10, 0};
        d.startSize = {10, 0};
        d.finishSize = {10, 0};
        d.startColor.value = d.finishColor.value = {1, 1, 1, 1};
        return d;
    }
    static std::vector<testsupport::RecordingRenderer::Draw> quads(engine::Node* node)
    {
        testsupport::RecordingRenderer recorder;
        node->visit(recorder, engine::AffineTransform::identity());
        return recorder.draws;
    }
    // The midpoint of two opposite corners is the centre even when the quad is rotated.
    static engine::Vec2 centre(const engine::Quad& q) { return {(q.bl.x + q.tr.x) / 2, (q.bl.y + q.tr.y) / 2}; }
};

TEST_F(MotionTest, GravityAcceleratesAStillParticle)
{
    engine::ParticleDescription d = base(1);
    d.gravity = {0, -100};
    ParticleSystem* system = make(d);
    system->update(Step); // emits, and the particle takes its first step
    run(system, 59 * Step);
    auto drawn = quads(system);
    ASSERT_EQ(drawn.size(), 1u);
    // Stepwise: v += g dt, then p += v dt, 60 times: g dt^2 (1 + 2 + ... + 60).
    EXPECT_NEAR(centre(drawn[0].quad).y, -100.0 * 60 * 61 / 2 / 3600, 0.05);
    EXPECT_NEAR(centre(drawn[0].quad).x, 0, 1e-3);
}

TEST_F(MotionTest, RadiusEmitterCirclesAtItsRadius)
{
    engine::ParticleDescription d = base(20);
    d.emitterType = engine::EmitterType::Radius;
    d.maxRadius = {100, 0};
    d.minRadius = {100, 0};
    // A variance of 180 degrees spreads the starting angles over the whole circle. Equal radii
    // without variance keep the distance at 100 while the angle turns by 90 degrees a second.
    d.angle = {0, 180};
    d.rotatePerSecond = {90, 0};
    ParticleSystem* system = make(d);
    run(system, 1);
    auto drawn = quads(system);
    ASSERT_EQ(drawn.size(), 20u);
    for (const auto& draw : drawn)
    {
        engine::Vec2 c = centre(draw.quad);
        EXPECT_NEAR(std::hypot(c.x, c.y), 100, 0.01);
    }
}

TEST_F(MotionTest, SizeAndColourMoveFromStartToFinishOverTheLife)
{
    engine::ParticleDescription d = base(1);
    d.lifespan = {1, 0};
    d.startSize = {10, 0};
    d.finishSize = {50, 0};
    d.startColor.value = {1, 0, 0, 1};
    d.finishColor.value = {0, 0, 1, 0};
    ParticleSystem* system = make(d);
    system->update(Step);
    // With the first update this makes 30 steps, 0.5 s of a 1 s life. The size is then 10 + 0.5 *
    // 40 = 30.
    run(system, 29 * Step); // half of the life
    auto drawn = quads(system);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].quad.tr.x - drawn[0].quad.bl.x, 30, 0.1);
    // Premultiplied: (0.5, 0, 0.5) at alpha 0.5.
    EXPECT_TRUE(colorNear(drawn[0].quad.bl.color, {64, 0, 64, 128}, 2));
}

TEST_F(MotionTest, FreeParticlesStayWhereTheyWereEmittedAndGroupedOnesFollow)
{
    for (auto type : {engine::ParticlePositionType::Free, engine::ParticlePositionType::Grouped})
    {
        engine::ParticleDescription d = base(1);
        d.positionType = type;
        ParticleSystem* system = make(d);
        Ref<engine::Node> parent = engine::Node::create();
        parent->addChild(system);
        system->setPosition(100, 100);
        run(system, 0.1f);
        // The system moves 200 points after its particle was emitted. The parent is then visited,
        // so the system's own position takes part: a free particle must cancel the move and stay
        // at 100, a grouped one must end at 300.
        system->setPosition(300, 100);
        auto drawn = quads(parent.get());
        ASSERT_EQ(drawn.size(), 1u);
        float expected = type == engine::ParticlePositionType::Free ? 100 : 300;
        EXPECT_NEAR(centre(drawn[0].quad).x, expected, 1e-3);
    }
}

} // namespace
