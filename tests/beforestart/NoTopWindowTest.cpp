// Once the shell has started there is always a top window, so this test has a program of its own.
#include "platform/Keypad.h"
#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/PopupBoxManager.h"
#include "tests/support/TestLoop.h"

#include <gtest/gtest.h>

TEST(NoTopWindow, PromptsAreRefusedAndOnlyTheUserCanCloseAMessageBox)
{
    ASSERT_EQ(UIManager_GetTopWindow(), nullptr);
    std::optional<POPUPBOX_RESULT> result;
    test::Do([&] {
        EXPECT_EQ(MsgBox_PopupUnlockBox(), POPUPBOX_NONE);
        EXPECT_EQ(MsgBox_PopupPasswordBox("admin"), POPUPBOX_NONE);
        EXPECT_EQ(MsgBox_PopupUserPasswordBox({}, nullptr, nullptr, 0), POPUPBOX_NONE);
        result = MsgBox_PopupMessageBox("Question", POPUPBOX_CONFIRM, NO_TIMEOUT);
    });
    test::Do([] {
        EXPECT_EQ(MsgBox_RemoveTopPopupBox(POPUPBOX_NONE), 0);
        EXPECT_EQ(MsgBox_RemoveAllPopupBox(POPUPBOX_NONE), 0);
        EXPECT_TRUE(CPopupBoxManager::MessageBoxHookCallbackFun(KEY_OK, true));
        // The release is the box's, which took the press; the next press, with no box open, is the shell's.
        EXPECT_TRUE(CPopupBoxManager::MessageBoxHookCallbackFun(KEY_OK, false));
        EXPECT_FALSE(CPopupBoxManager::MessageBoxHookCallbackFun(KEY_OK, true));
    });
    ASSERT_TRUE(test::WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, POPUPBOX_OK);
}
