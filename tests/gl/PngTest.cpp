/*
 * Checks how images are written to and read from PNG, on disk and in memory. Most tests save into
 * a temporary folder through savePng, load the file again and compare bytes, and some list the
 * folder to see what a save leaves there. The last test needs no GL fixture: it edits an encoded
 * PNG by hand and decodes it from memory.
 */
#include "engine/core/Ref.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "tests/support/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <dirent.h>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using testsupport::colorNear;
using testsupport::makeRectQuad;
using testsupport::pixelAt;

std::vector<std::string> filesIn(const std::string& folder)
{
    // A folder that cannot be opened gives an empty list, so a comparison with an expected name
    // fails instead of crashing. The names come in directory order, which does not matter while a
    // single file is expected.
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str()))
    {
        while (dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.push_back(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

/// Each test writes into a folder of its own, removed afterwards.
class Png : public testsupport::GlFixture
{
protected:
    void TearDown() override
    {
        // Runs even when an ASSERT has ended the test early, so the folder goes either way.
        std::filesystem::remove_all(m_folder);
        GlFixture::TearDown();
    }
    // GoogleTest builds a new fixture object for each test, so this initialiser makes a new folder
    // every time.
    std::string m_folder = testsupport::makeTempDir("png");
};

TEST_F(Png, RenderTargetPictureRoundTripsThroughAFile)
{
    // Semi-transparent paint, read back straight, saved, loaded: the same pixels.
    engine::Ref<engine::RenderTarget> target = engine::RenderTarget::create(6, 4);
    renderer().pushTarget(target.get());
    // The quad's colour is already multiplied by its alpha. readPixels divides it out again: 100 *
    // 255 / 200 = 127.5, read as 128, and 50 gives 64. The quad covers columns 0 to 2 only, so
    // column 5 stays transparent.
    renderer().drawQuad(makeRectQuad({0, 0, 3, 4}, {100, 50, 0, 200}), nullptr, engine::BlendFunc::premultiplied());
    renderer().popTarget();
    engine::Image drawn = target->readPixels();
    const std::string& folder = m_folder;
    ASSERT_TRUE(drawn.savePng(folder + "/Save_Temp.png"));

    engine::Image loaded;
    ASSERT_TRUE(loaded.loadFile(folder + "/Save_Temp.png"));
    ASSERT_EQ(loaded.getWidth(), 6);
    ASSERT_EQ(loaded.getHeight(), 4);
    EXPECT_EQ(loaded.getData(), drawn.getData());
    EXPECT_TRUE(colorNear(pixelAt(loaded, 0, 0), {128, 64, 0, 200}));
    EXPECT_TRUE(colorNear(pixelAt(loaded, 5, 3), {0, 0, 0, 0}));
}

TEST_F(Png, SavingReplacesTheOldFileAndLeavesNoTemporaryBehind)
{
    const std::string& folder = m_folder;
    std::string path = folder + "/Save_Temp.png";
    ASSERT_TRUE(engine::Image(1, 1, {1, 2, 3, 4}).savePng(path));
    // The second picture has another width, so the loaded width of 2 tells the new file from the
    // old.
    ASSERT_TRUE(engine::Image(2, 1, {9, 9, 9, 9, 8, 8, 8, 8}).savePng(path));
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Save_Temp.png"});
    engine::Image loaded;
    ASSERT_TRUE(loaded.loadFile(path));
    EXPECT_EQ(loaded.getWidth(), 2);
}

TEST_F(Png, AFailedSaveLogsAndLeavesTheOldFileWhole)
{
    const std::string& folder = m_folder;
    std::string path = folder + "/Save_Temp.png";
    ASSERT_TRUE(engine::Image(1, 1, {1, 2, 3, 4}).savePng(path));
    // Capturing starts after the good save, so the two errors counted below belong to the two
    // refused ones: an empty image, and a folder that does not exist.
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::Image().savePng(path)) << "an empty image has nothing to write";
    EXPECT_FALSE(engine::Image(1, 1, {1, 2, 3, 4}).savePng(folder + "/no such folder/x.png"));
    EXPECT_EQ(log.errors().size(), 2u);
    engine::Image loaded;
    ASSERT_TRUE(loaded.loadFile(path));
    EXPECT_EQ(loaded.getData(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Save_Temp.png"});
}

TEST_F(Png, ImageOfAWrongByteCountIsEmpty)
{
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes; 15 is one short and the image comes out empty
    // rather than partly filled. Encoding such an image gives no bytes.
    EXPECT_TRUE(engine::Image(2, 2, std::vector<std::uint8_t>(15, 0)).isEmpty());
    EXPECT_TRUE(engine::Image(2, 2, {}).encodePng().empty());
}

} // namespace

namespace
{

// An image-data chunk of no bytes before the real one is valid PNG; the decoder would copy
// from a null pointer for it, so it is dropped first and the picture reads as it should.
TEST(PngChunks, AnEmptyImageDataChunkBeforeTheDataChangesNothing)
{
    std::vector<std::uint8_t> rgba;
    // Six different reds, 0 to 200 in steps of 40, so a shifted or swapped pixel would show.
    for (int i = 0; i < 6; ++i)
        rgba.insert(rgba.end(), {static_cast<std::uint8_t>(40 * i), 200, 10, 255});
    std::vector<std::uint8_t> png = engine::Image(3, 2, rgba).encodePng();
    // Signature (8) and header chunk (25), then: length 0, "IDAT", no data, its checksum.
    const std::uint8_t empty[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    // 8 + 25 = 33 is the offset just past the header chunk, where the first image-data chunk may
    // begin.
    png.insert(png.begin() + 33, std::begin(empty), std::end(empty));
    testsupport::LogCapture log;
    engine::Image image;
    ASSERT_TRUE(image.loadMemory(png.data(), png.size(), "empty chunk.png")) << testing::PrintToString(log.errors());
    EXPECT_EQ(image.getData(), rgba);
}

} // namespace
