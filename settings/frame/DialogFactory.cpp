/*
 * Registration fills one table of functions by class name, and creation calls the one it finds.
 */
#include "settings/frame/DialogFactory.h"

#include <map>

namespace {

std::map<QString, CDialogFactory::CreateFunction>& GetGlobalMap()
{
    // Made on first use, the table is ready even for registrations during static initialisation.
    static std::map<QString, CDialogFactory::CreateFunction> map;
    return map;
}

} // namespace

void CDialogFactory::RegisterDialog(const QString& name, CreateFunction create)
{
    GetGlobalMap().emplace(name, create);
}

CBaseDialog* CDialogFactory::CreateClassByName(const QString& name)
{
    const auto found = GetGlobalMap().find(name);
    return found == GetGlobalMap().end() ? nullptr : found->second();
}
