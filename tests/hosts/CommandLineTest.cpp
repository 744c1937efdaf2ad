/*
 * Checks the option reader and the number parsers in-process, against fixed argument lists and
 * texts. The CommandLine tests have lineFor bind four options to a Fields, read a list of
 * arguments, and then look at the returned Outcome and, where reading should succeed, at the
 * fields. The Numbers tests call the parsing functions directly and check which texts are taken
 * whole and which are refused.
 */
#include "hosts/commandline/CommandLine.h"
#include "hosts/commandline/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

// The options write into these members during read, so a Fields must outlive the CommandLine built
// on it.
struct Fields
{
    std::string resources;
    std::uint64_t seed = 0;
    int width = 0, height = 0;
    bool verbose = false;
};

// The error cases below lean on the seed's range of 0 to 1000 set here.
host::CommandLine lineFor(Fields& f)
{
    host::CommandLine line("prog", "Does one thing.");
    line.addText("resources", "DIR", "the resources", f.resources);
    line.addInteger("seed", "N", "the seed", f.seed, 0, 1000);
    line.addSize("window", "the window", f.width, f.height);
    line.addFlag("verbose", "say more", f.verbose);
    return line;
}

TEST(CommandLine, ReadsValuesBothWaysAndFlags)
{
    Fields f;
    // A value may follow as the next argument or after an equals sign; both forms are mixed here.
    host::CommandLine::Outcome out =
        lineFor(f).read({"--resources", "/r", "--seed=12", "--window", "300x400", "--verbose"});
    EXPECT_TRUE(out.proceed);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(f.resources, "/r");
    EXPECT_EQ(f.seed, 12u);
    EXPECT_EQ(f.width, 300);
    EXPECT_EQ(f.height, 400);
    EXPECT_TRUE(f.verbose);
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndExitZero)
{
    Fields f;
    for (const char* asked : {"--help", "-h", "--version"})
    {
        // --bogus alone would be an error, so this also shows that a request for help or the
        // version wins over a later mistake.
        host::CommandLine::Outcome out = lineFor(f).read({"--seed", "1", asked, "--bogus"});
        EXPECT_FALSE(out.proceed) << asked;
        EXPECT_EQ(out.exitCode, 0) << asked;
        EXPECT_EQ(out.error, "") << asked;
        EXPECT_NE(out.output.find("prog"), std::string::npos) << asked;
    }
    std::string usage = lineFor(f).read({"--help"}).output;
    for (const char* shown : {"Usage: prog [OPTION]...", "Does one thing.", "--seed N", "--window WxH", "--verbose"})
        EXPECT_NE(usage.find(shown), std::string::npos) << shown << " in\n" << usage;
}

TEST(CommandLine, NamesWhatIsWrongAndExitsTwo)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string named;
    };
    // 1001 is one past the seed's upper limit and -1 is below its lower one. 0x400 has the shape
    // of a size but a width of 0. An empty --resources counts as a bad value, while a bare --seed
    // counts as having none.
    const Case cases[] = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"--seed"}, "option '--seed' requires a value"},
        {{"--seed", "12abc"}, "invalid value '12abc' for '--seed'"},
        {{"--seed=-1"}, "invalid value '-1' for '--seed'"},
        {{"--seed", "1001"}, "invalid value '1001' for '--seed'"},
        {{"--window", "300x"}, "invalid value '300x' for '--window'"},
        {{"--window", "0x400"}, "invalid value '0x400' for '--window'"},
        {{"--window", "300x400x5"}, "invalid value '300x400x5' for '--window'"},
        {{"--verbose=yes"}, "option '--verbose' doesn't allow a value"},
        {{"--resources", ""}, "invalid value '' for '--resources'"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const Case& c : cases)
    {
        Fields f;
        host::CommandLine::Outcome out = lineFor(f).read(c.arguments);
        EXPECT_FALSE(out.proceed) << c.named;
        EXPECT_EQ(out.exitCode, 2) << c.named;
        EXPECT_EQ(out.output, "") << c.named;
        // rfind from position 0 can match only at the start, so the message must begin with the
        // program's name.
        EXPECT_EQ(out.error.rfind("prog: " + c.named, 0), 0u) << out.error;
        EXPECT_NE(out.error.find("Try 'prog --help'"), std::string::npos) << out.error;
    }
}

TEST(Numbers, AreReadWholeOrNotAtAll)
{
    struct Case
    {
        const char* text;
        bool integer;
        bool decimal;
        double value;
    };
    // The two flags say whether readInteger and readDecimal accept the text. Twenty nines don't
    // fit a long long, yet as a double they round to 1e20. Several refused texts, such as " 1",
    // "+1", "0x10" and "inf", are ones strtod would take.
    const Case cases[] = {
        {"12", true, true, 12},     {"-3", true, true, -3},       {"0.5", false, true, 0.5},
        {".25", false, true, 0.25}, {"1e-3", false, true, 0.001}, {"12abc", false, false, 0},
        {"1x", false, false, 0},    {" 1", false, false, 0},      {"1 ", false, false, 0},
        {"+1", false, false, 0},    {"0x10", false, false, 0},    {"inf", false, false, 0},
        {"nan", false, false, 0},   {"", false, false, 0},        {"99999999999999999999", false, true, 1e20},
    };
    for (const Case& c : cases)
    {
        long long n = 0;
        double d = 0;
        EXPECT_EQ(host::readInteger(c.text, n), c.integer) << c.text;
        EXPECT_EQ(host::readDecimal(c.text, d), c.decimal) << c.text;
        if (c.decimal)
        {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
        }
    }
}

TEST(Numbers, SeedsTakeTheWholeUnsignedRangeAndNoSign)
{
    unsigned long long n = 0;
    // This is 2^64 - 1, the largest 64-bit value. One more must be refused, not wrapped to 0, and
    // "-1" must not turn into this value, as it would with strtoull.
    EXPECT_TRUE(host::readUnsigned("18446744073709551615", n));
    EXPECT_EQ(n, 18446744073709551615ull);
    for (const char* refused : {"18446744073709551616", "-1", "+1", "12abc", ""})
        EXPECT_FALSE(host::readUnsigned(refused, n)) << refused;
}

} // namespace
