#include "settings/pages/account/DlgCustomForward.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Forwarding.h"
#include "platform/WindowStack.h"

CDlgCustomForward::CDlgCustomForward(QWidget* parent) : CStateListPage(parent)
{
    SetWindowTitle(TranslateText("Custom Forward"));
    ListLines();
}

bool CDlgCustomForward::LoadPageData()
{
    for (const Link& line : Links())
        line.ShowState(NS_SETTING::CCallForwardController::GetInstance()->IsForwardEnable(FORWARD_ANY, line.id));
    return true;
}

void CDlgCustomForward::Enter(int lineId)
{
    BaseUI_CreateSubPage(SubMenuData("OpenSubPage(call_forward_option)", &lineId));
}
