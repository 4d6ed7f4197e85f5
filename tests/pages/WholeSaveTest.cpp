// Saves that write several records: all of a save lands or none of it, after a failed write as after a power cut.
#include "platform/Config.h"
#include "platform/DateTime.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/pages/common/Notes.h"
#include "simulator/services/SettingsStore.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

#include <QPointer>

#include <csignal>
#include <sstream>
#include <sys/resource.h>

namespace {

struct Edit
{
    const char* label;
    const char* text;
};

struct SaveCase
{
    const char* name;
    const char* target;
    const char* page; // that the target opens
    QString keys;     // from the opened page to the edits
    std::vector<Edit> edits;
    // What the whole save stores.
    std::vector<std::pair<const char*, const char*>> stored;
};

const SaveCase PPPOE_OVER_VLAN = {
    "PPPoE over a VLAN",
    "CDlgWanPortOption",
    "CDlgNetworkWANPort",
    "Down OK Right",
    {{"PPPoE User", "me"}, {"PPPoE PWD", "secret"}},
    {{"Network.IPv4.Type", "1"}, {"Network.PPPoE.User", "me"}, {"Network.Vlan.WanEnabled", "0"}}};
const SaveCase STATIC_ADDRESS = {
    "a static address",
    "CDlgWanPortOption",
    "CDlgNetworkWANPort",
    "Down OK Left",
    {{"2.IP", "10.1.1.5"}, {"Subnet Mask", "255.255.0.0"}, {"Gateway", "10.1.1.1"}},
    {{"Network.IPv4.Type", "2"}, {"Network.IPv4.Static.Address", "10.1.1.5"}, {"Network.Vlan.WanEnabled", "1"}}};
const SaveCase ROUTER = {"the router's address", "CDlgNetworkRouter",
                         "CDlgNetworkRouter",    "",
                         {{"1.IP", "10.9.0.1"}}, {{"Network.PcPortMode", "1"}, {"Network.Router.Address", "10.9.0.1"}}};
const SaveCase PC_PORT_AS_ROUTER = {
    "the PC port as a router", "CDlgNetworkPCPort",
    "CDlgNetworkPCPort",       "Right",
    {{"2.IP", "10.9.0.1"}},    {{"Network.PcPortMode", "1"}, {"Network.Router.Address", "10.9.0.1"}}};

// The settings file without the simulator's own keys, which make the faults.
std::string PhoneSettings()
{
    std::istringstream file(test::SettingsFileText());
    std::string settings;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("Sim.", 0) != 0)
            settings += line + '\n';
    }
    return settings;
}

// Every state of the settings file that a power cut could leave while it is written.
class FileStates : private QObject
{
public:
    FileStates()
    {
        connect(&sim::Store(), &sim::SettingsStore::Changed, this, [this](const QStringList& keys) {
            if (!keys.isEmpty())
                m_states.push_back(PhoneSettings());
        });
    }
    const std::vector<std::string>& States() const { return m_states; }

private:
    std::vector<std::string> m_states;
};

class WholeSave : public test::PhoneTest
{
protected:
    // Factory settings with a bridged PC port and a WAN VLAN that PPPoE has to switch off.
    static void Start()
    {
        test::ResetServices();
        test::Set("Network.Vlan.WanEnabled", 1);
        test::Set("Network.PcPortMode", 0);
        Restart();
    }

    static void Edit(const SaveCase& save)
    {
        Open(save.target);
        if (!save.keys.isEmpty())
            Keys(save.keys);
        for (const auto& [label, text] : save.edits) {
            Select(label);
            Type(text);
        }
    }

    static bool RebootPending() { return GetNetworkChangeObjectInstance()->GetNetworkChangeFlag(); }
};

// A page that stores two records and opens a box of its own in its save, and does nothing else to land whole.
class TwoRecordPage : public CDlgBaseSubPage
{
public:
    enum BOX_PLACE { BOX_BEFORE, BOX_AFTER };
    static constexpr char FIRST[] = "Account1.Label";
    static constexpr char SECOND[] = "Account2.Label";

    TwoRecordPage(BOX_PLACE box, bool savesItself) : CDlgBaseSubPage(nullptr), m_eBox(box), m_bSavesItself(savesItself)
    {}

    bool LoadPageData() override { return true; }
    bool IsStatusChanged() override { return true; }
    bool SavePageData() override { return Write(); }
    // The page's own Save, as pages that save from OnAction() have it.
    bool OnAction(const QString& action) override
    {
        if (!m_bSavesItself || action != "SaveData")
            return false;
        if (Write())
            UIManager_PutPrivateDlg(this);
        return true;
    }

    std::function<void()> beforeSecondWrite = [] {};

private:
    bool Write()
    {
        if (m_eBox == BOX_BEFORE && !Confirm("Store both?"))
            return false;
        const bool first = configParser_SetConfigString(FIRST, "one");
        beforeSecondWrite();
        if (!first || !configParser_SetConfigString(SECOND, "two"))
            return SaveFailed();
        if (m_eBox == BOX_AFTER)
            ShowNote("Stored");
        return true;
    }

    const BOX_PLACE m_eBox;
    const bool m_bSavesItself;
};

class TwoRecordSave : public WholeSave
{
protected:
    struct Way
    {
        const char* name;
        TwoRecordPage::BOX_PLACE box;
        bool savesItself;
    };
    static constexpr Way WAYS[] = {
        {"a question before the writes, the base's save", TwoRecordPage::BOX_BEFORE, false},
        {"a note after the writes, the base's save", TwoRecordPage::BOX_AFTER, false},
        {"a question before the writes, the page's own save", TwoRecordPage::BOX_BEFORE, true},
        {"a note after the writes, the page's own save", TwoRecordPage::BOX_AFTER, true}};

    // Shows the page and presses Save, answering its question.
    QPointer<TwoRecordPage> SaveOn(const Way& way)
    {
        QPointer<TwoRecordPage> page = new TwoRecordPage(way.box, way.savesItself);
        page->beforeSecondWrite = [this] { beforeSecondWrite(); };
        test::Do([&] { sim::ShowWindow(page); });
        Keys("F4");
        if (way.box == TwoRecordPage::BOX_BEFORE && Popup() == "Store both?")
            Keys("OK");
        return page;
    }

    std::function<void()> beforeSecondWrite = [] {};
};

} // namespace

TEST_F(TwoRecordSave, StoresBothRecordsOrNeither)
{
    for (const Way& way : WAYS) {
        SCOPED_TRACE(way.name);
        Start();
        {
            const FileStates files;
            SaveOn(way);
            if (way.box == TwoRecordPage::BOX_AFTER) {
                EXPECT_EQ(Popup(), "Stored");
            }
            EXPECT_EQ(sim::Store().Get(TwoRecordPage::FIRST), "one");
            EXPECT_EQ(sim::Store().Get(TwoRecordPage::SECOND), "two");
            EXPECT_EQ(files.States(), std::vector<std::string>{PhoneSettings()});
        }

        // The second write fails.
        Start();
        {
            const test::FailingWrites failing(TwoRecordPage::SECOND);
            const std::string before = PhoneSettings();
            const QPointer<TwoRecordPage> page = SaveOn(way);
            EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
            Keys("OK");
            EXPECT_EQ(PhoneSettings(), before);
            EXPECT_TRUE(page && sim::IsOpen(page));
        }

        // What a power cut between the writes would leave.
        {
            Start();
            const std::string before = PhoneSettings();
            std::string atTheCut;
            beforeSecondWrite = [&atTheCut] { atTheCut = PhoneSettings(); };
            SaveOn(way);
            beforeSecondWrite = [] {};
            EXPECT_EQ(atTheCut, before);
        }
    }
}

// A save whose every write went well but whose commit could not store it says so and, unless the page closed itself,
// keeps the page.
TEST_F(TwoRecordSave, ASaveThatCannotBeStoredKeepsThePageAndSaysSo)
{
    for (const Way& way : {WAYS[0], WAYS[2]}) {
        SCOPED_TRACE(way.name);
        rlimit usual = {};
        getrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, SIG_IGN);
        beforeSecondWrite = [usual] {
            const rlimit full = {4, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
        };
        Start();
        const std::string before = PhoneSettings();
        const QPointer<TwoRecordPage> page = SaveOn(way);
        setrlimit(RLIMIT_FSIZE, &usual);
        beforeSecondWrite = [] {};
        EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
        Keys("OK");
        EXPECT_EQ(PhoneSettings(), before);
        // A page that closes itself has done so before its commit.
        EXPECT_EQ(page && sim::IsOpen(page), !way.savesItself);
    }
}

// The keypad lock writes its switch and its type, and stores both or neither.
TEST_F(WholeSave, KeypadLockStoresItsSwitchAndTypeTogether)
{
    for (const char* failing : {"KeyGuard.Type", "KeyGuard.Enabled"}) {
        SCOPED_TRACE(failing);
        Start();
        const std::string before = PhoneSettings();
        Open("CDlgKeyGuardLock");
        Keys("Right Down Right");
        ASSERT_EQ(Rows(), QStringList({"1.Keypad Lock Enable=Enabled", "2.Keypad Lock Type=Fun Key"}));
        {
            const test::FailingWrites failingWrites(failing);
            Keys("F4");
            EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
            EXPECT_EQ(PhoneSettings(), before);
            Keys("OK");
        }
        EXPECT_EQ(Page(), "CDlgKeyGuardLock");
        const FileStates files;
        Keys("F4");
        EXPECT_NE(Page(), "CDlgKeyGuardLock");
        EXPECT_EQ(sim::Store().Get("KeyGuard.Enabled"), "1");
        EXPECT_EQ(sim::Store().Get("KeyGuard.Type"), "1");
        EXPECT_EQ(files.States(), std::vector<std::string>{PhoneSettings()});
    }
}

TEST_F(WholeSave, AWriteThatFailsHalfWayStoresNothingAndARetryStoresAll)
{
    const std::vector<std::pair<const SaveCase*, const char*>> cases = {
        {&PPPOE_OVER_VLAN, "Network.PPPoE"},
        {&PPPOE_OVER_VLAN, "Network.Vlan"},
        {&PPPOE_OVER_VLAN, "Network.IPv4.Type"},
        {&STATIC_ADDRESS, "Network.IPv4.Static"},
        {&STATIC_ADDRESS, "Network.IPv4.Type"},
        {&ROUTER, "Network.PcPortMode"},
        {&ROUTER, "Network.Router"},
        {&PC_PORT_AS_ROUTER, "Network.PcPortMode"},
        {&PC_PORT_AS_ROUTER, "Network.Router"},
    };
    for (const auto& [save, failing] : cases) {
        SCOPED_TRACE(std::string(save->name) + ", failing " + failing);
        Start();
        const std::string before = PhoneSettings();
        Edit(*save);
        {
            const test::FailingWrites failingWrites(failing);
            Keys("F4");
            EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
            EXPECT_EQ(PhoneSettings(), before);
            EXPECT_FALSE(RebootPending());
            Keys("OK");
        }
        EXPECT_EQ(Page(), save->page);
        Keys("F4");
        EXPECT_NE(Page(), save->page);
        for (const auto& [key, value] : save->stored)
            EXPECT_EQ(sim::Store().Get(key), value) << key;
        EXPECT_TRUE(RebootPending());
    }
}

// The file is replaced atomically, so a save that replaces it once leaves, whenever the power goes, the old settings
// or the new ones, whole.
TEST_F(WholeSave, ASaveReplacesTheSettingsFileOnce)
{
    for (const SaveCase* save : {&PPPOE_OVER_VLAN, &STATIC_ADDRESS, &ROUTER, &PC_PORT_AS_ROUTER}) {
        SCOPED_TRACE(save->name);
        Start();
        Edit(*save);
        const FileStates files;
        Keys("F4");
        EXPECT_NE(Page(), save->page);
        EXPECT_EQ(files.States(), std::vector<std::string>{PhoneSettings()});
    }

    Open("CDlgDateTimeGeneral");
    Keys("Right");
    ASSERT_EQ(Rows().value(0), "1.Type=Manual");
    Select("Date");
    Type("03");
    const FileStates files;
    Keys("F4");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(sim::Store().GetInt("DateTime.Type"), DATE_TIME_MANUAL);
    EXPECT_EQ(files.States(), std::vector<std::string>{PhoneSettings()});
}

// Auto answer keeps a record for each line: a save that changed several lines stores all of them or none.
TEST_F(WholeSave, AutoAnswerStoresAllTheLinesThatChangedOrNone)
{
    Start();
    const std::string before = PhoneSettings();
    Open("CDlgAutoAnswer");
    for (const char* line : {"1.Line 1", "5.Line 5"}) {
        Select(line);
        Keys("Right");
    }
    ASSERT_EQ(Rows().value(0), "1.Line 1=On");
    ASSERT_EQ(Rows().value(4), "5.Line 5=On");
    {
        const test::FailingWrites failingWrites("Account5.");
        Keys("F4");
        EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
        EXPECT_EQ(PhoneSettings(), before);
        Keys("OK");
    }
    EXPECT_EQ(Page(), "CDlgAutoAnswer");
    const FileStates files;
    Keys("F4");
    EXPECT_NE(Page(), "CDlgAutoAnswer");
    EXPECT_EQ(sim::Store().GetInt("Account1.AutoAnswer.Enabled"), 1);
    EXPECT_EQ(sim::Store().GetInt("Account5.AutoAnswer.Enabled"), 1);
    EXPECT_EQ(files.States(), std::vector<std::string>{PhoneSettings()});
}

// A save whose file could not be replaced stored nothing, so the next Save of the same page still has the change to
// store: a record page compares with what it stored last only once that was really stored.
TEST_F(WholeSave, ASaveThatCouldNotBeStoredIsStoredByTheNextSave)
{
    Start();
    Open("CDlgCallWaiting");
    Keys("Right");
    const std::string shown = Rows().join(' ').toStdString();
    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full = {4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Keys("F4");
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(Popup(), "Save Config Failed, Please Retry!");
    Keys("OK");
    ASSERT_EQ(Page(), "CDlgCallWaiting");
    EXPECT_EQ(Rows().join(' ').toStdString(), shown);
    Keys("F4");
    EXPECT_NE(Page(), "CDlgCallWaiting");
    Restart();
    Open("CDlgCallWaiting");
    EXPECT_EQ(Rows().join(' ').toStdString(), shown);
}
