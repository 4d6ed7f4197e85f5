// Pages whose stored values cannot be read: they say so instead of showing blanks as if they were stored, a Save there
// writes nothing, and once reading works again a Save reads first, so that the next one can succeed.
#include "platform/SubPage.h"
#include "settings/frame/EntryPoints.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

constexpr char LOAD_FAILED[] = "Load Failed!";

struct FailedLoadCase
{
    const char* target;    // a page, or a line key by its number
    const char* prefix;    // of the keys whose reads fail
    const char* storedRow; // "label=value" as the page shows it once the read works
    const char* note = LOAD_FAILED;
};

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
};

class FailedKeyLoad : public test::PhoneTest
{
protected:
    static void OpenKey(int key)
    {
        test::Do([key] { SettingUI_OpenDsskeyConfigPage(key); });
    }

    static bool ShowsRow(const QString& row) { return Rows().contains(row); }
};

class FailedLoad : public FailedKeyLoad, public testing::WithParamInterface<FailedLoadCase>
{
};

TEST_P(FailedLoad, SaysSoWritesNothingAndSavesOnceReadingWorks)
{
    const FailedLoadCase& page = GetParam();
    QString opened;
    {
        const test::FailingReads failing(page.prefix);
        const std::string file = test::SettingsFileText();
        Open(page.target);
        EXPECT_EQ(Popup(), page.note);
        Keys("OK");
        opened = Page();
        EXPECT_FALSE(ShowsRow(page.storedRow));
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

} // namespace
