#include "simulator/services/SettingKeys.h"

#include "platform/Account.h"
#include "platform/Paging.h"
#include "simulator/services/Dsskey.h"
#include "simulator/services/Record.h"

#include <set>

namespace sim {
namespace {

// The numbered parts of keys, by the name in front of the number. A bare number is an entry of a list.
struct NumberedPart
{
    std::string_view name;
    std::string_view many; // for the message
    int last;
};

constexpr NumberedPart NUMBERED_PARTS[] = {
    {"Account", "accounts", MAX_ACCOUNT_NUM},
    {"LineKey", "line keys", LINE_KEY_COUNT},
    {"Module", "expansion modules", MODULE_COUNT},
    {"Key", "keys of a module", MODULE_KEY_COUNT},
    {"PagingGroup", "paging groups", PAGING_GROUP_COUNT},
    {"", "entries of a list", MAX_LIST_SIZE},
};

constexpr char ANY_NUMBER = '#';

// Texts whose defaults happen to be digits: numbers to dial, user names, codes, ports, a prefix length and a PIN.
const std::set<std::string, std::less<>> DIGIT_TEXTS = {
    "Account#.RegisterName",
    "Account#.UserName",
    "CallCenter.DispositionCodes.#.Code",
    "CallCenter.Reasons.#.Code",
    "CallCenter.Supervisors.#.Number",
    "Contacts.#.Number",
    "LineKey#.Value",
    "Network.WebServer.HttpPort",
    "Network.WebServer.HttpsPort",
    "Sim.IPv6.Lease.Mask",
    "Sim.Xsi.Account#.Anywhere.#.AlternateNumber",
    "Sim.Xsi.Account#.Anywhere.#.CountryCode",
    "Sim.Xsi.Account#.Anywhere.#.Number",
    "Sim.Xsi.Account#.GroupNightForward.Target",
    "Sim.Xsi.Account#.SimultaneousRing.Numbers.#.Number",
    "UnlockPIN",
};

// Numbers whose default is empty, which stands for none.
const std::set<std::string, std::less<>> EMPTY_NUMBERS = {"Sim.Account#.State"};

// Numbers that count something the phone has only so many of.
struct Range
{
    std::string_view family;
    int lowest;
    int highest;
};

constexpr Range RANGES[] = {
    {"Sim.ExpansionModules", 0, MODULE_COUNT},
    {"Sim.RemoteDirectoryEntries", 0, 4},
};

struct Family
{
    std::string name; // with # for each number
    std::string problem;
};

const NumberedPart* PartNamed(std::string_view name)
{
    for (const NumberedPart& part : NUMBERED_PARTS) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

// "Account5.Label" is of the family "Account#.Label"; "Account17.Label" too, with a problem.
Family FamilyOf(std::string_view key)
{
    Family family;
    for (size_t start = 0; start <= key.size();) {
        const size_t end = std::min(key.find('.', start), key.size());
        const std::string_view segment = key.substr(start, end - start);
        const size_t digits = segment.find_last_not_of("0123456789") + 1; // 0 when all are digits
        const std::string_view number = segment.substr(digits);
        const NumberedPart* part = number.empty() ? nullptr : PartNamed(segment.substr(0, digits));

        if (!family.name.empty())
            family.name += '.';
        if (!part) {
            family.name += segment;
        } else {
            family.name += std::string(part->name) + ANY_NUMBER;
            const std::optional<int> value = number[0] == '0' ? std::nullopt : ParseInt(number);
            if (family.problem.empty() && (!value || *value > part->last)) {
                const std::string name(part->name);
                family.problem = std::string("there is no ") + (name.empty() ? "entry " : "") + std::string(segment) +
                                 ": the " + std::string(part->many) + " are " + name + "1 to " + name +
                                 std::to_string(part->last);
            }
        }
        start = end + 1;
    }
    return family;
}

} // namespace

SettingKeys::SettingKeys(const Settings& defaults)
{
    for (const auto& [key, value] : defaults) {
        const std::string family = FamilyOf(key).name;
        const bool number = ParseInt(value) && !DIGIT_TEXTS.count(family);
        const Kind kind = EMPTY_NUMBERS.count(family) ? Kind::NUMBER_OR_EMPTY : number ? Kind::NUMBER : Kind::TEXT;
        // One text among a family's defaults makes all of them texts.
        if (const auto [known, added] = m_families.emplace(family, kind); !added && kind == Kind::TEXT)
            known->second = Kind::TEXT;
    }
}

bool SettingKeys::Knows(std::string_view key) const
{
    const Family family = FamilyOf(key);
    return family.problem.empty() && m_families.count(family.name);
}

std::string SettingKeys::Check(const std::string& key, const std::string& value) const
{
    const Family family = FamilyOf(key);
    const auto known = m_families.find(family.name);
    if (known == m_families.end())
        return "there is no key \"" + key + "\"; resources/defaults/ lists the keys";
    if (!family.problem.empty())
        return family.problem;
    const bool number = ParseInt(value).has_value() || (known->second == Kind::NUMBER_OR_EMPTY && value.empty());
    if (known->second != Kind::TEXT && !number)
        return key + " takes a whole number, not \"" + value + '"';
    for (const Range& range : RANGES) {
        const std::optional<int> parsed = ParseInt(value);
        if (range.family == family.name && parsed && (*parsed < range.lowest || *parsed > range.highest))
            return key + " takes a number from " + std::to_string(range.lowest) + " to " +
                   std::to_string(range.highest) + ", not " + value;
    }
    return {};
}

} // namespace sim
