// What each page answers when the shell asks it about itself: whether it holds a change, whether it lets the phone go
// back to idle, which keys it lets through a locked keypad, whether it has a volume bar, and whether a save is done.
#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/WindowStack.h"
#include "tests/kernel/PageClasses.h"
#include "tests/support/PhoneTest.h"

#include <QPointer>

#include <map>
#include <set>

namespace {

// The Bluetooth menu shows the device list inside itself; it is never opened on its own.
const std::set<std::string> EMBEDDED = {"CDlgBluetoothDeviceList"};

// Pages that count every save as a change, so that each save reaches them.
const std::set<std::string> ALWAYS_CHANGED = {"CDlgAskPassword", "CDlgHotDeskBase", "CDlgAutoPCodeAuthorized"};

// Pages whose save is not done when it returns: the page waits for an answer, or for another page.
const std::set<std::string> SAVE_NEVER_COMPLETED = {"CDlgHotelingLogin", "CDlgACDUnavailableReason",
                                                    "CDlgACDEscalateTo", "CDlgACDDispositionCode", "CDlgAskPassword"};
// These answer by what their save did.
const std::set<std::string> SAVE_COMPLETED_BY_RESULT = {"CDlgRingtone", "CDlgAuthority", "CDlgAutoProvision"};

// A change made by keys, and whether the page counts it. Pages that send what they show to a server count none.
const struct
{
    const char* page;
    QString keys;
    QString text; // typed into the focused field after the keys, when not null
    bool changed;
} CHANGES[] = {
    {"CDlgCallWaiting", "Right", {}, true},       {"CDlgAutoRedial", "Right", {}, true},
    {"CDlgIntercom", "Right", {}, true},          {"CDlgCallCompletion", "Right", {}, true},
    {"CDlgGeneral", "Right", {}, true},           {"CDlgKeyGuardLock", "Right", {}, true},
    {"CDlgFWDInternational", "Right", {}, true},  {"CDlgHotline", "", "123", true},
    {"CDlgAccount", "Right", {}, true},           {"CDlgDefaultAccount", "Right", {}, true},
    {"CDlgDateTimeFormat", "Right", {}, true},    {"CDlgDateTimeGeneral", "Down Down", "ntp.example.com", true},
    {"CDlgDisplayGeneral", "Right", {}, true},    {"CDlgWanPortOption", "Right", {}, true},
    {"CDlgNetworkX_Mode", "Right", {}, true},     {"CDlgNetworkWebServer", "Right", {}, true},
    {"CDlgNetworkDHCPServer", "Right", {}, true}, {"CDlgACDInitialState", "Right", {}, true},
    {"CDlgHotelingLogin", "Down", "pa55", false}, {"CDlgHotelingLogin", "Down Down Right", {}, false},
    {"CDlgMobility", "Right", {}, false},
};

// What each page offers right after it has opened, by bar position as the screen shows them, and the answer of its
// GetSoftkeyData. The entries of the input method follow the focused field.
const std::map<std::string, std::pair<QStringList, bool>> SOFTKEYS = {
    {"CDlgUnlockPIN", {{"Back", "123", "Delete", "Save"}, true}},
    {"CDlgAlwaysForward", {{"Back", "", "", "Save"}, true}},
    {"CDlgLanguage", {{"Back", "", "", "Save"}, true}},
    {"CDlgDisplayWallpaper", {{"Back", "Delete", "Switch", "Save"}, true}},
    {"CDlgDNDCustom", {{"Back", "All On", "", ""}, true}},
    {"CDlgDoNotDisturb", {{"Back", "", "", "Save"}, true}},
    {"CDlgAccount", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgBusyForward", {{"Back", "", "", "Save"}, true}},
    {"CDlgNoAnswerForward", {{"Back", "", "", "Save"}, true}},
    {"CDlgCustomForward", {{"Back", "", "", ""}, true}},
    {"CDlgCustomForwardOption", {{"Back", "", "", ""}, true}},
    {"CDlgAnonymousCall", {{"Back", "", "", "Save"}, true}},
    {"CDlgDateTimeGeneral", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgAutoAnswer", {{"Back", "", "", "Save"}, true}},
    {"CDlgIntercom", {{"Back", "", "", "Save"}, true}},
    {"CDlgCallWaiting", {{"Back", "", "", "Save"}, true}},
    {"CDlgHotline", {{"Back", "123", "Delete", "Save"}, true}},
    {"CDlgAutoRedial", {{"Back", "", "", "Save"}, true}},
    {"CDlgDefaultAccount", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgGeneral", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgCallCompletion", {{"Back", "", "", "Save"}, true}},
    {"CDlgDisplayGeneral", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgSoundGeneral", {{"Back", "", "", "Save"}, true}},
    {"CDlgRingtone", {{"Back", "", "", "Save"}, true}},
    {"CDlgDHCPTime", {{"Back", "", "", "Save"}, true}},
    {"CDlgDateTimeFormat", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgRemoteOfficeNew", {{"Back", "", "", "Save"}, true}},
    {"CDlgCallControl", {{"Back", "", "", ""}, true}},
    {"CDlgMyStatus", {{"Back", "", "", "Save"}, true}},
    {"CDlgStatusGeneral", {{"Back", "", "", ""}, true}},
    {"CDlgIPModeStatus", {{"Back", "", "", ""}, true}},
    {"CDlgStatusPhone", {{"Back", "", "", ""}, true}},
    {"CDlgStatusAccounts", {{"Back", "", "", ""}, true}},
    {"CDlgStatusNetwork", {{"Back", "", "", ""}, true}},
    {"CDlgAWLineSelect", {{"Back", "", "", ""}, true}},
    {"CDlgHNLineSelect", {{"Back", "", "", "Save"}, true}},
    {"CDlgARLineSelect", {{"Back", "", "", "Save"}, true}},
    {"CDlgROLineSelect", {{"Back", "", "", ""}, true}},
    {"CDlgSRPLineSelect", {{"Back", "", "", ""}, true}},
    {"CDlgMobility", {{"Back", "", "", "Save"}, true}},
    {"CDlgMobilityLineSelect", {{"Back", "", "", ""}, true}},
    {"CDlgGroupNightFWD", {{"Back", "", "", ""}, true}},
    {"CDlgGroupNightFWDLineSelect", {{"Back", "", "", ""}, true}},
    {"CDlgAnyWhereLocationList", {{"Add", "", "", "Delete All"}, true}},
    {"CDlgAnyWhereLocationNew", {{"Back", "2aB", "Delete", "Save"}, true}},
    {"CDlgAnyWhereLocationEdit", {{"2aB", "Delete", "Save", ""}, true}},
    {"CDlgBluetoothMenu", {{"Delete All", "Scan", "", ""}, true}},
    {"CDlgBluetoothDetail", {{"Back", "abc", "Delete", "Save"}, true}},
    {"CDlgSimultaneousRingNumbers", {{"Add", "Delete All", "", "Save"}, true}},
    {"CDlgSimultaneousRingNew", {{"Back", "123", "Delete", "Save"}, true}},
    {"CDlgACDInitialState", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgACDStatusSelect", {{"Back", "", "", "Save"}, true}},
    {"CDlgACDUnavailableReason", {{"Exit", "123", "Delete", "OK"}, true}},
    {"CDlgACDEscalateTo", {{"Exit", "123", "Delete", "OK"}, true}},
    {"CDlgACDDispositionCode", {{"Exit", "123", "Delete", "OK"}, true}},
    {"CDlgHotelingLogin", {{"Cancel", "123", "Delete", "Login"}, true}},
    {"CDlgContrast", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgKeyGuardLock", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgWanPortOption", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgNetworkWANPort", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgNetwork_VPN", {{"Back", "", "", "Save"}, true}},
    {"CDlgNetworkX_Mode", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgNetworkWebServer", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgNetwork_VLAN", {{"Back", "", "", "Save"}, true}},
    {"CDlgNetworkRouter", {{"Back", "123", "Delete", "Save"}, false}},
    {"CDlgNetworkPCPort", {{"Back", "", "Switch", "Save"}, false}},
    {"CDlgNetworkDHCPServer", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgSetPassword", {{"Back", "abc", "Delete", "Save"}, true}},
    {"CDlgSetAESKey", {{"Back", "2aB", "Delete", "Save"}, true}},
    {"CDlgAutoProvision", {{"Back", "abc", "Delete", "Save"}, true}},
    {"CDlgFWDInternational", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgResetToFactory", {{"Back", "", "Switch", ""}, true}},
    {"CDlgRebootPage", {{"Back", "", "", ""}, true}},
    {"CDlgAskPassword", {{"Back", "2aB", "Delete", "OK"}, true}},
    {"CDlgViewVoiceMail", {{"Back", "", "", ""}, true}},
    {"CDlgSetVoiceMail", {{"Back", "123", "Delete", "Save"}, true}},
    {"CDlgDsskeyFrame", {{"", "", "", ""}, true}},
    {"CDlgDssKey", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgHotDeskBase", {{"123", "Delete", "Save", ""}, true}},
    {"CDlgAuthority", {{"Back", "", "Switch", "Save"}, true}},
    {"CDlgAutoPCodeAuthorized", {{"2aB", "Delete", "OK", ""}, true}},
};

// Pages that report every action as handled, also one that they do nothing with.
const std::set<std::string> HANDLE_EVERY_ACTION = {"CDlgACDUnavailableReason", "CDlgACDEscalateTo",
                                                   "CDlgACDDispositionCode", "CDlgHotelingLogin"};

class PageAnswers : public test::PhoneTest
{
protected:
    PageAnswers() { test::Set("CallCenter.ACD", 1); }

    // The page in front once its server has answered, or null when it is not the one asked for.
    static CDlgBaseSubPage* OpenPage(const char* name)
    {
        Open(name);
        test::Do(sim::FinishRequests);
        test::Wait(10);
        CDlgBaseSubPage* page = sim::TopPage();
        EXPECT_TRUE(page && page->metaObject()->className() == std::string(name)) << name;
        return page && page->metaObject()->className() == std::string(name) ? page : nullptr;
    }

    // The registered pages that the shell hosts as pages of their own, not those embedded in another.
    static std::vector<const char*> HostedPages()
    {
        std::vector<const char*> names;
        for (const char* name : test::REGISTERED_PAGES) {
            if (!EMBEDDED.count(name))
                names.push_back(name);
        }
        return names;
    }

    static void Leave()
    {
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        Keys("Home");
    }
};

} // namespace

TEST_F(PageAnswers, EveryPageAnswersTheShellAsItsKindDoesRightAfterItsLoad)
{
    for (const char* name : HostedPages()) {
        CDlgBaseSubPage* page = OpenPage(name);
        if (!page)
            continue;
        EXPECT_EQ(page->GetWindowType(), WT_SUB_PAGE) << name;
        EXPECT_FALSE(page->IsRejectReturnToIdle(false)) << name;
        EXPECT_EQ(page->IsStatusChanged(), ALWAYS_CHANGED.count(name) > 0) << name;
        if (!SAVE_COMPLETED_BY_RESULT.count(name)) {
            EXPECT_EQ(page->SaveCompleted(), !SAVE_NEVER_COMPLETED.count(name)) << name;
        }

        for (const int key : {int('5'), int('*'), int('#'), int(Qt::Key_F14)})
            EXPECT_TRUE(page->AllowKeyPadEventOnKeyLock(key, true)) << name << " " << key;
        for (const int key : {int('A'), int(Qt::Key_F1), int(Qt::Key_F12)})
            EXPECT_FALSE(page->AllowKeyPadEventOnKeyLock(key, false)) << name << " " << key;

        int type = -1;
        int minimum = -1;
        int maximum = -1;
        QRect rect(1, 2, 3, 4);
        std::string background = "unchanged";
        const bool volumeBar = page->IsShowVolumeBar(type, minimum, maximum, rect, background);
        EXPECT_EQ(volumeBar, name == std::string("CDlgRingtone")) << name;
        if (volumeBar)
            EXPECT_EQ(std::vector<int>({type, minimum, maximum}), std::vector<int>({1, 0, 15}));
        else
            EXPECT_EQ(std::vector<int>({type, minimum, maximum}), std::vector<int>({-1, -1, -1})) << name;
        EXPECT_EQ(rect, QRect(1, 2, 3, 4)) << name;
        EXPECT_EQ(background, "unchanged") << name;
        Leave();
    }
}

TEST_F(PageAnswers, APageCountsAChangeOnlyIfItSavesChanges)
{
    for (const auto& [name, keys, text, changed] : CHANGES) {
        CDlgBaseSubPage* page = OpenPage(name);
        if (!page)
            continue;
        const QStringList before = Rows();
        if (!keys.isEmpty())
            Keys(keys);
        if (!text.isNull())
            Type(text);
        EXPECT_NE(Rows(), before) << name << ": the keys changed nothing";
        EXPECT_EQ(page->IsStatusChanged(), changed) << name;
        Leave();
    }
}

TEST_F(PageAnswers, EveryPageOffersItsSoftkeysAndSaysItFilledThem)
{
    for (const auto& [name, expected] : SOFTKEYS) {
        CDlgBaseSubPage* page = OpenPage(name.c_str());
        if (!page)
            continue;
        EXPECT_EQ(Screen().softkeys, expected.first) << name;
        std::vector<CSoftKeyBarData> keys;
        page->GetSoftkey(keys);
        EXPECT_EQ(page->GetSoftkeyData(keys), expected.second) << name;
        Leave();
    }
    for (const char* name : test::REGISTERED_PAGES)
        EXPECT_TRUE(EMBEDDED.count(name) || SOFTKEYS.count(name)) << name;
}

// Whatever a page does with an action that it is handed, a row's or a softkey's, it reports as handled, so that
// nothing else acts on it once more; an action that it does not know it leaves to others, doing nothing.
TEST_F(PageAnswers, EveryPageReportsTheActionsThatItActsOnAsHandled)
{
    // The screen and the store as they are now, and the requests under way.
    const auto state = [] {
        return sim::ToJson(Screen()) + test::SettingsFileText().c_str() + char('0' + sim::IsRequestPending());
    };
    // The answer, and whether anything changed. Closes the boxes that the action opened.
    const auto hand = [&](CDlgBaseSubPage* page, const QString& action) {
        const QByteArray before = state();
        auto answer = std::make_shared<std::optional<bool>>();
        QPointer<CDlgBaseSubPage> alive(page);
        test::Do([=] { *answer = alive->OnAction(action); });
        const bool changed = !answer->has_value() || state() != before;
        for (int tries = 0; tries < 5 && !answer->has_value(); ++tries)
            Keys("Cancel");
        return std::pair(answer->value_or(false), changed);
    };
    for (const char* name : HostedPages()) {
        CDlgBaseSubPage* page = OpenPage(name);
        if (!page)
            continue;
        const auto [unknownHandled, unknownChanged] = hand(page, "NoSuchAction");
        EXPECT_EQ(unknownHandled, HANDLE_EVERY_ACTION.count(name) > 0) << name;
        EXPECT_FALSE(unknownChanged) << name;

        QStringList actions;
        std::vector<CSoftKeyBarData> keys;
        page->GetSoftkey(keys);
        for (const CSoftKeyBarData& key : keys)
            actions << QString::fromStdString(key.action);
        const int rows = page->GetFrameList()->GetTotalDataCount();
        Leave();
        for (int row = -1; row < rows; ++row) {
            for (int index = 0; index < (row < 0 ? actions.size() : 1); ++index) {
                page = OpenPage(name);
                if (!page || (row >= 0 && row >= page->GetFrameList()->GetTotalDataCount()))
                    break;
                if (row >= 0)
                    test::Do([=] { page->SetCurrentIndex(row); });
                const QString action = row < 0 ? actions[index] : page->GetFrameList()->GetItems()[row]->GetAction();
                if (action.isEmpty() || action == "Back" || action == "IME" || action == "IMEDELETE") {
                    Leave();
                    continue;
                }
                const auto [handled, changed] = hand(page, action);
                if (changed) {
                    EXPECT_TRUE(handled) << name << " " << action.toStdString() << " on row " << row + 1;
                }
                Leave();
                // Some pages take the link rows' "enter" from the shell, whatever their rows' own actions.
                if (row < 0 || action == "enter" || !(page = OpenPage(name)))
                    continue;
                test::Do([=] { page->SetCurrentIndex(row); });
                const auto [enterHandled, enterChanged] = hand(page, "enter");
                if (enterChanged) {
                    EXPECT_TRUE(enterHandled) << name << " enter on row " << row + 1;
                }
                Leave();
            }
        }
    }
}
