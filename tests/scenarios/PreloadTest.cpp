#include "tests/support/Paths.h"
#include "tests/support/TraceReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{

std::string readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

/// Launch, into phase 1 and back, through the main menu (whose touches drop the unused
/// pictures), and into phase 1 again: the second time its pictures are preloaded while the card
/// leaves, and shots are taken from the frame that builds the scene on.
std::string sessionShooting(const std::string& dir)
{
    std::string script = "wait 2.5\ntap 402 292\nwait 3\ntap 207 709\nwait 3.5\nback\nwait 3\nback\nwait 2\n"
                         "tap 60 60\nwait 0.5\ntap 402 292\nwait 3\ntap 207 709\nwait 1.5\n";
    for (const char* shot : {"a", "b", "c"})
        script += std::string("screenshot ") + dir + "/" + shot + ".png\nwait 0.25\n";
    return script + "wait 2\nscreenshot " + dir + "/d.png\n";
}

TEST(Preload, TheGameRunsAndDrawsTheSameWithAndWithoutPicturesDecodedAhead)
{
    std::string ahead = testsupport::makeTempDir("preload-on"), asked = testsupport::makeTempDir("preload-off");
    auto withPreload = testsupport::runScenario(sessionShooting(ahead), ahead);
    auto without = testsupport::runScenario(sessionShooting(asked), asked, "--no-preload");
    ASSERT_EQ(withPreload.exitCode, 0) << withPreload.stderrText;
    ASSERT_EQ(without.exitCode, 0) << without.stderrText;

    const auto& a = withPreload.trace.events();
    const auto& b = without.trace.events();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        nlohmann::json x = a[i], y = b[i];
        if (x["type"] == "file")
            x.erase("name"), y.erase("name"); // the folders differ, nothing else may
        EXPECT_EQ(x, y) << "event " << i;
    }
    EXPECT_EQ(withPreload.trace.ofType("scene").back()["to"], "CharacterPhase1");
    for (const char* shot : {"a", "b", "c", "d"})
    {
        std::string one = readBytes(ahead + "/" + shot + ".png");
        ASSERT_FALSE(one.empty()) << shot;
        EXPECT_TRUE(one == readBytes(asked + "/" + shot + ".png")) << "shot " << shot << " differs";
    }
}

} // namespace
