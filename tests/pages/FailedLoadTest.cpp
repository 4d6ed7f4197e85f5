// Pages whose stored values cannot be read: they say so instead of showing blanks as if they were stored, a Save there
// writes nothing, and once reading works again a Save reads first, so that the next one can succeed.
#include "platform/SubPage.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr char LOAD_FAILED[] = "Load Failed!";

struct FailedLoadCase
{
    const char* target;    // a page, or a line key by its number
    const char* prefix;    // of the keys whose reads fail
    const char* storedRow; // "label=value" as the page shows it once the read works, or ">label" for the chosen row
    const char* note = LOAD_FAILED;
    const char* setting = nullptr; // "key=value", stored first, so that the stored row differs from a blank one
};

void StoreSetting(const char* setting)
{
    if (!setting)
        return;
    const QString keyValue = setting;
    const int split = keyValue.indexOf('=');
    test::Set(keyValue.left(split).toStdString(), keyValue.mid(split + 1).toStdString());
}

const FailedLoadCase CASES[] = {
    {"CDlgCallWaiting", "CallWaiting", "1.Call Waiting=On"},
    {"CDlgCallWaiting", "*", "2.Play Tone=On"},
    {"CDlgAutoRedial", "AutoRedial", "2.Redial Interval=10"},
    {"OpenSubPage(account_1)", "Account1.", "2.Label=Reception"},
    {"CDlgHotline", "Hotline", "2.Hotline Delay 0-10(s)=4"},
    {"CDlgDateTimeGeneral", "DateTime", "3.NTP Server1=pool.ntp.org"},
    {"CDlgDisplayWallpaper", "Wallpaper", "1.Wallpaper=default.png"},
    {"CDlgSetVoiceMail", "Account1.VoiceMail", "1.Account1 No.=*97"},
    {"CDlgAutoAnswer", "*", "2.Line 2=On"},
    {"CDlgNetworkRouter", "Network", "1.IP=10.0.0.1", "Load Config Data Failed!"},
    {"CDlgNetworkWebServer", "Network.WebServer", "2.Http Port=80"},
    {"CDlgNetwork_VLAN", "Network.Vlan", "2.VID Number=1"},
    {"CDlgKeyGuardLock", "KeyGuard", "1.Keypad Lock Enable=Enabled", LOAD_FAILED, "KeyGuard.Enabled=1"},
    {"CDlgKeyGuardLock", "KeyGuard.Type", "2.Keypad Lock Type=Menu Key", LOAD_FAILED, "KeyGuard.Type=2"},
    {"CDlgMyStatus", "Presence", ">Busy", LOAD_FAILED, "Presence.Local=4"},
    {"CDlgWanPortOption", "Network.IPMode", "1.IPaddress Mode=IPV4 & IPV6", LOAD_FAILED, "Network.IPMode=2"},
    {"CDlgContrast", "Contrast", "1.Contrast Level=6", LOAD_FAILED, "Sim.ExpansionModules=1"},
    {"CDlgAuthority", "UserMode", "1.User Type=admin"},
    {"CDlgACDInitialState", "CallCenter", "1.Login As=Unavailable", LOAD_FAILED, "CallCenter.InitialState=2"},
    {"CDlgACDStatusSelect", "CallCenter.State", ">Available", LOAD_FAILED, "CallCenter.State=1"},
    {"CDlgHotelingLogin", "CallCenter.AutoLogin", "3.Auto-login=On", LOAD_FAILED, "CallCenter.AutoLogin=1"},
    {"CDlgRingtone", "Ring.Files", ">Ring1.wav"},
};

class FailedKeyLoad : public test::PhoneTest
{
protected:
    static void OpenKey(int key)
    {
        test::Do([key] { SettingUI_OpenDsskeyConfigPage(key); });
    }

    static bool ShowsRow(const QString& row)
    {
        return row.startsWith('>') ? SelectedLabel() == row.mid(1) : Rows().contains(row);
    }
};

class FailedLoad : public FailedKeyLoad, public testing::WithParamInterface<FailedLoadCase>
{
};

TEST_P(FailedLoad, SaysSoWritesNothingAndSavesOnceReadingWorks)
{
    const FailedLoadCase& page = GetParam();
    StoreSetting(page.setting);
    QString opened;
    {
        const test::FailingReads failing(page.prefix);
        const std::string file = test::SettingsFileText();
        Open(page.target);
        EXPECT_EQ(Popup(), page.note);
        Keys("OK");
        opened = Page();
        EXPECT_FALSE(ShowsRow(page.storedRow));
        ASSERT_NE(sim::TopPage(), nullptr);
        EXPECT_FALSE(sim::TopPage()->IsStatusChanged());

        Keys("F4");
        EXPECT_EQ(Popup(), page.note);
        Keys("OK");
        EXPECT_EQ(Page(), opened);
        EXPECT_EQ(test::SettingsFileText(), file);
    }

    const test::WriteCounter writes;
    Keys("F4");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Page(), opened);
    EXPECT_TRUE(ShowsRow(page.storedRow)) << Rows().join(", ").toStdString();
    EXPECT_EQ(writes.Count(), 0);

    Keys("F4");
    EXPECT_NE(Page(), opened);
}

INSTANTIATE_TEST_SUITE_P(Pages, FailedLoad, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<FailedLoadCase>& info) {
                             std::string name = std::to_string(info.index) + '_' + info.param.target;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// Pages without a Save, some of which read again at every showing or redraw: a state that cannot be read shows as
// neither On nor Off, and the opening says so once, not again when the page is shown or redrawn.
struct ReadAgainCase
{
    const char* target;
    const char* prefix;
    const char* storedRow; // "label=value" once the read works
    const char* unreadRow; // while it fails; null where no row is shown then
    const char* setting;
};

const ReadAgainCase READ_AGAIN[] = {
    {"CDlgCustomForward", "Account1.Forward", "1.Alex Morgan=On",
     "1.Alex Morgan=", "Account1.Forward.Always.Enabled=1"},
    {"CDlgCustomForwardOption", "Forward.Busy", "2.Busy Forward=On", "2.Busy Forward=", "Forward.Busy.Enabled=1"},
    {"CDlgDNDCustom", "Account1.Dnd", "1.Alex Morgan=On", "1.Alex Morgan=", "Account1.Dnd.Enabled=1"},
    {"CDlgStatusAccounts", "Account1.", "1.(Reception)=Registered", "1.(Empty)=", nullptr},
    {"CDlgStatusGeneral", "*", "3.Firmware:=1.0.0", "3.Firmware:=", nullptr},
    {"CDlgResetToFactory", "ResetToFactory", "1.Reset Option=Configuration Reset", nullptr, "ResetToFactory.Option=1"},
    {"CDlgViewVoiceMail", "Account1.VoiceMail", "1.Reception=2 new 5 old mail", nullptr, nullptr},
};

class FailedReadAgain : public FailedKeyLoad, public testing::WithParamInterface<ReadAgainCase>
{
protected:
    static void ShowAgain()
    {
        test::Do([] {
            CDlgBaseSubPage* page = sim::TopPage();
            page->hide();
            page->show();
            page->UpdateWnd();
        });
    }
};

TEST_P(FailedReadAgain, SaysSoOnceAndShowsTheStoredStateOnceReadingWorks)
{
    const ReadAgainCase& page = GetParam();
    StoreSetting(page.setting);
    const auto showsUnread = [&page] {
        return !ShowsRow(page.storedRow) && (!page.unreadRow || ShowsRow(page.unreadRow));
    };
    {
        const test::FailingReads failing(page.prefix);
        const test::WriteCounter writes;
        Open(page.target);
        EXPECT_EQ(Popup(), LOAD_FAILED);
        Keys("OK");
        EXPECT_EQ(Popup(), "");
        EXPECT_TRUE(showsUnread()) << Rows().join(", ").toStdString();

        ShowAgain();
        EXPECT_EQ(Popup(), "");
        EXPECT_TRUE(showsUnread()) << Rows().join(", ").toStdString();
        EXPECT_EQ(writes.Count(), 0);
    }
    ShowAgain();
    EXPECT_EQ(Popup(), "");
    Keys("Home");
    Open(page.target);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(ShowsRow(page.storedRow)) << Rows().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, FailedReadAgain, testing::ValuesIn(READ_AGAIN),
                         [](const testing::TestParamInfo<ReadAgainCase>& info) {
                             return std::to_string(info.index) + '_' + info.param.target;
                         });

// A key that cannot be read offers no Save; opened again once reading works, it shows the key and saves.
TEST_F(FailedKeyLoad, AKeyThatCannotBeReadSaysSoOffersNoSaveAndOpensAgain)
{
    for (const int key : {1000, -1, 29, 6}) {
        const test::FailingReads failing(key == 6 ? "LineKey" : "NoSuchKey");
        const test::WriteCounter writes;
        OpenKey(key);
        EXPECT_EQ(Popup(), LOAD_FAILED) << key;
        Keys("OK");
        EXPECT_EQ(Page(), "CDlgDssKey") << key;
        EXPECT_EQ(Rows(), QStringList({"1.Type="})) << key;
        EXPECT_EQ(Screen().softkeys[3], "") << key;
        Keys("Right F4");
        EXPECT_EQ(Popup(), "") << key;
        EXPECT_EQ(writes.Count(), 0) << key;
        Keys("Home");
    }
    OpenKey(6);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(ShowsRow("3.Label=Help Desk"));
    Keys("F4");
    EXPECT_NE(Page(), "CDlgDssKey");
}

// Pages whose record could not be read show none of its values as if they had been read: every editor is disabled
// and shows nothing where it can, so that nothing can be typed or chosen that would be lost, and a read that works
// later shows the stored values and enables them.
struct UnreadCase
{
    const char* page;
    const char* prefix;
    const char* setting;        // stored first, so that the page shows otherwise than a blank record once read
    const char* keys = "Right"; // what a user tries on each row while the read fails
};

const UnreadCase UNREAD[] = {
    {"CDlgCallWaiting", "CallWaiting", "CallWaiting.OnCode=*71"},
    {"CDlgIntercom", "Intercom", "Intercom.Mute=0", "Left"},
    {"CDlgGeneral", "General", "General.KeyAsSend=2"},
    {"CDlgFWDInternational", "Forward.International", "Forward.International.Enabled=1"},
    {"CDlgDisplayGeneral", "Backlight", "Backlight.Time=300"},
    {"CDlgSoundGeneral", "Sound", "Sound.KeypressSound=1"},
    {"CDlgDateTimeFormat", "LocalTime", "LocalTimeTimeFormatType=1"},
    {"OpenSubPage(account_1)", "Account1.", "Account1.Label=Reception", "1 Right"},
    {"CDlgHotline", "Hotline", "Hotline.Number=42", "1 Right"},
    {"CDlgAutoProvision", "AutoProvision", "AutoProvision.Url=http://provision.example.com", "1 Right"},
    {"CDlgDateTimeGeneral", "DateTime", "DateTime.NtpServer1=ntp.example.com", "1 Right"},
    {"CDlgAuthority", "UserMode", "UserMode=admin"},
};

class UnreadFields : public FailedKeyLoad, public testing::WithParamInterface<UnreadCase>
{
protected:
    // The labels of the rows whose editor takes input, and the values that the unread ones show.
    static QStringList EnabledEditors()
    {
        QStringList labels;
        test::Do([&] {
            for (const CListItem* item : sim::TopPage()->GetFrameList()->GetItems()) {
                const QWidget* editor = item->GetValueWidget();
                if (editor && editor->isEnabled())
                    labels << item->GetLabelText();
            }
        });
        return labels;
    }

    static QStringList ShownChoicesAndTexts()
    {
        QStringList shown;
        test::Do([&] {
            for (const CListItem* item : sim::TopPage()->GetFrameList()->GetItems()) {
                const QWidget* editor = item->GetValueWidget();
                if (const auto* box = qobject_cast<const QComboBox*>(editor); box && box->currentIndex() >= 0)
                    shown << box->currentText();
                if (const auto* edit = qobject_cast<const QLineEdit*>(editor); edit && !edit->text().isEmpty())
                    shown << edit->text();
            }
        });
        return shown;
    }
};

TEST_P(UnreadFields, ShowNoValueTakeNoInputAndShowTheStoredOnesOnceRead)
{
    const UnreadCase& page = GetParam();
    StoreSetting(page.setting);
    Open(page.page);
    const QStringList storedRows = Rows();
    ASSERT_FALSE(storedRows.isEmpty());
    Keys("Home");
    {
        const test::FailingReads failing(page.prefix);
        const test::WriteCounter writes;
        Open(page.page);
        EXPECT_EQ(Popup(), LOAD_FAILED);
        Keys("OK");
        EXPECT_EQ(EnabledEditors(), QStringList());
        EXPECT_EQ(ShownChoicesAndTexts(), QStringList());
        const QStringList unread = Rows();
        for (int row = 0; row < unread.size(); ++row)
            Keys(QString(page.keys) + " Down");
        EXPECT_EQ(Rows(), unread);
        Keys("F4");
        EXPECT_EQ(Popup(), LOAD_FAILED);
        Keys("OK");
        EXPECT_EQ(writes.Count(), 0);
    }
    ExpectSaveToLoadWritingNothing();
    EXPECT_EQ(Rows(), storedRows);
    EXPECT_EQ(EnabledEditors().size(), storedRows.size());
}

INSTANTIATE_TEST_SUITE_P(Pages, UnreadFields, testing::ValuesIn(UNREAD),
                         [](const testing::TestParamInfo<UnreadCase>& info) {
                             std::string name = std::to_string(info.index) + '_' + info.param.page;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// The PC port's mode is read apart from the router's record: a bridge stores the mode alone, though the router's
// record cannot be read, while the router's address and mask take no input until they were read.
TEST_F(FailedKeyLoad, APortModeIsStoredThoughTheRouterCannotBeRead)
{
    test::Set("Network.PcPortMode", 1);
    const test::FailingReads failing("Network.Router");
    Open("CDlgNetworkPCPort");
    EXPECT_EQ(Popup(), "Load Config Data Failed!");
    Keys("OK");
    EXPECT_EQ(Rows().value(0), "1.Type=Router");
    test::Do([] {
        const std::vector<CListItem*>& rows = sim::TopPage()->GetFrameList()->GetItems();
        ASSERT_EQ(rows.size(), 4U);
        for (const CListItem* row : {rows[1], rows[2]})
            EXPECT_FALSE(row->GetValueWidget()->isEnabled()) << row->GetLabelText().toStdString();
    });
    Keys("Left");
    EXPECT_EQ(Rows(), QStringList({"1.Type=Bridge"}));
    Keys("F4");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(sim::Store().Get("Network.PcPortMode"), "0");

    // A router needs its record, which the Save reads again, and the type chosen stays chosen.
    Open("CDlgNetworkPCPort");
    Keys("OK Right");
    Keys("F4");
    EXPECT_EQ(Popup(), "Load Config Data Failed!");
    Keys("OK");
    EXPECT_EQ(Rows().value(0), "1.Type=Router");
    EXPECT_EQ(sim::Store().Get("Network.PcPortMode"), "0");
}

} // namespace
