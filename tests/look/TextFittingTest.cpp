// How the shell's style fits a text into its place: a step smaller at most, then on more lines where the place has
// room for them, then cut with an ellipsis; never below a readable size.
#include "simulator/widgets/Look.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int FONT_PIXELS = 16;
constexpr int STEP_SMALLER = 15;
// This floor lies below STEP_SMALLER, so a 16-pixel text that must be cut stays at 15: the limit
// of one step ends the shrinking first.
constexpr int READABLE = 13;
constexpr int LEFT = Qt::AlignLeft | Qt::AlignVCenter;
constexpr QChar ELLIPSIS(0x2026);
const QString NAME = "Reception Front Desk Main Building";

QFont FontOf(int pixels)
{
    QFont font = sim::Font(FONT_PIXELS);
    font.setPixelSize(pixels);
    return font;
}

int Width(int pixels)
{
    return QFontMetrics(FontOf(pixels)).horizontalAdvance(NAME);
}

// Line spacing counts only between lines: with a height of 19 and a spacing of 20, two lines need
// 19 + 1 * 20 = 39 pixels.
int Lines(int count, int pixels)
{
    const QFontMetrics metrics(FontOf(pixels));
    return metrics.height() + (count - 1) * metrics.lineSpacing();
}

struct Drawn
{
    sim::DrawnText text;
    int inkHeight = 0; // from the top of the first line drawn to the bottom of the last
};

// Draws NAME on a white image and finds its ink by scanning for rows with a pixel that is not
// white. At the default 72 dpi one point is one pixel.
Drawn Draw(const QSize& place, int flags, const QFont& font, int dpi = 72)
{
    QImage image(place, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Empties the record, which could otherwise still hold a smaller text from an earlier drawing.
    sim::TakeSmallestTextDrawn();
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    sim::DrawFittedText(painter, image.rect(), flags, NAME);
    painter.end();

    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    // Both end rows count: ink on rows 5 to 18 is 18 - 5 + 1 = 14 high.
    return {sim::TakeSmallestTextDrawn(), first < 0 ? 0 : last - first + 1};
}

struct FitCase
{
    const char* name;
    QSize place;
    int flags;
    int pixels;    // drawn at
    bool whole;    // or else cut
    bool twoLines; // or else one
};

TEST(TextFitting, ShrinksAStepThenWrapsThenCuts)
{
    const int oneLine = 24;
    // At 15 pixels the name takes about 15/16 of its width at 16. A place two thirds as wide is
    // too narrow even then, so the name wraps at full size. Two lines of a third each hold only
    // two thirds of it, so it is cut.
    const FitCase cases[] = {
        {"fits", {Width(FONT_PIXELS) + 2, oneLine}, LEFT, FONT_PIXELS, true, false},
        {"a step smaller fits", {Width(STEP_SMALLER) + 1, oneLine}, LEFT, STEP_SMALLER, true, false},
        {"wraps where there is room",
         {Width(FONT_PIXELS) * 2 / 3, Lines(2, FONT_PIXELS)},
         LEFT,
         FONT_PIXELS,
         true,
         true},
        {"cut where there is no room for two lines",
         {Width(FONT_PIXELS) / 2, oneLine},
         LEFT,
         STEP_SMALLER,
         false,
         false},
        {"cut on the last line", {Width(FONT_PIXELS) / 3, Lines(2, STEP_SMALLER)}, LEFT, STEP_SMALLER, false, true},
        {"cut on one line when it must stay one",
         {Width(FONT_PIXELS) / 2, Lines(3, FONT_PIXELS)},
         LEFT | Qt::TextSingleLine,
         STEP_SMALLER,
         false,
         false},
    };
    for (const FitCase& fit : cases) {
        SCOPED_TRACE(fit.name);
        const Drawn drawn = Draw(fit.place, fit.flags, FontOf(FONT_PIXELS));
        EXPECT_EQ(drawn.text.pixels, fit.pixels);
        if (fit.whole) {
            EXPECT_EQ(drawn.text.text, NAME);
        } else {
            // A direction mark after the ellipsis keeps it at the cut and shows nothing.
            const QString shown = QString(drawn.text.text).remove(QChar(0x200E)).remove(QChar(0x200F));
            EXPECT_TRUE(shown.endsWith(ELLIPSIS)) << drawn.text.text.toStdString();
            // A cut text may hold a line break where the name has a space, so breaks become spaces
            // before the comparison.
            EXPECT_TRUE(NAME.startsWith(shown.chopped(1).replace('\n', ' '))) << drawn.text.text.toStdString();
        }
        EXPECT_EQ(drawn.inkHeight > QFontMetrics(FontOf(fit.pixels)).lineSpacing(), fit.twoLines) << drawn.inkHeight;
        EXPECT_LE(drawn.inkHeight, fit.place.height());
    }
}

// The readable size is one of pixels, whatever the resolution that turns points into pixels.
TEST(TextFitting, DrawsNoTextBelowAReadableSize)
{
    const QSize wide(2 * Width(FONT_PIXELS), Lines(2, FONT_PIXELS));
    EXPECT_EQ(Draw(wide, LEFT, FontOf(9)).text.pixels, READABLE);

    QFont points = sim::Font(8);
    // 8 points are 8 * 144 / 72 = 16 pixels here, but 8 pixels at 72 dpi, which the floor raises
    // to 13.
    EXPECT_EQ(Draw(wide, LEFT, points, 144).text.pixels, 16);
    EXPECT_EQ(Draw(wide, LEFT, points, 72).text.pixels, READABLE);
    // The font is already at the floor, so the text is cut without going a step smaller.
    EXPECT_EQ(Draw({Width(FONT_PIXELS) / 4, 24}, LEFT, FontOf(READABLE)).text.pixels, READABLE);
}

TEST(TextFitting, TheRecordKeepsTheSmallestTextUntilItIsTaken)
{
    sim::TakeSmallestTextDrawn();
    QImage image(400, 40, QImage::Format_RGB32);
    QPainter painter(&image);
    // The smallest size comes in the middle, so a record of just the first or the last text would
    // fail.
    for (const int pixels : {18, 14, 20}) {
        painter.setFont(FontOf(pixels));
        sim::DrawFittedText(painter, image.rect(), LEFT, QString::number(pixels));
    }
    painter.end();
    const sim::DrawnText smallest = sim::TakeSmallestTextDrawn();
    EXPECT_EQ(smallest.pixels, 14);
    EXPECT_EQ(smallest.text, "14");
    // Taking clears the record, and 0 pixels means that nothing was drawn since.
    EXPECT_EQ(sim::TakeSmallestTextDrawn().pixels, 0);
}

} // namespace
