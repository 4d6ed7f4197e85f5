#include "settings/pages/account/DlgCustomForward.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Forwarding.h"
#include "platform/WindowStack.h"

CDlgCustomForward::CDlgCustomForward(QWidget* parent) : CStateListPage(parent)
{
    SetWindowTitle(TranslateText("Custom Forward"));
    ListLines();
}

bool CDlgCustomForward::ShowStates()
{
    bool allRead = true;
    for (const Link& line : Links()) {
        bool on = false;
        const bool read = NS_SETTING::CCallForwardController::GetInstance()->IsForwardEnable(FORWARD_ANY, line.id, &on);
        line.ShowState(read ? std::optional(on) : std::nullopt);
        allRead = allRead && read;
    }
    return allRead;
}

void CDlgCustomForward::Enter(int lineId)
{
    BaseUI_CreateSubPage(SubMenuData("OpenSubPage(call_forward_option)", &lineId));
}
