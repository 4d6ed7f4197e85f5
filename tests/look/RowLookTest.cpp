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

#include <memory>

namespace {

constexpr QChar ELLIPSIS(0x2026);
constexpr int TEXT_MARGIN = 2; // Qt's edit keeps it free at each side of its text
constexpr int FRAME_WIDTH = 3; // and more than the width of a field's frame
const QString HEBREW_NAME = QString::fromUtf8("שלום עולם");

class RowLook : public test::PhoneTest
{
protected:
    static QImage Picture(QWidget* widget) { return widget->grab().toImage(); }

    // The label of the shown row whose text ends in the name.
    static QLabel* RowLabel(const QString& name)
    {
        for (CListItem* row : UIManager_GetTopWindow()->findChildren<CListItem*>()) {
            for (QLabel* label : row->findChildren<QLabel*>()) {
                if (row->isVisible() && label->text().endsWith(name))
                    return label;
            }
        }
        return nullptr;
    }

    static QImage Columns(const QImage& picture, int count) { return picture.copy(0, 0, count, picture.height()); }

    // Qt's edit rounds where it starts a text of mixed scripts its own way, which may put it a pixel further right;
    // an ellipsis at the wrong end moves the text by the width of the ellipsis.
    static bool SameButForAPixel(const QImage& drawn, const QImage& expected)
    {
        if (drawn == expected)
            return true;
        const QRect inner(FRAME_WIDTH, 0, expected.width() - 2 * FRAME_WIDTH, expected.height());
        return drawn.copy(inner.translated(-1, 0)) == expected.copy(inner);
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
                EXPECT_TRUE(SameButForAPixel(Picture(edit), drawn))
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

} // namespace
