// The closed choices of the pages: each entry shows the text of the value that is stored, and picking an entry by keys
// stores the value that its text stands for.
#include "tests/support/PhoneTest.h"

namespace {

// The values follow neither the position nor a rising order: SNTP is 1 and comes before Manual,
// which is 0.
struct Entry
{
    const char* text;
    int value;
};

// One choice on one page. The label must be the row's full label including its number, since rows
// are looked up by an exact match. The key names the setting that is both seeded before the page
// opens and read after the save.
struct ChoiceCase
{
    const char* target;
    QString keys; // from the opened page to the one with the choice
    const char* label;
    const char* key;
    std::vector<Entry> entries;
    // Settings that let a save of every entry pass the page's checks.
    std::vector<std::pair<const char*, const char*>> settings = {};
};

const std::vector<Entry> DISABLED_ENABLED = {{"Disabled", 0}, {"Enabled", 1}};

// Serves Static IP and PPPoE together, because the test saves each IPv4 type in turn and each has
// its own required fields.
const std::vector<std::pair<const char*, const char*>> IPV4_ADDRESSES = {
    {"Network.IPv4.Static.Address", "10.0.0.2"}, {"Network.IPv4.Static.Mask", "255.0.0.0"},
    {"Network.IPv4.Static.Gateway", "10.0.0.1"}, {"Network.PPPoE.User", "me"},
    {"Network.PPPoE.Password", "secret"},
};

// Each case needs at least two entries. With a single one, the seeded value would equal the wanted
// one and the save would prove nothing.
const ChoiceCase CASES[] = {
    {"CDlgWanPortOption", "", "1.IPaddress Mode", "Network.IPMode", {{"IPV4", 0}, {"IPV6", 1}, {"IPV4 & IPV6", 2}}},
    {"CDlgWanPortOption",
     "Down OK",
     "1.Type",
     "Network.IPv4.Type",
     {{"DHCP", 0}, {"PPPoE", 1}, {"Static IP", 2}},
     IPV4_ADDRESSES},
    {"CDlgWanPortOption",
     "Down Down OK",
     "1.Type",
     "Network.IPv6.Type",
     {{"DHCP", 0}, {"Static IP", 1}},
     {{"Network.IPv6.Static.Address", "fd00::2"},
      {"Network.IPv6.Static.Mask", "64"},
      {"Network.IPv6.Static.Gateway", "fd00::1"}}},
    {"CDlgNetworkX_Mode",
     "",
     "1.802.1x Mode",
     "Network.Dot1x.Mode",
     {{"Disabled", 0}, {"EAP-MD5", 1}, {"EAP-TLS", 2}, {"PEAP-MSCHAPV2", 3}, {"EAP-TTLS/EAP-MSCHAPv2", 4}},
     {{"Network.Dot1x.Identity", "me"}, {"Network.Dot1x.Password", "secret"}}},
    {"CDlgNetworkDHCPServer", "", "1.Server Status", "Network.Router.DhcpServer", DISABLED_ENABLED},
    {"CDlgNetworkPCPort", "", "1.Type", "Network.PcPortMode", {{"Bridge", 0}, {"Router", 1}}},
    {"CDlgNetworkWebServer", "", "1.Http", "Network.WebServer.Http", DISABLED_ENABLED},
    {"CDlgNetworkWebServer", "", "3.Https", "Network.WebServer.Https", DISABLED_ENABLED},
    {"CDlgDateTimeGeneral", "", "1.Type", "DateTime.Type", {{"SNTP", 1}, {"Manual", 0}}},
    {"CDlgDateTimeGeneral",
     "",
     "5.Daylight Saving",
     "DateTime.DaylightSaving",
     {{"Automatic", 2}, {"Enabled", 1}, {"Disabled", 0}},
     {{"DateTime.Type", "1"}}},
    {"CDlgDateTimeFormat",
     "",
     "1.Date Format",
     "LocalTimeDateFormatType",
     {{"WWW MMM DD", 0},
      {"DD-MMM-YY", 1},
      {"YYYY-MM-DD", 2},
      {"DD/MM/YYYY", 3},
      {"MM/DD/YY", 4},
      {"DD MMM YYYY", 5},
      {"WWW DD MMM", 6}}},
    {"CDlgDateTimeFormat", "", "2.Time Format", "LocalTimeTimeFormatType", {{"24 Hour", 1}, {"12 Hour", 0}}},
    {"CDlgDisplayGeneral",
     "",
     "1.Backlight Active Level",
     "Backlight.ActiveLevel",
     {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10}}},
    {"CDlgDisplayGeneral", "", "2.Backlight Inactive Level", "Backlight.InactiveLevel", {{"Low", 1}, {"Off", 0}}},
    {"CDlgDisplayGeneral",
     "",
     "3.Backlight Time",
     "Backlight.Time",
     {{"Always On", 0},
      {"15 s", 15},
      {"30 s", 30},
      {"60 s", 60},
      {"120 s", 120},
      {"300 s", 300},
      {"600 s", 600},
      {"1800 s", 1800}}},
    {"CDlgKeyGuardLock", "", "1.Keypad Lock Enable", "KeyGuard.Enabled", DISABLED_ENABLED},
    {"CDlgKeyGuardLock", "", "2.Keypad Lock Type", "KeyGuard.Type", {{"All Key", 0}, {"Fun Key", 1}, {"Menu Key", 2}}},
    {"CDlgFWDInternational", "", "1.FWD International", "Forward.International.Enabled", DISABLED_ENABLED},
    {"CDlgGeneral", "", "1.Key As Send", "General.KeyAsSend", {{"Disabled", 0}, {"Key #", 1}, {"Key *", 2}}},
    {"CDlgACDInitialState", "", "1.Login As", "CallCenter.InitialState", {{"Available", 1}, {"Unavailable", 2}}},
};

class Choices : public test::PhoneTest
{
protected:
    // A missing row gives a text that matches no entry, so the comparison fails and its output
    // names the label.
    static QString ValueOf(const QString& label)
    {
        for (const sim::ScreenRow& row : Screen().rows) {
            if (row.label == label)
                return row.value;
        }
        return "no row " + label;
    }

    // Steps the selected choice one way and then the other until it shows the text.
    static void Choose(const QString& label, const QString& text)
    {
        // Enough to cross the longest list here: ten backlight levels take nine steps from end to
        // end. A list of more than 13 entries could need a higher limit.
        const size_t steps = 12;
        // Trying both directions makes the search work whether or not a choice wraps at its ends.
        // If Right finds the text, the Left round presses nothing; if neither does, the caller's
        // check fails.
        for (const char* key : {"Right", "Left"}) {
            for (size_t step = 0; step < steps && ValueOf(label) != text; ++step)
                Keys(key);
        }
    }
};

} // namespace

TEST_F(Choices, EachEntryShowsTheValueThatItStandsForAndStoresIt)
{
    for (const ChoiceCase& choice : CASES) {
        for (const auto& [key, value] : choice.settings)
            test::Set(key, value);
        const size_t count = choice.entries.size();
        for (size_t index = 0; index < count; ++index) {
            const Entry& wanted = choice.entries[index];
            // Seeds the next entry, wrapping at the end, so the wanted value always has to be
            // chosen and written. For the IP mode, IPV4 (0) starts from 1, IPV6 (1) from 2, and
            // the last (2) from 0. Over the loop each entry is thus shown once from the store and
            // saved once.
            const Entry& stored = choice.entries[(index + 1) % count];
            const std::string context = std::string(choice.target) + " " + choice.label + " " + wanted.text;
            // Has to come before Open, so that the page loads this value.
            test::Set(choice.key, stored.value);
            Open(choice.target);
            if (!choice.keys.isEmpty())
                Keys(choice.keys);
            EXPECT_EQ(ValueOf(choice.label), QString(stored.text)) << context;

            Select(choice.label);
            Choose(choice.label, wanted.text);
            // Stops the whole test, later cases included, since saving a wrong entry would only
            // produce misleading failures further on.
            ASSERT_EQ(ValueOf(choice.label), QString(wanted.text)) << context;
            Keys("F4");
            // No message means that the page's checks let the save through. If one appears, the
            // case probably lacks an entry in its settings.
            EXPECT_EQ(Popup(), "") << context;
            // The store returns text, so the number is converted before the comparison.
            EXPECT_EQ(sim::Store().Get(choice.key), std::to_string(wanted.value)) << context;
            // Leaves whatever page is still open, such as the parent of a page reached by keys,
            // before the next round opens its own.
            Keys("Home");
        }
    }
}
