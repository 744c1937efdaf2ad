// The players cannot read yet: apart from the title, no picture source draws words. Numbers are
// fine (the injury cards carry theirs), so a text element may hold only digits or a number
// filled in by the family script ("%d").
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace
{

namespace fs = std::filesystem;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WordlessPictures, OnlyTheTitleDrawsWords)
{
    const fs::path pictures = fs::path(testsupport::testSourceDir()).parent_path() / "assets" / "pictures";
    ASSERT_TRUE(fs::is_directory(pictures)) << pictures;
    const std::regex textElement(R"(<text[^>]*>([^<]*)</text>)");
    const std::regex number(R"(\s*(\d+|%d)\s*)");
    int sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(pictures))
    {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".svg" && ext != ".py") || entry.path().filename() == "quillon.svg")
        {
            continue;
        }
        ++sources;
        const std::string text = readAll(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), textElement), end; it != end; ++it)
        {
            const std::string words = (*it)[1].str();
            EXPECT_TRUE(std::regex_match(words, number))
                << entry.path().lexically_relative(pictures).string() << " draws the words \"" << words << "\"";
        }
    }
    EXPECT_GT(sources, 10) << "no picture sources found under " << pictures;
}

} // namespace
