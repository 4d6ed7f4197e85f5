#include "simulator/services/Faults.h"

#include "simulator/services/Reset.h"
#include "simulator/services/SettingsStore.h"

#include <QStringList>

#include <algorithm>

namespace {

int g_writesUntilFailure = 0;
const sim::ResetHook g_reset([] { g_writesUntilFailure = 0; });

} // namespace

bool sim::ShouldFail(const char* faultKey, const std::string& name)
{
    const QStringList entries = QString::fromStdString(Store().Get(faultKey)).split(',');
    return !StartsWith(name, "Sim.") && std::any_of(entries.begin(), entries.end(), [&](const QString& entry) {
        const std::string prefix = entry.trimmed().toStdString();
        return prefix == "*" || (!prefix.empty() && StartsWith(name, prefix));
    });
}

void sim::FailWriteAfter(int count)
{
    g_writesUntilFailure = std::max(count, 0);
}

bool sim::ShouldFailThisWrite()
{
    return g_writesUntilFailure > 0 && --g_writesUntilFailure == 0;
}
