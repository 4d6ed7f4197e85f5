#include "settings/pages/account/DlgCustomForwardOption.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Config.h"
#include "platform/Menu.h"
#include "platform/Users.h"
#include "platform/WindowStack.h"
#include "settings/pages/account/ForwardRules.h"

CDlgCustomForwardOption::CDlgCustomForwardOption(QWidget* parent) : CStateListPage(parent)
{
    InitPageData();
}

void CDlgCustomForwardOption::InitPageData()
{
    const bool byUserMode = configParser_GetConfigInt("AdvancedVarEnabled") != 0;
    const auto* menus = NS_MENU::CMenuController::GetInstance();

    PageRows rows(this);
    for (int index = 0; index < static_cast<int>(FORWARD_RULES.size()); ++index) {
        const ForwardRule& rule = FORWARD_RULES[index];
        if (!byUserMode || Setting_ShouldMenuShow(menus->GetWebItemKeyByClickAction(rule.action)))
            AddLink(rows, TranslateText(rule.label), index);
    }
    rows.Show();
}

void CDlgCustomForwardOption::BeforeSetSubPage(void* data)
{
    if (data)
        m_iLineId = *static_cast<const int*>(data);
    SetWindowTitle(TranslateText(data ? "Forward Option" : "Call Forward"));
}

bool CDlgCustomForwardOption::ShowStates()
{
    const auto* controller = NS_SETTING::CCallForwardController::GetInstance();
    bool allRead = true;
    for (const Link& link : Links()) {
        bool on = false;
        const bool read = controller->IsForwardEnable(FORWARD_RULES[link.id].type, m_iLineId, &on);
        link.ShowState(read ? std::optional(on) : std::nullopt);
        allRead = allRead && read;
    }
    return allRead;
}

void CDlgCustomForwardOption::Enter(int ruleIndex)
{
    BaseUI_CreateSubPage(SubMenuData(FORWARD_RULES[ruleIndex].action, &m_iLineId));
}
