/*
 * Checks that KeyValueStore and FileKeyValueStorage keep typed values across a save, a failed
 * save, a missing file and a damaged one. The fixture points FileUtils at a temporary folder and
 * gives the store a storage named settings.txt there. Values set on the store live in memory until
 * flush() writes the file, and a second store or reload() reads it back. The tests also look at
 * the folder itself and at the captured log lines and trace events, so the file format and the
 * number of log lines are part of what is fixed here.
 */
#include "engine/services/KeyValueStore.h"
#include "engine/resources/FileUtils.h"
#include "engine/services/FileKeyValueStorage.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace
{

// Names in the folder without "." and "..", in whatever order readdir gives them. A folder that
// cannot be opened gives an empty list.
std::vector<std::string> listFolder(const std::string& folder)
{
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

// Returns the file's bytes unchanged. A file that cannot be opened reads as an empty string, just
// like an empty file.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

class KeyValueStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = testsupport::makeTempDir("kvstore");
        // Set before the storage is used, because the storage has only a bare file name and finds
        // its folder through FileUtils.
        engine::FileUtils::getInstance().setWritablePath(m_folder);
        m_store.setStorage(std::make_unique<engine::FileKeyValueStorage>("settings.txt"));
    }
    std::string path() const { return engine::FileUtils::getInstance().getWritablePath() + "settings.txt"; }

    std::string m_folder;
    engine::KeyValueStore m_store;
    servicestest::Capture m_capture;
};

TEST_F(KeyValueStoreTest, EveryKindSurvivesSaveAndReload)
{
    m_store.setBool("isAdColonyAdAvailable", true);
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // literal.
    m_store.setInteger("count", -2147483647 - 1);
    m_store.setFloat("volume", 0.3f);
    m_store.setDouble("ratio", 1.0 / 3.0);
    // Tabs and line ends separate fields and records in the file and backslash starts an escape,
    // so a key and a value containing them come back intact only if they are escaped on saving.
    m_store.setString("odd key\twith\ttabs", "line one\nline two \\ back\\slash\r");
    m_store.setString("empty", "");
    // Saved once and then removed, so the second flush has to get rid of a record that is already
    // in the file.
    m_store.setBool("dropped", true);
    ASSERT_TRUE(m_store.flush());
    m_store.removeKey("dropped");
    ASSERT_TRUE(m_store.flush());

    // A separate store has none of the values in memory, so whatever it returns came from the
    // file.
    engine::KeyValueStore again;
    again.setStorage(std::make_unique<engine::FileKeyValueStorage>("settings.txt"));
    EXPECT_TRUE(again.getBool("isAdColonyAdAvailable"));
    EXPECT_EQ(again.getInteger("count"), -2147483647 - 1);
    // Compared exactly, not approximately: the saved text must carry enough digits to give back
    // the same float, and the same double below.
    EXPECT_EQ(again.getFloat("volume"), 0.3f);
    EXPECT_EQ(again.getDouble("ratio"), 1.0 / 3.0);
    EXPECT_EQ(again.getString("odd key\twith\ttabs"), "line one\nline two \\ back\\slash\r");
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_FALSE(again.hasKey("dropped")) << "a save replaces the whole file";
    EXPECT_EQ(again.getInteger("volume", 7), 7) << "another kind reads as the fallback";
    EXPECT_EQ(again.getBool("absent", true), true);
}

TEST_F(KeyValueStoreTest, SaveLeavesOnlyTheFinishedFileAndTracesIt)
{
    m_store.setBool("isAdColonyAdAvailable", false);
    ASSERT_TRUE(m_store.flush());
    EXPECT_EQ(listFolder(m_folder), std::vector<std::string>{"settings.txt"});
    // The whole format in small: a header line with a version, then one record per line made of a
    // kind letter, the key and the value, split by tabs. A bool is stored as 0 or 1.
    EXPECT_EQ(readText(path()), "quillon-settings 1\nb\tisAdColonyAdAvailable\t0\n");
    auto files = m_capture.events("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["name"], "\"settings.txt\"");
    EXPECT_EQ(files[0]["bytes"], std::to_string(readText(path()).size()));
}

TEST_F(KeyValueStoreTest, FailedSaveKeepsValuesAndLeavesNoTemporaryFile)
{
    // A folder where the file should be: the final rename cannot succeed.
    ::mkdir(path().c_str(), 0755);
    // With a file inside, the folder cannot be replaced or removed as an empty one could.
    writeText(path() + "/keep", "x");
    m_store.setInteger("count", 3);
    EXPECT_FALSE(m_store.flush());
    // The failed save must not cost the value in memory, so a later flush could still write it.
    EXPECT_EQ(m_store.getInteger("count"), 3);
    EXPECT_EQ(listFolder(m_folder), std::vector<std::string>{"settings.txt"});
    EXPECT_TRUE(m_capture.events("file").empty());
}

TEST_F(KeyValueStoreTest, MissingFileReadsAsEmptyWithOneLogLine)
{
    EXPECT_FALSE(m_store.getBool("isAdColonyAdAvailable"));
    EXPECT_FALSE(m_store.hasKey("isAdColonyAdAvailable"));
    // Two reads give one line, so the missing file is reported once and not on each lookup.
    EXPECT_EQ(m_capture.lines().size(), 1u);
}

// One damaged file and what should survive of it. The text may use the keys "bad" and "count" only
// for records that must be rejected, since the test expects both to be unreadable.
struct DamagedCase
{
    std::string text;
    std::vector<std::string> readable; // bool keys that read back as true
};

class CorruptStore : public KeyValueStoreTest, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P(CorruptStore, KeepsWhatCanBeReadAndTheDamagedFileBesideIt)
{
    const DamagedCase& c = GetParam();
    writeText(path(), c.text);
    // The file was written after SetUp attached the storage, so it is the first lookup here that
    // loads it and logs the damage.
    for (const std::string& key : c.readable)
        EXPECT_TRUE(m_store.getBool(key, false)) << key;
    EXPECT_FALSE(m_store.getBool("bad", false));
    EXPECT_FALSE(m_store.hasKey("count"));
    ASSERT_EQ(m_capture.lines().size(), 1u);
    EXPECT_NE(m_capture.lines()[0].find("corrupt"), std::string::npos);
    EXPECT_EQ(readText(path() + ".damaged"), c.text);

    m_store.setBool("flag", true);
    ASSERT_TRUE(m_store.flush());
    // Forces a read of the file just written; without it the lookups below would be answered from
    // memory.
    m_store.reload();
    EXPECT_TRUE(m_store.getBool("flag"));
    for (const std::string& key : c.readable)
        EXPECT_TRUE(m_store.getBool(key, false)) << key << " is lost by the save";
    EXPECT_EQ(m_capture.lines().size(), 1u) << "the saved file reads cleanly";
    EXPECT_EQ(readText(path() + ".damaged"), c.text) << "the copy outlives the save";
}

const std::string kHeader = "quillon-settings 1\n";

// The binary text gives its length, 10, because it begins with a zero byte that would otherwise
// end the string. A wrong header or version rejects the whole file. Below a good header only the
// faulty record is lost: a bool of 2, an integer too large for 32 bits (99999999999), the unknown
// escape \q, a missing value, the unknown kind x, or a file cut off after "count". In the
// fifth-last case, for example, "before" and "after" survive around the bad integer.
INSTANTIATE_TEST_SUITE_P(
    KeyValueStore, CorruptStore,
    ::testing::Values(DamagedCase{std::string(), {}}, DamagedCase{std::string("\x00\xff\x13 binary", 10), {}},
                      DamagedCase{"<?xml version=\"1.0\"?><map/>", {}},
                      DamagedCase{"quillon-settings 2\nb\tbad\t1\n", {}}, DamagedCase{kHeader + "b\tbad\t2\n", {}},
                      DamagedCase{kHeader + "b\tbefore\t1\ni\tcount\t99999999999\nb\tafter\t1\n", {"before", "after"}},
                      DamagedCase{kHeader + "s\tname\tbad\\q\nb\tafter\t1\n", {"after"}},
                      DamagedCase{kHeader + "b\tbefore\t1\nb\tbad\n", {"before"}},
                      DamagedCase{kHeader + "x\tbad\t1\nb\tafter\t1\n", {"after"}},
                      DamagedCase{kHeader + "b\tbefore\t1\ni\tcount\t", {"before"}}));

} // namespace
