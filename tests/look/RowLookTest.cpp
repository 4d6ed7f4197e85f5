// How the library draws what the shell's style cannot reach: fields and the labels of numbered rows.
#include "platform/FrameList.h"
#include "settings/frame/BaseDialog.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>

namespace {

constexpr QChar ELLIPSIS(0x2026);
constexpr int TEXT_MARGIN = 2; // Qt's edit keeps it free at each side of its text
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
};

// A disabled field can be neither focused nor scrolled: a text too long for it is drawn as the same field would draw
// its start with an ellipsis, never cut mid-letter.
TEST_F(RowLook, ADisabledFieldEndsATextTooLongForItWithAnEllipsis)
{
    const QString server = "pbx.branch-office.example-hostname.bravo.example.com";
    test::Set("Account1.SipServer1", server.toStdString());
    Open("OpenSubPage(line_key_item_0)");
    QLineEdit* edit = RowEdit("Server");
    ASSERT_TRUE(edit);
    ASSERT_FALSE(edit->isEnabled());
    ASSERT_EQ(edit->text(), server);
    const QImage drawn = Picture(edit);

    // The longest start of the text that fits with an ellipsis, drawn by the field itself.
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.rect = edit->rect();
    const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width() - 2 * TEXT_MARGIN;
    const QString shortened = edit->fontMetrics().elidedText(server, Qt::ElideRight, room);
    ASSERT_TRUE(shortened.endsWith(ELLIPSIS));
    edit->setText(shortened);
    EXPECT_EQ(Picture(edit), drawn);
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
