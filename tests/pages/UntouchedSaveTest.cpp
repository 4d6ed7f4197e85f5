// A save that changes nothing that the page shows writes nothing, and a field that the user leaves alone goes back as
// it was stored, however the page shows it: trimmed, translated or as a number. Only a value that the page shows in
// place of a stored one that it cannot show is stored as shown.
#include "platform/SubPage.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/NetworkChangeObject.h"
#include "simulator/shell/WindowStack.h"
#include "tests/kernel/PageClasses.h"
#include "tests/support/PhoneTest.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// Pages whose Save is not a write of what they show: a login or a password sent on, a question put, a file chosen.
const std::set<std::string> SAVE_IS_A_REQUEST = {
    "CDlgAskPassword",    "CDlgHotDeskBase", "CDlgAutoPCodeAuthorized", "CDlgHotelingLogin",
    "CDlgResetToFactory", "CDlgRebootPage",  "CDlgSetPassword",         "CDlgUnlockPIN",
};

// The lines of the settings file that one of the texts has and the other has not.
std::set<std::string> ChangedLines(const std::string& before, const std::string& after)
{
    const auto lines = [](const std::string& text) {
        std::set<std::string> result;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            result.insert(line);
        return result;
    };
    const std::set<std::string> old = lines(before);
    const std::set<std::string> now = lines(after);
    std::set<std::string> changed;
    std::set_symmetric_difference(old.begin(), old.end(), now.begin(), now.end(),
                                  std::inserter(changed, changed.end()));
    return changed;
}

class UntouchedSave : public test::PhoneTest
{
protected:
    UntouchedSave() { GetNetworkChangeObjectInstance()->ClearChangeFlag(); }
    ~UntouchedSave() override { GetNetworkChangeObjectInstance()->ClearChangeFlag(); }

    static bool NetworkChanged() { return GetNetworkChangeObjectInstance()->GetNetworkChangeFlag(); }

    // Opens the page, lets its server answer, and says whether it is in front with a Save softkey.
    static bool OpenWithSave(const std::string& target, const char* className)
    {
        Open(target);
        test::Do(sim::FinishRequests);
        test::Wait(10);
        const CDlgBaseSubPage* page = sim::TopPage();
        return page && page->metaObject()->className() == std::string(className) &&
               Screen().softkeys.value(3) == "Save";
    }

    static void Save()
    {
        Keys("F4");
        test::Do(sim::FinishRequests);
        test::Wait(10);
    }

    static void Leave()
    {
        test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
        Keys("Home");
    }
};

} // namespace

TEST_F(UntouchedSave, NoPageWritesAnythingWhenNothingWasChanged)
{
    test::Set("Network.PcPortMode", 0); // a bridge, which an untouched save of the router page must leave so
    int saved = 0;
    for (const char* name : test::REGISTERED_PAGES) {
        const bool skipped = SAVE_IS_A_REQUEST.count(name) || name == std::string("CDlgBluetoothDeviceList");
        if (skipped || !OpenWithSave(name, name)) {
            Leave();
            continue;
        }
        const std::string before = test::SettingsFileText();
        Save();
        EXPECT_EQ(ChangedLines(before, test::SettingsFileText()), std::set<std::string>()) << name;
        EXPECT_FALSE(NetworkChanged()) << name;
        GetNetworkChangeObjectInstance()->ClearChangeFlag();
        ++saved;
        Leave();
    }
    EXPECT_GT(saved, 30);
}

// Values as a provisioning file may write them, which the pages show otherwise.
TEST_F(UntouchedSave, StoredTextsGoBackAsTheyWereStored)
{
    const struct
    {
        const char* target;
        const char* className;
        std::vector<std::pair<const char*, const char*>> stored;
    } CASES[] = {
        {"OpenSubPage(line_key_item_7)",
         "CDlgDssKey",
         {{"LineKey8.Type", "2"}, {"LineKey8.Value", "100"}, {"LineKey8.Label", "Tom?`s desk"}}},
        {"OpenSubPage(line_key_item_7)",
         "CDlgDssKey",
         {{"LineKey8.Type", "2"},
          {"LineKey8.Value", " 100 "},
          {"LineKey8.Label", "Line"},
          {"LineKey8.LabelTranslateLen", "-1"}}},
        {"CDlgNetworkWebServer", "CDlgNetworkWebServer", {{"Network.WebServer.HttpPort", " 80"}}},
        {"CDlgNetworkWebServer", "CDlgNetworkWebServer", {{"Network.WebServer.HttpsPort", "0443"}}},
        {"CDlgNetworkRouter",
         "CDlgNetworkRouter",
         {{"Network.PcPortMode", "1"}, {"Network.Router.Address", " 10.0.0.1"}, {"Network.Router.Mask", "255.0.0.0 "}}},
        {"CDlgHotline", "CDlgHotline", {{"Hotline.Number", " 42"}, {"Hotline.Delay", "05"}}},
    };
    for (const auto& [target, className, stored] : CASES) {
        for (const auto& [key, value] : stored)
            test::Set(key, value);
        ASSERT_TRUE(OpenWithSave(target, className)) << className;
        const std::string before = test::SettingsFileText();
        Save();
        EXPECT_NE(Page(), className) << className << ": the save did not close the page";
        EXPECT_EQ(ChangedLines(before, test::SettingsFileText()), std::set<std::string>()) << className;
        EXPECT_FALSE(NetworkChanged()) << className;
        Leave();
        test::ResetServices();
    }
}

// Writing what the user changed leaves the other fields of the record as they were stored.
TEST_F(UntouchedSave, AChangedFieldLeavesTheOthersAsStored)
{
    test::Set("Network.WebServer.HttpPort", " 80");
    ASSERT_TRUE(OpenWithSave("CDlgNetworkWebServer", "CDlgNetworkWebServer"));
    Keys("Right");
    Save();
    EXPECT_EQ(sim::Store().Get("Network.WebServer.Http"), "0");
    EXPECT_EQ(sim::Store().Get("Network.WebServer.HttpPort"), " 80");
    EXPECT_TRUE(NetworkChanged());
    Leave();

    test::Set("LineKey8.Type", "2");
    test::Set("LineKey8.Value", "100");
    test::Set("LineKey8.Label", "Line");
    test::Set("LineKey8.LabelTranslateLen", "-1");
    ASSERT_TRUE(OpenWithSave("OpenSubPage(line_key_item_7)", "CDlgDssKey"));
    Select("Value");
    Keys("Backspace");
    Save();
    EXPECT_EQ(sim::Store().Get("LineKey8.Value"), "10");
    EXPECT_EQ(sim::Store().Get("LineKey8.Label"), "Line");
    EXPECT_EQ(sim::Store().Get("LineKey8.LabelTranslateLen"), "-1");
}

// A stored value that a page cannot show shows as another, and a Save stores what is shown, whether the user left it
// alone or chose it again.
TEST_F(UntouchedSave, AValueShownInPlaceOfTheStoredOneIsStoredAsShown)
{
    const struct
    {
        const char* target;
        const char* className;
        std::vector<std::pair<const char*, const char*>> stored;
        const char* shownRow;
        const char* keys; // before the Save
        const char* key;
        const char* expected;
    } CASES[] = {
        {"CDlgNoAnswerForward",
         "CDlgNoAnswerForward",
         {{"Forward.NoAnswer.RingTimes", "25"}},
         "3.After Ring Times=6s",
         "",
         "Forward.NoAnswer.RingTimes",
         "1"},
        {"CDlgNoAnswerForward",
         "CDlgNoAnswerForward",
         {{"Forward.NoAnswer.RingTimes", "25"}},
         "3.After Ring Times=6s",
         "Down Down Right Left",
         "Forward.NoAnswer.RingTimes",
         "1"},
        {"CDlgGeneral",
         "CDlgGeneral",
         {{"General.KeyAsSend", "7"}},
         "1.Key As Send=Disabled",
         "",
         "General.KeyAsSend",
         "0"},
        {"CDlgGeneral",
         "CDlgGeneral",
         {{"General.KeyAsSend", "7"}},
         "1.Key As Send=Disabled",
         "Right Left",
         "General.KeyAsSend",
         "0"},
        {"OpenSubPage(line_key_item_7)",
         "CDlgDssKey",
         {{"BSFTActive", "0"}, {"LineKey8.Type", "6"}},
         "1.Type=N/A",
         "Right Left",
         "LineKey8.Type",
         "0"},
        {"OpenSubPage(line_key_item_7)",
         "CDlgDssKey",
         {{"BSFTActive", "0"}, {"LineKey8.Type", "6"}},
         "1.Type=N/A",
         "",
         "LineKey8.Type",
         "0"},
        {"CDlgDisplayGeneral",
         "CDlgDisplayGeneral",
         {{"Backlight.Time", "23"}},
         "3.Backlight Time=30 s",
         "",
         "Backlight.Time",
         "30"},
        {"CDlgDisplayGeneral",
         "CDlgDisplayGeneral",
         {{"Backlight.Time", "23"}},
         "3.Backlight Time=30 s",
         "Down Down Right Left",
         "Backlight.Time",
         "30"},
    };
    for (const auto& c : CASES) {
        for (const auto& [key, value] : c.stored)
            test::Set(key, value);
        ASSERT_TRUE(OpenWithSave(c.target, c.className)) << c.className;
        EXPECT_TRUE(Rows().contains(c.shownRow)) << c.className << ": " << Rows().join(", ").toStdString();
        if (*c.keys)
            Keys(c.keys);
        EXPECT_TRUE(Rows().contains(c.shownRow)) << c.className << " after " << c.keys;
        Save();
        EXPECT_NE(Page(), c.className) << c.className << ": the save did not close the page";
        EXPECT_EQ(sim::Store().Get(c.key), c.expected) << c.className << " after " << c.keys;
        Leave();
        test::ResetServices();
    }
}

// A page that stays after its save compares the next one with what it stored, not with what it loaded.
TEST_F(UntouchedSave, ASecondSaveOfThePageComparesWithWhatTheFirstStored)
{
    test::Set("Network.IPMode", 0);
    ASSERT_TRUE(OpenWithSave("CDlgWanPortOption", "CDlgWanPortOption"));
    CDlgBaseSubPage* page = sim::TopPage();
    const auto saveOnThePage = [page] {
        bool saved = false;
        test::Do([&] { saved = page->SavePageData(); });
        return saved;
    };
    Keys("Right");
    ASSERT_TRUE(saveOnThePage());
    EXPECT_EQ(sim::Store().Get("Network.IPMode"), "1");
    Keys("Left");
    ASSERT_TRUE(saveOnThePage());
    EXPECT_EQ(sim::Store().Get("Network.IPMode"), "0");
    Keys("Right");
    ASSERT_TRUE(saveOnThePage());
    EXPECT_EQ(sim::Store().Get("Network.IPMode"), "1");
}
