#include "platform/Bluetooth.h"
#include "platform/Config.h"
#include "platform/SubPage.h"
#include "platform/Users.h"
#include "platform/WindowStack.h"
#include "settings/frame/MsgBox.h"
#include "settings/pages/common/PageRows.h"
#include "simulator/services/Requests.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/SubMenu.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int LONG_MS = 600000;
constexpr int LONGEST_NOTE_MS = 3500;

class DestroyedPage : public test::PhoneTest
{
protected:
    static std::list<DeviceInfo> Devices()
    {
        std::list<DeviceInfo> devices;
        Bluetooth_GetDeviceList(devices);
        return devices;
    }
};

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

// The shell destroys the page in front while the page's own code waits in one of its boxes. The box ends, the page
// leaves the screen at once and is deleted once its code has come back from the box: nothing touches a deleted page,
// nothing of it stays over the page beneath, and what it was doing is not done.
TEST_F(DestroyedPage, APageDestroyedUnderItsOwnBoxEndsTheBoxAndGoesOnceItsCodeHasReturned)
{
    const struct
    {
        const char* name;
        std::function<void()> open;
        const char* key; // opens the box
        const char* box;
    } cases[] = {
        {"the Bluetooth scan",
         [] {
             test::Set(sim::REPLY_DELAY, LONG_MS);
             Open("CDlgBluetoothMenu");
         },
         "F2", "Scaning..."},
        {"the Bluetooth device's box",
         [] {
             Open("CDlgBluetoothMenu");
             Select("Car Kit");
         },
         "Right", "More"},
        {"the Bluetooth deletion", [] { Open("CDlgBluetoothMenu"); }, "F1", "Delete all item?"},
        {"the Bluetooth connection",
         [] {
             test::Set(sim::REPLY_DELAY, LONG_MS);
             Open("CDlgBluetoothMenu");
             Select("Car Kit");
             Keys("Right Down Down Down Down OK");
             test::Wait(10);
         },
         "F4", "Connecting.."},
        {"the language switch",
         [] {
             Open("CDlgLanguage");
             Keys("Down");
         },
         "F4", "Language initializing. Please wait..."},
        {"the user mode's refusal",
         [] {
             Open("CDlgAuthority");
             Keys("Right Down 9");
         },
         "F4", "Password is wrong!"},
    };
    for (const auto& [name, open, keyName, box] : cases) {
        SCOPED_TRACE(name);
        test::ResetServices();
        open();
        const std::list<DeviceInfo> devices = Devices();
        const int key = *sim::KeyByName(keyName);
        QString shown;
        QPointer<CBaseDialog> page;
        std::string pageName;
        // The shell destroys the page as soon as the box is up, before any timer of the page's can end it.
        test::Do([&] {
            QTimer::singleShot(0, [&] {
                shown = Popup();
                page = sim::TopPage();
                pageName = page->metaObject()->className();
                sim::DestroyShownPage();
            });
            sim::SendKey(key, true);
        });
        test::Do([key] { sim::SendKey(key, false); });
        ASSERT_EQ(shown, box);
        EXPECT_EQ(Popup(), "");
        EXPECT_TRUE(test::WaitUntil([&] { return page == nullptr; }));
        EXPECT_NE(Page(), QString::fromStdString(pageName));
        test::Wait(LONGEST_NOTE_MS); // what the page did after its box would have been done by now
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(Devices().size(), devices.size());
        EXPECT_EQ(configParser_GetConfigString("LanguageGuiLang"), "English");
        EXPECT_EQ(Setting_GetUserMode(), USER_MODE_ADMIN);

        Keys("Down Up");
        test::Do([] { UIManager_ReturnToIdle(true); });
        EXPECT_TRUE(UIManager_IsInIdle());
    }
}

namespace {

// A page that opens a question of its own on Save and does nothing else for it: whatever ends the question, the
// page's code goes on after it, on the page's own edit, and asks once more.
class AskingPage : public CDlgBaseSubPage
{
public:
    explicit AskingPage(std::vector<POPUPBOX_RESULT>& answers) : CDlgBaseSubPage(nullptr), m_answers(answers)
    {
        PageRows rows(this);
        m_pName = rows.AddEdit("Name", EDIT_NAME, "abc");
        rows.Show();
    }

    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override
    {
        m_answers.push_back(MsgBox_PopupMessageBox("Sure?", POPUPBOX_CONFIRM, NO_TIMEOUT));
        m_pName->setFocus(Qt::OtherFocusReason);
        m_pName->setText("asked");
        m_answers.push_back(MsgBox_PopupMessageBox("Really?", POPUPBOX_CONFIRM, NO_TIMEOUT));
        return false;
    }

private:
    std::vector<POPUPBOX_RESULT>& m_answers;
    QLineEdit* m_pName;
};

} // namespace

// Whether the page is a menu's or a window of its own, the box manager and the shell do it all.
TEST_F(DestroyedPage, APageThatLeavesItsBoxToTheBaseSurvivesBeingDestroyedUnderIt)
{
    for (const bool inMenu : {true, false}) {
        SCOPED_TRACE(inMenu ? "in a menu" : "a window");
        std::vector<POPUPBOX_RESULT> answers;
        const QPointer<AskingPage> page = new AskingPage(answers);
        if (inMenu) {
            Open("CDlgCallWaiting");
            test::Do([&page] {
                auto* menu = dynamic_cast<sim::SubMenu*>(UIManager_GetTopWindow());
                menu->Adopt(page);
                menu->PushPage(page);
            });
        } else {
            test::Do([&page] { sim::ShowWindow(page); });
        }
        ASSERT_EQ(sim::TopPage(), page);
        Keys("F4");
        ASSERT_EQ(Popup(), "Sure?");

        test::Do(sim::DestroyShownPage);
        EXPECT_EQ(Popup(), "");
        EXPECT_TRUE(test::WaitUntil([&page] { return page == nullptr; }));
        EXPECT_EQ(answers, std::vector<POPUPBOX_RESULT>({POPUPBOX_CANCEL, POPUPBOX_CANCEL}));
        EXPECT_EQ(Page(), inMenu ? "CDlgCallWaiting" : "");
        Keys("F4 Cancel");
        test::Do([] { UIManager_ReturnToIdle(true); });
        EXPECT_TRUE(UIManager_IsInIdle());
    }
}
