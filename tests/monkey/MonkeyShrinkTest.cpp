/*
 * Runs the script shrinker against predicates that only look for marker lines, so the smallest
 * failing script is known beforehand. One test lets the search finish and counts its tries, the
 * other cuts it short.
 */
#include "tests/monkey/MonkeyShrink.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(MonkeyShrink, KeepsJustTheLinesThatTheFailureNeedsInTheirOrder)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i)
        lines.push_back("wait " + std::to_string(i));
    lines[40] = "down 1 1";
    lines[250] = "zoom 0";
    int tries = 0;
    auto fails = [&](const std::vector<std::string>& candidate)
    {
        ++tries;
        return has(candidate, "down 1 1") && has(candidate, "zoom 0");
    };
    EXPECT_EQ(monkey::shrinkScript(lines, fails), (std::vector<std::string>{"down 1 1", "zoom 0"}));
    EXPECT_LT(tries, 100) << "halving, not line by line";
}

TEST(MonkeyShrink, StopsAtItsBudgetWithTheSmallestFailureSoFar)
{
    std::vector<std::string> lines(64, "tap 1 1");
    lines[63] = "back";
    auto fails = [](const std::vector<std::string>& candidate) { return has(candidate, "back"); };
    // Each try drops the first half, which lacks "back": 64 lines become 32, 16 and then 8, where
    // the three tries are used up.
    std::vector<std::string> shrunk = monkey::shrinkScript(lines, fails, 3);
    EXPECT_TRUE(has(shrunk, "back"));
    EXPECT_LT(shrunk.size(), lines.size());
    EXPECT_GT(shrunk.size(), 1u);
}

} // namespace
