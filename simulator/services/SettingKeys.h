// The configuration keys that the phone knows, and what their values must be, as the factory defaults tell. A key is
// known when it has a default, or when its family has one: Account5.Label is of the family Account#.Label, which has
// the default Account1.Label. Each number of a family has its range, so Account17.Label is not known.
#pragma once

#include "simulator/services/SettingsFormat.h"

#include <map>

namespace sim {

class SettingKeys
{
public:
    explicit SettingKeys(const Settings& defaults);

    bool Knows(std::string_view key) const;
    // What is wrong with storing the value under the key; empty when nothing is.
    std::string Check(const std::string& key, const std::string& value) const;

private:
    enum class Kind { TEXT, NUMBER, NUMBER_OR_EMPTY };

    std::map<std::string, Kind, std::less<>> m_families;
};

} // namespace sim
