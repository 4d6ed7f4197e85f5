/*
 * Checks the reference-counted string and its formatting, looking past the text at the block that
 * holds it. Strings share a block until one of them is changed, and an empty string made from
 * nothing points to szNULL instead of a block. The tests therefore compare addresses, reference
 * counts and capacities as well as content. A long random run against std::string covers the
 * combinations that the single cases leave out.
 */
#include "lib/ETLLib/_chString.h"
#include "tests/support/Services.h"

#include <random>

namespace {

using namespace ETL_StringHelper;

// The block's header lies directly before the text, so stepping back by one header from c_str()
// reaches it. This must not be used on a string that points to szNULL, as there is no header
// before it.
template <class T>
const chStringDataT<T>& Block(const chReferenceStringT<T>& text)
{
    return reinterpret_cast<const chStringDataT<T>*>(text.c_str())[-1];
}

chWString Wide(const QString& text)
{
    return text.utf16();
}

std::string Narrow(const chWString& text)
{
    // The length is passed on, so a wrong length would show in the result even if the closing zero
    // were right.
    return QString::fromUtf16(text.c_str(), text.GetLength()).toStdString();
}

TEST(StringTest, EmptyStringsHaveNoBlockAndOthersGrowInSteps)
{
    for (const chString& text : {chString(), chString(nullptr), chString(""), chString("abc", 0), chString('x', 0)})
        EXPECT_EQ(text.c_str(), szNULL);
    EXPECT_EQ(Wide("").c_str(), szNULL);

    // The capacity goes up in steps of 16 and does not count the closing zero: 16 letters still
    // fit into 16, and 17 need 32.
    for (const auto& [length, capacity] : {std::pair{1, 16}, {16, 16}, {17, 32}}) {
        EXPECT_EQ(Block(chString('x', length)).m_nCapacity, capacity);
        EXPECT_EQ(Block(Wide(QString(length, 'x'))).m_nCapacity, capacity);
    }
    EXPECT_EQ(chString('x', 3), "xxx");
    EXPECT_EQ(chString('\0', 3).GetLength(), 0);
    // A text ends at its first zero even if a greater length is given.
    EXPECT_EQ(chString("ab\0cd", 5).GetLength(), 2);
}

TEST(StringTest, CopiesShareABlockUntilOneIsChanged)
{
    chString first = "abc";
    // Adding nothing must not copy, so both strings still point to the same block.
    chString second = first + "";
    EXPECT_EQ(second.c_str(), first.c_str());
    EXPECT_EQ(Block(first).m_nReferenceCount, 2);
    second += "d";
    EXPECT_STREQ(first.c_str(), "abc");
    EXPECT_STREQ(second.c_str(), "abcd");
    EXPECT_EQ(Block(first).m_nReferenceCount, 1);

    second = first;
    // Clearing a shared string only lets go of the block, which the other string still uses.
    // Clearing the sole owner keeps the block for later text, so the address stays the same. Both
    // results count as equal.
    second.Clear();
    EXPECT_EQ(second.c_str(), szNULL);
    const void* block = first.c_str();
    first.Clear();
    EXPECT_EQ(first.c_str(), block);
    EXPECT_EQ(first, second);
}

TEST(StringTest, ATextWrittenIntoTheBlockIsMeasuredLater)
{
    chString text;
    chStringDataT<char>* block = text.PrepareTextBuffer(20);
    std::strcpy(block->GetText(), "abcdef");
    // Whoever writes straight into the block does not have to count. The length is measured when
    // it is needed, also in a copy that took over the unknown length and is then cut to 2 letters.
    block->m_nLength = LENGTH_UNKNOWN;
    chString cut = text;
    cut.PrepareTextBuffer(2);
    EXPECT_EQ(cut, "ab");
    EXPECT_EQ(text.GetLength(), 6);
}

// The sources are the strings' own texts, in blocks that are private or shared by chance.
TEST(StringTest, RandomEditsAgreeWithStdStringAndKeepTheTailZero)
{
    const test::LogCapture log;
    // The fixed seed repeats the same edits on each run, so a failing step, which is printed, can
    // be reached again.
    std::mt19937 random(1);
    const auto upTo = [&](size_t most) { return static_cast<int>(random() % (most + 1)); };
    std::array<chString, 2> texts;
    std::array<std::string, 2> models;
    for (int step = 0; step < 5000; ++step) {
        const int target = upTo(1);
        const int source = upTo(1);
        // The index may equal the length. Taking or removing text there is allowed and must not be
        // reported, as the empty log at the end confirms.
        const int index = upTo(models[source].size());
        const int count = upTo(40);
        chString& text = texts[target];
        std::string& model = models[target];
        // Source and target are often the same string, so an edit may read from the very block
        // that it is about to change or replace. The comma in each edit changes the string first
        // and then its model.
        const std::function<void()> edits[] = {
            [&] { text = texts[source], model = models[source]; },
            [&] { text = texts[source].c_str() + index, model = models[source].substr(index); },
            [&] {
                text.AppendTextFrom(texts[source].c_str() + index, count), model += models[source].substr(index, count);
            },
            [&] { text = text + std::to_string(step), model += std::to_string(step); },
            [&] { text += texts[source], model += models[source]; },
            [&] { text.PrepareTextBuffer(count), model = model.substr(0, count); },
            [&] { texts[source].RemoveAt(index, count), models[source].erase(index, count); },
        };
        edits[upTo(std::size(edits) - 1)]();

        // Both strings are checked after each edit, because a write into a shared block would
        // damage the one that was not edited.
        for (const int i : {0, 1}) {
            ASSERT_EQ(std::string(texts[i].begin(), texts[i].end()), models[i]) << step;
            const int capacity = texts[i].c_str() == szNULL ? 0 : Block(texts[i]).m_nCapacity;
            // The range runs to one past the capacity to include the closing zero. A string at
            // szNULL counts as capacity 0, so only its zero is read.
            ASSERT_TRUE(std::all_of(texts[i].end(), texts[i].begin() + capacity + 1, std::logical_not())) << step;
        }
    }
    EXPECT_EQ(log.Text(), "");
}

TEST(StringTest, LettersAreCutWholeAndWhiteSpaceIsTrimmed)
{
    const chWString text = Wide("ab😀ef");
    EXPECT_EQ(Narrow(text.MidLetters(1, 2)), "b😀");
    // The start counts UTF-16 units and the length counts letters. The emoji takes units 2 and 3,
    // so start 4 is the e, while two letters from start 1 take three units.
    EXPECT_EQ(Narrow(text.MidLetters(4, 10)), "ef");
    EXPECT_EQ(Narrow(text.MidLetters(6, 1)), "");
    // Half of a pair at the end counts as a letter of its own, and nothing behind it is read.
    EXPECT_EQ(Wide(QString(QChar(0xD83D))).MidLetters(0, 5).GetLength(), 1);

    // The first text begins with a blank and a tab, followed by the letters ab. The blank between
    // b and c stays, as only the ends are trimmed.
    for (const auto& [given, trimmed] : {std::pair{" \tab c \r\n", "ab c"}, {"   ", ""}, {"a", "a"}, {"", ""}}) {
        const chWString shared = Wide(given);
        chWString copy = shared;
        copy.TrimBothWhiteSpace();
        EXPECT_EQ(Narrow(copy), trimmed);
        EXPECT_EQ(Narrow(shared), given);
    }
}

TEST(StringTest, AnIndexOutsideTheTextIsReportedAndHarmless)
{
    for (const int index : {-1, 100}) {
        // The log is new for each index, so both the negative and the too large one must set off
        // all three checks.
        const test::LogCapture log;
        chWString text = Wide("abc");
        EXPECT_EQ(text[index], 0);
        EXPECT_TRUE(text.MidLetters(index, 2).empty());
        text.RemoveAt(index, 2);
        // Here the index is valid and the count is negative, which must not remove anything
        // either.
        text.RemoveAt(1, -2);
        EXPECT_EQ(Narrow(text), "abc");
        for (const char* check : {"_chString(1348)", "_chString(1223)", "_chString(1505)"})
            EXPECT_TRUE(log.Contains(check)) << check;
    }
}

TEST(StringTest, ReplacesFromLeftToRightWithoutOverlap)
{
    const test::LogCapture log;
    // Replaced text is not searched again, otherwise putting aa for a would never end. In aaa the
    // first two letters are taken and the third stays. An empty search text changes nothing.
    const std::array<const char*, 4> cases[] = {
        {"banana", "a", "xy", "bxynxynxy"}, {"aaa", "aa", "b", "ba"},
        {"aba", "a", "aa", "aabaa"},        {"aba", "a", "", "b"},
        {"abc", "abcd", "x", "abc"},        {"abc", "", "x", "abc"},
    };
    for (const auto& [given, from, to, expected] : cases) {
        chString text = given;
        text.Replace(from, to);
        EXPECT_STREQ(text.c_str(), expected);
    }
}

TEST(FormatTest, AllocatesByTheEstimate)
{
    const char* none = nullptr;
    // The capacity follows from an estimate made before formatting and not from the result: 7
    // letters get 48 here. A negative width given by argument sets the text to the left, which
    // leaves 39 blanks behind the x.
    const std::tuple<chString, std::string, int> cases[] = {
        {fmtString("%d items", 5), "5 items", 48},
        {fmtString("%s", none), "(null)", 16},
        {fmtString("%5.2f", 1.5), " 1.50", 320},
        {fmtString("%*s", -40, "x"), 'x' + std::string(39, ' '), 48},
        {fmtString("%s", "0123456789abcdef"), "0123456789abcdef", 16},
    };
    for (const auto& [text, expected, capacity] : cases) {
        EXPECT_EQ(std::string(text.begin(), text.end()), expected);
        EXPECT_EQ(Block(text).m_nCapacity, capacity) << expected;
    }
}

TEST(FormatTest, EachArgumentIsTakenByItsRealType)
{
    const test::LogCapture log;
    // There is no closing zero, so %.*s must stop after the 2 letters that its precision allows.
    const char unterminated[] = {'a', 'b'};
    EXPECT_STREQ(fmtString("%.1E %lld %zu %hhd %#x %.1Lf %.*s %c%% %s", 1.5, -(1LL << 40), size_t{7}, 255, -1, 2.5L, 2,
                           unterminated, 'c', "end")
                     .c_str(),
                 "1.5E+00 -1099511627776 7 -1 0xffffffff 2.5 ab c% end");
    // %ls, %S and %lc take UTF-16 here, while %hs and %hS take narrow text.
    EXPECT_STREQ(fmtString("%ls %S %hs %hS %lc", u"é", u"ß", "a", "b", u'€').c_str(), "é ß a b €");
    EXPECT_EQ(log.Text(), "");

    // The unknown %y is dropped and takes no argument, so the following %s still gets its own. The
    // single percent sign at the end is dropped too.
    EXPECT_STREQ(fmtString("%I64d %y%s%", 1LL << 40, "end").c_str(), "1099511627776 end");
    EXPECT_TRUE(log.Contains("(552): FALSE") && log.Contains("(735): FALSE"));
}

TEST(FormatTest, AResultBeyondTheEstimateIsNotCut)
{
    // Each euro sign takes 3 bytes in UTF-8, so 64 units become 192 bytes.
    const QString euros(64, QChar(0x20AC));
    EXPECT_EQ(fmtString("%ls", euros.utf16()).c_str(), euros.toStdString());
    EXPECT_EQ(fmtString("%2000f", 1.0).c_str(), std::string(1992, ' ') + "1.000000");
    // A precision counts digits only, so the sign comes on top of the 48 digits and makes 49
    // characters.
    EXPECT_EQ(fmtString("%.48d", -1).c_str(), '-' + std::string(47, '0') + '1');
}

} // namespace
