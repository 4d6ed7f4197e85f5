#include "simulator/shell/PageHooks.h"

#include "settings/frame/BaseDialog.h"
#include "settings/frame/DialogFactory.h"

#include <map>

namespace {

struct Hooks
{
    std::function<CBaseDialog*()> create;
    std::function<void(CBaseDialog*, const SubMenuData&)> afterOpening;
};

Hooks& HooksOf(const std::string& className)
{
    static std::map<std::string, Hooks> hooks;
    return hooks[className];
}

} // namespace

sim::WindowClass::WindowClass(const char* className, std::function<CBaseDialog*()> create)
{
    HooksOf(className).create = std::move(create);
}

sim::AfterOpening::AfterOpening(const char* className, std::function<void(CBaseDialog*, const SubMenuData&)> hook)
{
    HooksOf(className).afterOpening = std::move(hook);
}

CBaseDialog* sim::CreateWindow(const std::string& className)
{
    const auto& create = HooksOf(className).create;
    return create ? create() : CDialogFactory::CreateClassByName(QString::fromStdString(className));
}

void sim::RunAfterOpening(CBaseDialog* window, const SubMenuData& request)
{
    if (const auto& hook = HooksOf(window->metaObject()->className()).afterOpening)
        hook(window, request);
}
