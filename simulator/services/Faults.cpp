#include "simulator/services/Faults.h"

#include "simulator/services/SettingsStore.h"

#include <QStringList>

#include <algorithm>

bool sim::ShouldFail(const char* faultKey, const std::string& name)
{
    const QStringList entries = QString::fromStdString(Store().Get(faultKey)).split(',');
    return !StartsWith(name, "Sim.") && std::any_of(entries.begin(), entries.end(), [&](const QString& entry) {
        const std::string prefix = entry.trimmed().toStdString();
        return prefix == "*" || (!prefix.empty() && StartsWith(name, prefix));
    });
}
