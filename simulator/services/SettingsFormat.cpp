/*
 * Converts between settings and the text of their file, and reads numbers strictly.
 * ParseSettings() takes the text line by line, splits each at its first '=' and unescapes the
 * value; one bad line rejects the whole text. FormatSettings() does the reverse with the same two
 * escape tables.
 */
#include "simulator/services/SettingsFormat.h"

#include <algorithm>
#include <charconv>

namespace {

using namespace std::string_view_literals;

// A byte and its letter share an index in these two, so they must keep the same order. The sv
// suffix keeps the zero byte, at which a plain C string would end.
constexpr auto ESCAPED_BYTES = "\\\n\r\0"sv;
constexpr auto ESCAPE_LETTERS = "\\nr0"sv;
constexpr size_t NOT_FOUND = std::string_view::npos;

std::optional<std::string> Unescape(std::string_view text)
{
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0')
            return std::nullopt;
        if (text[i] != '\\') {
            value += text[i];
            continue;
        }
        // A backslash at the end of the text and an unknown letter, as in \t, both count as
        // damage.
        const size_t escape = ++i < text.size() ? ESCAPE_LETTERS.find(text[i]) : NOT_FOUND;
        if (escape == NOT_FOUND)
            return std::nullopt;
        value += ESCAPED_BYTES[escape];
    }
    return value;
}

std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its line feed, hence the limit to what is left.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // Accepts CRLF line ends. A carriage return that belongs to a value is written as \r, so none
    // is lost.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

bool sim::IsValidKey(std::string_view key)
{
    // As unsigned bytes, the parts of UTF-8 characters are above the space; as signed ones they
    // could be negative and be refused.
    return !key.empty() && key.front() != '#' &&
           std::none_of(key.begin(), key.end(), [](unsigned char byte) { return byte < ' ' || byte == '='; });
}

std::optional<sim::Settings> sim::ParseSettings(std::string_view text)
{
    Settings settings;
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        const size_t start = line.find_first_not_of(" \t");
        if (start == NOT_FOUND || line.front() == '#')
            continue;

        const size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        std::optional<std::string> value = equals == NOT_FOUND ? std::nullopt : Unescape(line.substr(equals + 1));
        if (!value || !IsValidKey(key))
            return std::nullopt;
        // Of a repeated key the last line counts.
        settings[std::string(key)] = std::move(*value);
    }
    return settings;
}

std::string sim::FormatSettings(const Settings& settings)
{
    std::string text;
    for (const auto& [key, value] : settings) {
        // The key is written as it is, so it must have passed IsValidKey().
        text += key + '=';
        for (const char byte : value) {
            if (const size_t escape = ESCAPED_BYTES.find(byte); escape != NOT_FOUND)
                text += {'\\', ESCAPE_LETTERS[escape]};
            else
                text += byte;
        }
        text += '\n';
    }
    return text;
}

std::optional<int> sim::ParseInt(std::string_view value)
{
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    // The whole text must be used up: "05" gives 5 and "-5" gives -5, but "80x", " 80", "+5",
    // "2147483648" and an empty text give nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}
