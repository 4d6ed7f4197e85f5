/*
 * Runs patterns through the regular expression engine and compares the matches, the syntax errors
 * and the trace. ParseREFromText builds a tree from the pattern, and ApplyREOnText then looks for
 * the first match, returning its end and leaving its start in m_lpszResultBegin. Syntax errors are
 * read from the log, so those tests start a capture before they parse.
 */
#include "lib/ETLLib/ETLRegularExpress.h"
#include "platform/EtlText.h"
#include "tests/support/Services.h"

using namespace ETL_RegularExpressHelper;
using ETL_MiscHelper::chUTF82W;

namespace {

// Tells a failed search from an empty match, which would give an empty string.
constexpr char NO_MATCH[] = "(no match)";

std::string Search(reRegularExpress& express, const char* text)
{
    const chWString subject = chUTF82W(text);
    const re_Position end = express.ApplyREOnText(subject.c_str());
    if (!end)
        return NO_MATCH;
    // Both ends point into subject, so the match has to be copied before subject is gone.
    const chWString match(express.m_lpszResultBegin, static_cast<int>(end - express.m_lpszResultBegin));
    return ETL_MiscHelper::chW2UTF8(match.c_str()).c_str();
}

TEST(RegularExpress, FindsTheFirstMatch)
{
    // Some rows differ from common syntax. A leading ^ negates, so "^a" finds "b" in "aab". A
    // repeat applies to the whole run of letters before it: "abc*d" takes "abcabcd", but only "d"
    // from "abccd". Alternatives in brackets are not tried again: in "[(ab)(a)]b" the first takes
    // all of "ab" and leaves nothing for the last b.
    const struct
    {
        const char* pattern;
        const char* text;
        const char* match;
        // Rows without a fourth value are case-sensitive.
        int flags = 0;
    } cases[] = {
        {"^a", "aab", "b"},
        {"abc*d", "xabcabcd", "abcabcd"},
        {"abc*d", "abccd", "d"},
        {R"(ab\*\t\x5D0\\/)", "ab*\tא\\/", "ab*\tא\\/"},
        {"a*", "", NO_MATCH},
        {"a*b", "aaab", "aaab"},
        {".*b", "abab!", "abab"},
        {".*?b", "abab!", "ab"},
        {"a+?b", "aaab", "aaab"},
        {"x+x", "xxx", "xxx"},
        {"x++x", "xxx", NO_MATCH},
        {"x{2}", "x-xxx", "xx"},
        {"x{2,3}", "xxxxx", "xxx"},
        {"x{2,}", "xxxxx", "xxxxx"},
        {"(a*)*b", "aab", "aab"},
        {"(x*)x", "xxx", NO_MATCH}, // A repeat gives back only to the rest of its own sequence.
        {"[(ab)(a)]b", "ab", NO_MATCH},
        {"[z-a0-9_]+", "-a_9Z", "a_9"},
        {"a[^\"]", "a\"ab", "ab"},
        {"a[^\"]", "a", NO_MATCH},
        {"(^ab)", "abc", "b"},
        {"a.", "a\r", "a\r"},
        {"a.", "a\uFFFD", "a\uFFFD"},
        {"a.", "a", NO_MATCH},
        {"a$+", "a\r\n\n\r", "a\r\n\n"},
        {R"(\d+)", "no 12 a", "12"},
        {R"((?:ab)(cd)\1)", "abcdcd", "abcdcd"},
        {R"((cd)\1)", "cdCDcdc", NO_MATCH},
        {R"((cd)\1)", "cdCD", "cdCD", RE_IGNORE_CASE},
        {R"((a)[\1b]+)", "aabac", "aaba"},
        {R"([(a\1)b]+)", "abab", "abab"}, // The reference stands inside its own group.
        {"x[a-c]", "XB", "XB", RE_IGNORE_CASE},
        {"x[a-c]", "XBxB", NO_MATCH},
    };
    reRegularExpress express; // Shared, so that whatever one pattern leaves behind shows in the next.
    for (const auto& c : cases) {
        express.ParseREFromText(c.pattern, c.flags);
        EXPECT_EQ(Search(express, c.text), c.match) << c.pattern << " on " << c.text;
    }
}

TEST(RegularExpress, StopsAtAGivenEnding)
{
    reRegularExpress express;
    express.ParseREFromText("a+", 0);
    const chWString text = chUTF82W("aaaa");
    // The pattern could take all four letters; the given end holds it to two.
    EXPECT_EQ(express.ApplyChildREFrom(0, text.begin(), text.begin() + 2), text.begin() + 2);
}

TEST(RegularExpress, PointsAtASyntaxError)
{
    // The caret stands under the place of the error and the dashes run to the end of the pattern:
    // in "x{2,1}" it is under the 1, at index 4. If something is missing at the end, as in "x{",
    // it stands one past the last character.
    const std::pair<const char*, const char*> cases[] = {
        {"a-b", "^--"},      {"x{2,1}", "    ^-"}, {"x{", "  ^"},     {"x{2a}", "   ^-"},
        {"x{2,3", "     ^"}, {"(ab", "   ^"},      {"ab)c", "  ^-"},  {"[ab", "   ^"},
        {"\\1(a)", "^----"}, {"a\\", " ^"},        {"a\\xg", " ^--"},
    };
    for (const auto& [pattern, caret] : cases) {
        // A new capture for each pattern, so that an earlier report cannot satisfy the checks.
        const test::LogCapture log;
        reRegularExpress().ParseREFromText(pattern, 0);
        EXPECT_TRUE(log.Contains("Express \"" + std::string(pattern) + '"')) << log.Text();
        EXPECT_TRUE(log.Contains("Error   \"" + std::string(caret) + '"')) << log.Text();
    }
}

TEST(RegularExpress, KeepsTheTreeBuiltBeforeAnError)
{
    reRegularExpress express;
    express.ParseREFromText("(ab)x{2,1}", 0);
    // The faulty repeat is left out together with its x, so the match ends after "ab".
    EXPECT_EQ(Search(express, "-abxx"), "ab");
}

TEST(RegularExpress, ExpandsNamedAliases)
{
    reRegularExpress express;
    express.m_mapAliases["/pair"] = "(a(b))";
    express.m_mapAliases["/bad"] = "a]";
    // The + repeats the whole alias. Groups inside an alias are not counted, so \1 means (c) and
    // the text ends in "cc".
    express.ParseREFromText("/pair+(c)\\1", 0);
    EXPECT_EQ(Search(express, "ababcc"), "ababcc");

    const test::LogCapture log;
    express.ParseREFromText("xy/bad", 0);
    // An error in an alias is reported twice: at its place in the alias, index 1 of "a]", and
    // under the alias in the pattern, from index 2.
    EXPECT_TRUE(log.Contains("Error   \" ^\"") && log.Contains("Error   \"  ^---\"")) << log.Text();
}

TEST(RegularExpress, TracesEachNodeButNotTheInsideOfAnAlias)
{
    reRegularExpress express;
    express.ParseREFromText("[(x)a]+?.", 0);
    const chWString text = chUTF82W("ab");
    ASSERT_TRUE(express.ApplyREOnText(text.c_str()));

    // Started after the match, so that it holds nothing but the trace.
    const test::LogCapture log;
    express.TraceResult();
    // Each line gives a node, its least and greatest count, and what it matched with the length.
    // The + appears as {1,-1}, where -1 means no upper limit, and the alternative (x), which
    // failed, is shown as ERROR.
    EXPECT_EQ(log.Text(), R"trace("([(x)a]+?.)"{1,1}- = "ab"(2)
"[(x)a]"{1,-1}? = "a"(1)
"(x)"{1,1}- = "ERROR"
"x"{1,1}- = "ERROR"
"a"{1,1}- = "a"(1)
"."{1,1}- = "b"(1)
)trace");
}

} // namespace
