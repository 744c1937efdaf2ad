// The web build's XML reader against the real library: the same status for every input, and the
// same tree wherever the input reads.
#include "tests/support/Paths.h"
#include "tests/weblibs/ProbeRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

namespace
{

/// The status line, and the tree only when the document read (a failed read keeps no tree worth comparing).
std::string comparable(const std::string& out)
{
    // Searching backwards from position 0 can match only at the very start, so the same words
    // further down, in a printed text value, do not count as success.
    bool ok = out.rfind("status 0 ", 0) == 0;
    // A failed read is cut at its first newline, which leaves the status number and its
    // description, so both builds must agree on the wording too. Output without a newline is kept
    // whole.
    return ok ? out : out.substr(0, out.find('\n'));
}

struct XmlCase
{
    // Becomes part of the test's name, so it must stay unique once punctuation and spaces have
    // turned into underscores.
    const char* name;
    // Converted to a string up to its first zero byte, so a case cannot hold one in its input.
    const char* text;
};

// No expected result is stored here, because the real library's output serves as the expectation;
// a new case needs only a name and an input.
const XmlCase kCases[] = {
    {"plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n\t<key>angle</key>"
              "\n\t<real>90</real>\n\t<key>on</key>\n\t<true/>\n</dict>\n</plist>\n"},
    {"comments and instructions", "<!-- a --><a><!-- b --><?pi x?>t<!--c-->u</a><!-- d -->"},
    {"cdata", "<a><![CDATA[ <raw> & ]]></a>"},
    {"blank cdata", "<a><![CDATA[  ]]></a>"},
    {"references", "<a>&lt;&gt;&amp;&apos;&quot; &#65;&#x42;&#x1F600; &nope; &#xZZ; & tail</a>"},
    {"line ends", "<a>one\r\ntwo\rthree\n</a>"},
    {"byte order mark", "\xEF\xBB\xBF<a>x</a>"},
    {"whitespace only text", "<a>  \n\t </a>"},
    {"text kept as written", "<a> 1.5 </a>"},
    {"text outside the element", "junk<a>x</a>more"},
    {"doctype with a subset", "<!DOCTYPE a [<!ELEMENT a (#PCDATA)> <!ENTITY e \"]>\">]><a>x</a>"},
    {"attributes", "<a b='1' c = \"2 > 1\"><d e=\"\"/></a>"},
    {"two documents elements", "<a/><b/>"},
    {"empty", ""},
    {"only a comment", "<!-- nothing -->"},
    {"unclosed", "<a><b></b>"},
    {"mismatched", "<a></b>"},
    {"extra closing tag", "<a></a></a>"},
    {"unquoted attribute", "<a b=1></a>"},
    {"attribute without a value", "<a b></a>"},
    {"attribute without space", "<a b='1'c='2'></a>"},
    {"lone less-than", "<a>1 < 2</a>"},
    {"unterminated comment", "<a><!-- x</a>"},
    {"unterminated cdata", "<a><![CDATA[x</a>"},
    {"unterminated instruction", "<?xml version='1.0'"},
    {"unterminated start tag", "<a"},
    {"bad end tag", "<a></a x>"},
    {"end tag with space", "<a></a >"},
    {"unknown markup", "<a><!ELEMENT x></a>"},
    {"nested", "<a><b><c><d>deep</d></c></b><e/></a>"},
};

class XmlReaderCase : public testing::TestWithParam<XmlCase>
{
};

TEST_P(XmlReaderCase, ReadsAsTheLibraryDoes)
{
    weblibs::ProbeOutputs out = weblibs::runProbes("xml", GetParam().text);
    EXPECT_EQ(comparable(out.ours), comparable(out.real)) << "input: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Inputs, XmlReaderCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<XmlCase>& param)
                         {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "lone less-than" becomes "lone_less_than".
                             std::string name;
                             for (const char* c = param.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(XmlReader, ReadsEveryParticleDescriptionOfTheGameAsTheLibraryDoes)
{
    // A missing folder makes the iterator below throw, which fails the test.
    std::filesystem::path folder = std::filesystem::path(testsupport::testSourceDir()) / ".." / "assets" / "particles";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.path().extension() != ".plist")
            continue;
        weblibs::ProbeOutputs out = weblibs::runProbesOnFile("xml", entry.path().string());
        // The whole output is compared, not the shortened form, since these files are all expected
        // to read.
        EXPECT_EQ(out.ours, out.real) << entry.path();
        // Equal outputs could also mean that both builds refused the file, so success is checked
        // separately.
        EXPECT_EQ(out.real.rfind("status 0 ", 0), 0u) << entry.path();
        ++read;
    }
    // Without this, a folder holding no .plist file would pass with nothing compared.
    EXPECT_GT(read, 0);
}

} // namespace
