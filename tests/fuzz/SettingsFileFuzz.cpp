// A settings file of any bytes is either refused or read into settings that are written and read back unchanged.
#include "simulator/services/SettingsFormat.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<sim::Settings> settings =
        sim::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings)
        return 0;
    for (const auto& [key, value] : *settings) {
        if (!sim::IsValidKey(key))
            std::abort();
        sim::ParseInt(value);
    }
    if (sim::ParseSettings(sim::FormatSettings(*settings)) != settings)
        std::abort();
    return 0;
}
