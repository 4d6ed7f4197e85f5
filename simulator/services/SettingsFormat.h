// The text of a settings file: one key=value a line, with blank lines and # comments between them. Nothing is trimmed.
// In a value, \\ \n \r and \0 stand for a backslash, a line feed, a carriage return and a zero byte.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

using Settings = std::map<std::string, std::string>;

// A key is not empty, does not start with # and holds neither = nor a control character.
bool IsValidKey(std::string_view key);

// Nothing when the text is damaged.
std::optional<Settings> ParseSettings(std::string_view text);

std::string FormatSettings(const Settings& settings);

// The number that a value spells in decimal, if it is one and fits.
std::optional<int> ParseInt(std::string_view value);

inline bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace sim
