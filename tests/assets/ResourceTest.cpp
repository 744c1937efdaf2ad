// Checks the built resource folder against the lists of what the game names: every picture
// exists, decodes and has the size its layout was drawn for; every sound decodes, has its
// intended length and the common loudness; every particle description parses and names a
// texture that exists. A missing or wrong resource fails with its name.
#include "engine/resources/Image.h"
#include "engine/resources/SceneResources.h"
#include "hosts/native/FfmpegSoundDecoder.h"
#include "tests/assets/ResourceList.h"
#include "tests/assets/SoundLevels.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

std::string listPath(const std::string& file)
{
    return testsupport::testSourceDir() + "/assets/" + file;
}

std::string built(const std::string& name)
{
    return testsupport::resourceDir() + "/" + name;
}

// Accepts regular files after following links, so a directory that bears a resource's name counts
// as missing.
bool fileExists(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Lists the top level of the resource folder in whatever order readdir gives. Subdirectories are
// dropped by fileExists and not descended into, and a folder that cannot be opened gives an empty
// list.
std::vector<std::string> builtFiles()
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(testsupport::resourceDir().c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && fileExists(built(name)))
            {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    return names;
}

// Loads the expected list afresh for every test, so the tests share no state and can run in any
// order or alone.
class Resources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_expected = readResourceList(listPath("expected_resources.txt"));
        // A fatal failure in SetUp keeps the test body from running. Without it, the loops over an
        // empty list would check nothing and pass.
        ASSERT_FALSE(m_expected.empty()) << "cannot read " << listPath("expected_resources.txt");
    }

    std::vector<ResourceEntry> m_expected;
};

TEST_F(Resources, ListNamesEachFileOnceAndGivesEveryPictureASize)
{
    std::set<std::string> seen;
    for (const auto& entry : m_expected)
    {
        // insert reports false in second when the name is already in the set, so the failure
        // carries the line of the repeat, not of the first mention.
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name << " is listed twice (line " << entry.line << ")";
        int width = 0;
        int height = 0;
        if (isPictureName(entry.name))
        {
            EXPECT_TRUE(parseSize(entry.value, width, height))
                << entry.name << ": no WIDTHxHEIGHT (line " << entry.line << ")";
        }
        else
        {
            EXPECT_TRUE(isSoundName(entry.name) || isPlistName(entry.name) || entry.name == "scene_resources.txt")
                << "unknown kind: " << entry.name;
        }
    }
}

TEST_F(Resources, EveryPictureDecodesAtItsSizeAndIsNotBlank)
{
    for (const auto& entry : m_expected)
    {
        int width = 0;
        int height = 0;
        // A picture without a usable size is passed over here because the list test above already
        // fails for it.
        if (!isPictureName(entry.name) || !parseSize(entry.value, width, height))
        {
            continue;
        }
        engine::Image image;
        if (!image.loadFile(built(entry.name)))
        {
            ADD_FAILURE() << "missing or undecodable picture: " << entry.name;
            continue;
        }
        EXPECT_EQ(image.getWidth(), width) << entry.name;
        EXPECT_EQ(image.getHeight(), height) << entry.name;
        std::size_t opaque = 0;
        // Pixels take four bytes with alpha last, so the walk starts at byte 3 and steps by 4.
        // Alpha of 16 or less counts as empty, which keeps faint haze from passing for content.
        for (std::size_t i = 3; i < image.getData().size(); i += 4)
        {
            opaque += image.getData()[i] > 16 ? 1 : 0;
        }
        // More than a fiftieth of the pixels must be visible. A 64x64 picture holds 16384 bytes,
        // so the limit is 16384 / 4 / 50 = 81 and at least 82 pixels have to pass. Under 50 pixels
        // the limit rounds down to 0 and one visible pixel is enough.
        EXPECT_GT(opaque, image.getData().size() / 4 / 50) << entry.name << " is (nearly) empty";
    }
}

TEST_F(Resources, EverySoundDecodesWithItsLengthAndTheCommonLoudness)
{
    const auto lengths = readResourceList(listPath("sound_lengths.txt"));
    std::set<std::string> timed;
    for (const auto& entry : lengths)
    {
        timed.insert(entry.name);
    }
    FfmpegSoundDecoder decoder;
    for (const auto& entry : m_expected)
    {
        if (isSoundName(entry.name))
        {
            // The decoding loop below walks the lengths list, so a sound absent from that list
            // would go undecoded; this check makes such a gap a failure.
            EXPECT_TRUE(timed.count(entry.name)) << entry.name << " has no intended length in sound_lengths.txt";
        }
    }
    for (const auto& entry : lengths)
    {
        std::vector<float> samples;
        std::string error;
        if (!decoder.decode(built(entry.name), samples, error))
        {
            ADD_FAILURE() << "missing or undecodable sound: " << entry.name << " (" << error << ")";
            continue;
        }
        // One measurement serves both checks: the length in seconds and the RMS level in decibels.
        // An intended length of 1.5 passes from about 1.42 to 1.58.
        const Loudness loud = measure(samples);
        // Encoders pad a frame or two; a real mistake in a recipe is off by far more.
        EXPECT_NEAR(loud.seconds, std::atof(entry.value.c_str()), 0.08) << entry.name;
        // The music has had its length checked by now; it skips just the loudness window below.
        if (entry.name == kMusic)
        {
            continue; // a bed under the effects, checked against them in SoundLevelTest
        }
        EXPECT_GT(loud.rmsDb, -26.0) << entry.name << " is much quieter than the others";
        EXPECT_LT(loud.rmsDb, -12.0) << entry.name << " is much louder than the others";
    }
}

// Keys that checkPlist looks for in a particle description. Further keys in a plist are accepted,
// so an entry belongs here when its absence should fail the test.
const char* const kRequiredParticleKeys[] = {
    "emitterType",
    "maxParticles",
    "duration",
    "particleLifespan",
    "particleLifespanVariance",
    "speed",
    "angle",
    "angleVariance",
    "gravityx",
    "gravityy",
    "radialAcceleration",
    "tangentialAcceleration",
    "startParticleSize",
    "finishParticleSize",
    "rotationStart",
    "rotationEnd",
    "startColorRed",
    "startColorGreen",
    "startColorBlue",
    "startColorAlpha",
    "finishColorRed",
    "finishColorGreen",
    "finishColorBlue",
    "finishColorAlpha",
    "blendFuncSource",
    "blendFuncDestination",
    "sourcePositionVariancex",
    "sourcePositionVariancey",
    "textureFileName",
};

// Returns void because the fatal ASSERT macros need it. They leave this function alone, so the
// calling loop still goes on to the next plist.
void checkPlist(const std::string& name, const std::set<std::string>& expectedNames)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(built(name).c_str());
    ASSERT_TRUE(parsed) << "missing or unparsable plist: " << name << " (" << parsed.description() << ")";
    // In pugixml, asking a null node for a child gives another null node, so one check after the
    // chain covers a missing plist as well as a missing dict.
    const pugi::xml_node dict = doc.child("plist").child("dict");
    ASSERT_TRUE(dict) << name << ": no <plist><dict>";
    std::set<std::string> keys;
    std::string texture;
    // Keys and values are siblings inside dict, and moving on by the name "key" steps over the
    // values between them.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
    {
        // The value is whatever node follows the key. pugixml's default options drop comments and
        // the whitespace between elements, so neither gets in between.
        const pugi::xml_node value = key.next_sibling();
        keys.insert(key.text().get());
        const std::string kind = value.name();
        if (kind == "real" || kind == "integer")
        {
            char* end = nullptr;
            std::strtod(value.text().get(), &end);
            // strtod leaves end at the first character it could not use: "1.5" stops at the
            // terminating zero and passes, "1.5px" stops at the "p" and fails.
            EXPECT_TRUE(end && *end == '\0') << name << ": " << key.text().get() << " is not a number";
        }
        if (std::string(key.text().get()) == "textureFileName")
        {
            texture = value.text().get();
        }
    }
    for (const char* required : kRequiredParticleKeys)
    {
        EXPECT_TRUE(keys.count(required)) << name << ": no key " << required;
    }
    // The texture has to be in the expected list as well as on disk, so a stray file in the folder
    // does not satisfy the check.
    EXPECT_TRUE(expectedNames.count(texture) && fileExists(built(texture)))
        << name << ": texture '" << texture << "' is not a built, listed picture";
}

TEST_F(Resources, EveryParticleDescriptionParsesAndNamesABuiltTexture)
{
    std::set<std::string> names;
    for (const auto& entry : m_expected)
    {
        names.insert(entry.name);
    }
    for (const auto& entry : m_expected)
    {
        if (isPlistName(entry.name))
        {
            checkPlist(entry.name, names);
        }
    }
}

// Checks the opposite direction from the decoding tests: they start from the lists and find
// missing files, this starts from the folder and finds extra ones. A misspelt file name therefore
// shows up on both sides.
TEST_F(Resources, EveryBuiltFileIsOneTheGameNames)
{
    std::set<std::string> names;
    for (const auto& entry : m_expected)
    {
        names.insert(entry.name);
    }
    for (const auto& file : builtFiles())
    {
        EXPECT_TRUE(names.count(file)) << "built but not in expected_resources.txt (misnamed?): " << file;
    }
}

TEST_F(Resources, TheSceneResourceListNamesOnlyBuiltFilesAndEveryScene)
{
    // This set hides the helper function built for the rest of the test, which is why the path
    // below is put together from resourceDir directly.
    std::set<std::string> built;
    for (const auto& file : builtFiles())
        built.insert(file);
    std::ifstream in(testsupport::resourceDir() + "/scene_resources.txt");
    std::ostringstream text;
    text << in.rdbuf();
    engine::SceneResources list;
    list.parse(text.str());
    const std::vector<std::string> scenes = list.scenes();
    const std::vector<std::string> expected = {"HelloWorld",      "InjurySelection", "CharacterPhase1",
                                               "CharacterPhase2", "CharacterPhase3", "CharacterPhase4",
                                               "CharacterPhase5"};
    // Comparing vectors makes the order count too, so adding, removing or moving a scene in the
    // list means changing expected with it.
    EXPECT_EQ(scenes, expected);
    for (const std::string& scene : scenes)
        for (const std::string& file : list.filesOf(scene))
            EXPECT_TRUE(built.count(file))
                << "scene_resources.txt lists " << file << " under " << scene << ", but no such file is built";
}

} // namespace
