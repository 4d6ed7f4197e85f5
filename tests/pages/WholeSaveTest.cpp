// Saves that write several records: all of a save lands or none of it, after a failed write as after a power cut.
#include "platform/DateTime.h"
#include "settings/frame/NetworkChangeObject.h"
#include "simulator/services/SettingsStore.h"
#include "tests/support/PhoneTest.h"

#include <sstream>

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

} // namespace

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
