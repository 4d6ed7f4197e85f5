// How the library draws what the shell's style cannot reach: fields and the labels of numbered rows.
#include "platform/FrameList.h"
#include "settings/frame/BaseDialog.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr QChar ELLIPSIS(0x2026);
constexpr int TEXT_MARGIN = 2; // Qt's edit keeps it free at each side of its text
constexpr int FRAME_WIDTH = 3; // and more than the width of a field's frame
const QString HEBREW_NAME = QString::fromUtf8("שלום עולם");

class RowLook : public test::PhoneTest
{
protected:
    static QImage Picture(QWidget* widget) { return widget->grab().toImage(); }

    // The label of the shown row whose text holds the name.
    static QLabel* RowLabel(const QString& name)
    {
        for (CListItem* row : UIManager_GetTopWindow()->findChildren<CListItem*>()) {
            for (QLabel* label : row->findChildren<QLabel*>()) {
                if (row->isVisible() && label->text().contains(name))
                    return label;
            }
        }
        return nullptr;
    }

    static QImage Columns(const QImage& picture, int count) { return picture.copy(0, 0, count, picture.height()); }

    // Each mark of the picture from left to right (a run of columns with ink, between columns without), and whether it
    // is a dot, as a full stop or one dot of an ellipsis: about as wide as high, and small beside the letters.
    static std::vector<bool> Dots(const QImage& picture)
    {
        constexpr int INK = 128;
        const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
        struct Mark
        {
            int width = 0;
            int top = INT_MAX;
            int bottom = -1;
        };
        std::vector<Mark> marks;
        bool inMark = false;
        for (int x = 0; x < gray.width(); ++x) {
            Mark column;
            for (int y = 0; y < gray.height(); ++y) {
                if (qGray(gray.pixel(x, y)) < INK) {
                    column.top = std::min(column.top, y);
                    column.bottom = y;
                }
            }
            if (column.bottom < 0) {
                inMark = false;
                continue;
            }
            if (!std::exchange(inMark, true))
                marks.emplace_back();
            Mark& mark = marks.back();
            ++mark.width;
            mark.top = std::min(mark.top, column.top);
            mark.bottom = std::max(mark.bottom, column.bottom);
        }
        int top = INT_MAX;
        int bottom = -1;
        for (const Mark& mark : marks) {
            top = std::min(top, mark.top);
            bottom = std::max(bottom, mark.bottom);
        }
        std::vector<bool> dots;
        for (const Mark& mark : marks) {
            const int height = mark.bottom - mark.top + 1;
            dots.push_back(height <= mark.width + 1 && 4 * height <= bottom - top + 1);
        }
        return dots;
    }

    // How much of the ink of Qt's own drawing is not where the drawing puts it, at the best of three offsets: Qt starts
    // a text of mixed scripts at a rounded position of its own and places its letters at fractions of a pixel, so that
    // a faithful drawing may differ from it by a pixel and in the shading of a few letters, while an ellipsis at the
    // wrong end moves the whole text by the width of the ellipsis.
    static double Mismatch(const QImage& drawn, const QImage& expected)
    {
        constexpr int INK = 128;    // darker than the field behind the text
        constexpr int CHANGED = 96; // a difference that is more than shading
        const QImage a = drawn.convertToFormat(QImage::Format_Grayscale8);
        const QImage b = expected.convertToFormat(QImage::Format_Grayscale8);
        const QRect inner(FRAME_WIDTH + 1, 0, b.width() - 2 * FRAME_WIDTH - 2, b.height());
        int ink = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x)
                ink += qGray(b.pixel(x, y)) < INK;
        }
        int fewest = ink;
        for (int shift = -1; shift <= 1; ++shift) {
            int differing = 0;
            for (int y = inner.top(); y <= inner.bottom(); ++y) {
                for (int x = inner.left(); x <= inner.right(); ++x)
                    differing += std::abs(qGray(a.pixel(x + shift, y)) - qGray(b.pixel(x, y))) > CHANGED;
            }
            fewest = std::min(fewest, differing);
        }
        return ink ? double(fewest) / ink : 1.0;
    }
};

// A disabled field can be neither focused nor scrolled: a text too long for it is drawn as the same field would draw
// its start with an ellipsis, never cut mid-letter, and the ellipsis stands at the cut whichever way the text and the
// field run, in the phone's style as in a stock one.
TEST_F(RowLook, ADisabledFieldEndsATextTooLongForItWithAnEllipsis)
{
    constexpr QChar LEFT_TO_RIGHT_MARK(0x200E);
    constexpr QChar RIGHT_TO_LEFT_MARK(0x200F);
    const struct
    {
        QString text;
        bool cutInRightToLeft; // the letters that the cut ends run from right to left
    } texts[] = {
        {"pbx.branch-office.example-hostname.bravo.example.com", false},
        {QString::fromUtf8("שירות לקוחות של המשרד הראשי בירושלים והסביבה"), true},
        {QString::fromUtf8("خدمة العملاء في المكتب الرئيسي في مدينة القاهرة"), true},
        {QString::fromUtf8("Branch office שירות לקוחות של המשרד הראשי"), true},
        {QString::fromUtf8("שירות לקוחות pbx.branch-office.example-hostname.com"), false},
    };
    const std::unique_ptr<QStyle> stock(QStyleFactory::create("Fusion"));
    ASSERT_TRUE(stock);
    for (QStyle* style : {static_cast<QStyle*>(nullptr), stock.get()}) {
        for (const auto& [text, cutInRightToLeft] : texts) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                test::Set("Account1.SipServer1", text.toStdString());
                Open("OpenSubPage(line_key_item_0)");
                QLineEdit* edit = RowEdit("Server");
                ASSERT_TRUE(edit);
                ASSERT_FALSE(edit->isEnabled());
                ASSERT_EQ(edit->text(), text);
                test::Do([&] {
                    if (style)
                        edit->setStyle(style);
                    edit->setLayoutDirection(direction);
                });
                const QImage drawn = Picture(edit);

                // The longest start of the text that fits with an ellipsis, drawn by the field itself.
                QStyleOptionFrame frame;
                frame.initFrom(edit);
                frame.rect = edit->rect();
                const int room =
                    edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width() - 2 * TEXT_MARGIN;
                const QString shortened = edit->fontMetrics().elidedText(text, Qt::ElideRight, room);
                ASSERT_TRUE(shortened.endsWith(ELLIPSIS));
                test::Do(
                    [&] { edit->setText(shortened + (cutInRightToLeft ? RIGHT_TO_LEFT_MARK : LEFT_TO_RIGHT_MARK)); });
                EXPECT_LT(Mismatch(drawn, Picture(edit)), 0.1)
                    << text.toStdString()
                    << (direction == Qt::LeftToRight ? " in a left-to-right" : " in a right-to-left") << " field in "
                    << (style ? "a stock" : "the phone's") << " style";
                test::Do([edit] { edit->setStyle(nullptr); });
                Keys("Home");
            }
        }
    }
}

// A number before a right-to-left name stays in front, where it stands before any other name, and the row is not
// aligned to the right.
TEST_F(RowLook, ANumberStaysInFrontOfARightToLeftName)
{
    const QString names[] = {"Alex Morgan", HEBREW_NAME};
    QImage pictures[std::size(names)];
    int number = 0; // the width of "1."
    for (size_t index = 0; index < std::size(names); ++index) {
        test::Set("Account1.DisplayName", names[index].toStdString());
        Open("OpenSubPage(call_forward_for_custom)");
        QLabel* label = RowLabel(names[index]);
        ASSERT_TRUE(label) << names[index].toStdString();
        pictures[index] = Picture(label);
        number = label->fontMetrics().horizontalAdvance("1.");
        Keys("Home");
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    EXPECT_EQ(Columns(pictures[1], number - 1), Columns(pictures[0], number - 1));
}

// A name too long for its numbered row is cut where it ends and so shows its start: in a left-to-right name the
// ellipsis is the last thing in the row, in a right-to-left one it comes right after "1.", where that name ends, and
// never beside the name's start.
TEST_F(RowLook, ANumberedRowCutsALongNameAtItsEnd)
{
    const struct
    {
        QString name;
        bool rightToLeft;
    } names[] = {
        {"Alexandra Morgan-Whitfield of the Branch Office Customer Service Desk", false},
        {QString::fromUtf8("שירות לקוחות של המשרד הראשי בירושלים והסביבה הקרובה"), true},
        {QString::fromUtf8("خدمة العملاء في المكتب الرئيسي في مدينة القاهرة الكبرى"), true},
    };
    for (const auto& [name, rightToLeft] : names) {
        test::Set("Account1.DisplayName", name.toStdString());
        Open("OpenSubPage(call_forward_for_custom)");
        QLabel* label = RowLabel(name);
        ASSERT_TRUE(label) << name.toStdString();
        const std::vector<bool> dots = Dots(Picture(label));
        ASSERT_GE(dots.size(), 8U) << name.toStdString();
        EXPECT_FALSE(dots[0]) << name.toStdString(); // "1"
        EXPECT_TRUE(dots[1]) << name.toStdString();  // "."
        const auto ellipsis = rightToLeft ? dots.begin() + 2 : dots.end() - 3;
        EXPECT_EQ(std::count(ellipsis, ellipsis + 3, true), 3) << name.toStdString();
        EXPECT_FALSE(rightToLeft ? dots.back() : dots[2]) << name.toStdString(); // the first letter of the name
        Keys("Home");
    }
}

} // namespace
