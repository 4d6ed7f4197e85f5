/*
 * Checks the text helpers of the user interface: conversion between string types, the search for
 * ancestors, the mirroring of Hebrew texts and the fitting of text into a given width. The Hebrew
 * cases are written in capitals and pass through Hebrew on both sides, input and expectation.
 * Widths are measured with the font at hand, so the fitting tests hold no fixed pixel counts for
 * text.
 */
#include "UICommon/UIKernel/RightToLeft.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "UICommon/UIKernel/TextFitting.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The capitals stand for Hebrew letters, which keeps the cases readable in an editor.
QString Hebrew(QString text)
{
    for (QChar& ch : text) {
        // A becomes U+05D0, the first Hebrew letter, B the one after it and so on. Small letters,
        // digits and signs stay as they are.
        if (ch.isUpper())
            ch = QChar(0x05D0 + ch.unicode() - 'A');
    }
    return text;
}

TEST(TextConversionTest, OnlyTheCheckFallsBackToLatin1)
{
    // The byte E9 alone is not valid UTF-8. With the check it is read as Latin-1, without it the
    // replacement character appears. Text that is valid UTF-8 must not change under the check.
    EXPECT_EQ(toQString("caf\xE9", true), "café");
    EXPECT_EQ(toQString("caf\xE9"), "caf\uFFFD");
    EXPECT_EQ(toQString(std::string("café"), true), "café");
    EXPECT_EQ(fromQString("café"), "café");
    EXPECT_EQ(fromQString(QString::fromLatin1("a\0b", 3)), "a");
    EXPECT_EQ(fromQString(QString()).c_str(), ETL_StringHelper::szNULL);
}

TEST(TextConversionTest, AncestorsAreFoundByObjectAndByClass)
{
    // The page is declared first and so destroyed last. Its children leave it before that,
    // otherwise it would delete objects that live on the stack.
    QWidget page;
    QLineEdit edit(&page);
    QLabel label(&edit);
    QObject* none = nullptr;
    // An object counts as its own child here. The search by class also accepts base classes, as
    // QLabel is a QFrame.
    EXPECT_TRUE(isChildOf(&label, &page) && isChildOf(&page, &page));
    EXPECT_FALSE(isChildOf(&page, &label) || isChildOf(none, &page) || isChildOf(&page, none) || isChildOf(none, none));
    EXPECT_TRUE(isChildOf(&label, "QLineEdit") && isChildOf(&label, "QFrame"));
    EXPECT_FALSE(isChildOf(&page, "QLineEdit") || isChildOf(none, "QObject"));
}

TEST(TextConversionTest, ListsAreSortedByBytes)
{
    chStringList list;
    for (const char* text : {"é", "b", "B", "a", "10", "9", "a"})
        list.push_back(text);
    SortStringList(list);
    // Numbers are compared as text, so 10 comes before 9, and equal entries are all kept.
    EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector<chString>{"10", "9", "B", "a", "a", "b", "é"}));
}

TEST(RightToLeftTest, TheRangesEndWhereHebrewEnds)
{
    EXPECT_TRUE(IsCharRTL(0x0590) && IsCharRTL(0x05FF) && IsCharHebrew(0x05D0) && IsCharHebrew(0x05F4));
    EXPECT_FALSE(IsCharRTL(0x058F) || IsCharRTL(0x0600) || IsCharHebrew(0x05CF) || IsCharHebrew(0x05F5));
    EXPECT_TRUE(IsStringContainHebrew(Hebrew("abC").utf16()));
    // U+0591 lies in the right-to-left range but before the first letter, so it does not make a
    // text Hebrew.
    EXPECT_FALSE(IsStringContainHebrew(QString("a\u0591").utf16()));
}

TEST(RightToLeftTest, WordsAreMirroredBehindTheNumber)
{
    // The order of the words is turned round while the letters within each word keep theirs. A
    // number stays in front only if its dot follows directly: 12.AB keeps it, 12 .A does not. In
    // 1.2 A only the part up to the first dot counts. A text without Hebrew stays unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"AB abc CDE", "CDE abc AB"}, {"3. AB x", "3. x AB"}, {" 12.AB C", " 12.C AB"}, {"AB, C", "C ,AB"},
        {"1.2 A", "1.A 2"},           {"12 .A", "A. 12"},     {"A12", "12A"},           {"ab cd", "ab cd"},
        {". A  x😀", "x😀  A ."},
    };
    for (const auto& [given, expected] : cases) {
        const chWString shared = Hebrew(given).utf16();
        chWString text = shared;
        ReverseRTLWord(text);
        EXPECT_EQ(text, Hebrew(expected).utf16()) << given;
        // The string that shares the text must not be mirrored along with it.
        EXPECT_EQ(shared, Hebrew(given).utf16());
    }
}

TEST(RightToLeftTest, ALabelsColonMovesToItsStart)
{
    // Type 2 moves the colon to the very start, type 1 puts it behind the leading number and its
    // dot, and 0 means that the text does not end in a colon. The type is found without regard to
    // Hebrew, so 1.ab: has type 1 and still stays as it is.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"AB:", 2, ":AB"}, {"12.A.B:", 1, "12.:A.B"}, {"A.B:", 2, ":A.B"},   {"1.ab:", 1, "1.ab:"},
        {":", 2, ":"},     {"AB", 0, "AB"},           {"1.A:B", 0, "1.A:B"},
    };
    for (const auto& [given, type, expected] : cases) {
        QString text = Hebrew(given);
        EXPECT_EQ(GetHebrewMaskType(text), type) << given;
        ReverseRTLMaskString(text);
        EXPECT_EQ(text, Hebrew(expected)) << given;
    }
}

// Supplies the metrics of the default font, with which both the expected widths and the tested
// functions work.
class TextFittingTest : public testing::Test
{
protected:
    int Width(const QString& text) const { return m_metrics.horizontalAdvance(text); }

    const QFontMetrics m_metrics{QFont()};
};

TEST_F(TextFittingTest, KeepsTheLongestBeginningThatIsNarrowerThanTheRoom)
{
    const QString text(100, 'n');
    EXPECT_EQ(CutOffText(text, m_metrics, Width(text)), text);
    // In a room no wider than the dots themselves the text is not cut at all.
    EXPECT_EQ(CutOffText(text, m_metrics, Width("...")), text);
    // The cut text must be narrower than the room, so at the exact width one letter fewer is kept
    // and one pixel more brings it back. The loop ends well before 100 letters, because the cut
    // text with its dots must not get as wide as the whole text, which would not be cut.
    for (int kept = 1; kept < 95; ++kept) {
        const int exact = Width(text.left(kept)) + Width("...");
        EXPECT_EQ(CutOffText(text, m_metrics, exact), text.left(kept - 1) + "...");
        EXPECT_EQ(CutOffText(text, m_metrics, exact + 1), text.left(kept) + "...");
    }
}

TEST_F(TextFittingTest, NeverCutsACharacterInTwo)
{
    const QString text = QString("😀").repeated(10);
    // Each emoji is two UTF-16 units, and going through the widths one by one reaches the places
    // where a cut by units would split a pair.
    for (int width = 1; width < Width(text); ++width)
        ASSERT_TRUE(CutOffText(text, m_metrics, width).isValidUtf16()) << width;
}

TEST_F(TextFittingTest, CountsTheLettersThatFit)
{
    const int seven = Width("aaaaaaa");
    // Here an exact fit counts, unlike in CutOffText: the width of seven letters gives 7 and one
    // pixel less gives 6. A negative width gives 0, and the result cannot exceed the 256 letters
    // of the text used for measuring.
    for (const auto& [width, count] : {std::pair{-5, 0}, {1, 0}, {seven - 1, 6}, {seven, 7}, {100000, 256}})
        EXPECT_EQ(CountMaxCharInCtrl(m_metrics, width), count) << width;
    EXPECT_EQ(g_strTranTestText.size(), 256);
}

} // namespace
