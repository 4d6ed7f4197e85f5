#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>
#include <QPointer>

namespace {

using DestroyedPage = test::PhoneTest;

} // namespace

// Another shell may destroy the page in front at any time, also while one of its edits has the focus, holds a pending
// character and has a box over it. Nothing may then touch a widget that is being destroyed: the sanitizers tell.
TEST_F(DestroyedPage, TheShownPageMayBeDestroyedWhileItsEditHasTheFocus)
{
    const struct
    {
        const char* page;
        const char* edit;
        bool box;
    } cases[] = {
        {"CDlgAutoRedial", "Redial Interval", false}, {"CDlgAutoRedial", "Redial Interval", true},
        {"OpenSubPage(account_1)", "Label", false},   {"OpenSubPage(account_1)", "Label", true},
        {"CDlgHotelingLogin", "User ID", false},      {"CDlgHotelingLogin", "User ID", true},
    };
    for (const auto& [page, edit, box] : cases) {
        const std::string name = std::string(page) + (box ? " under a box" : "");
        Open(page);
        Select(edit);
        const QPointer<QLineEdit> field = RowEdit(edit);
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->hasFocus()) << name;
        Keys("5");
        if (box)
            test::Do([] { MsgBox_PopupMessageBox("Note", POPUPBOX_NOTE, NO_TIMEOUT); });

        test::Do(sim::DestroyShownPage);
        EXPECT_FALSE(field) << name;
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        Keys("Down Up Cancel");
        test::Do([] { UIManager_ReturnToIdle(true); });
        EXPECT_TRUE(UIManager_IsInIdle()) << name;
    }
}
