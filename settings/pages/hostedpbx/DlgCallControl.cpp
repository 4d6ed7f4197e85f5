#include "settings/pages/hostedpbx/DlgCallControl.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/CallCenter.h"
#include "platform/Config.h"
#include "platform/Forwarding.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/Menu.h"
#include "platform/Users.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/hostedpbx/FeaturePages.h"

#include <QKeyEvent>

namespace {

const std::string strAWLineSelect = "OpenSubPage(AWLineSelect)";
const std::string strROLineSelect = "OpenSubPage(ROLineSelect)";
const std::string strMobilityLineSelect = "OpenSubPage(Mobility_LineSelect)";
const std::string strGroupNightForwardLineSelect = "OpenSubPage(GroupNightForward_LineSelect)";
const std::string strHideNumbersPage = "OpenSubPage(hide_numbers)";
const std::string strHNLineSelect = "OpenSubPage(HNLineSelect)";
const std::string strAnonymousRejectionPage = "OpenSubPage(anonymous_rejection)";
const std::string strARLineSelect = "OpenSubPage(ARLineSelect)";
const std::string strSRPLineSelect = "OpenSubPage(SRPLineSelect)";
const std::string strACDInitialStatePage = "OpenSubPage(initial_state)";
const std::string strACDSelectStatePage = "OpenSubPage(acd_status_select)";

std::string ForwardClickAction()
{
    return fwd_IsCustomMode() ? "OpenSubPage(call_forward_for_custom)" : "OpenPage(call_forward_list.xml)";
}

std::string ForwardPage()
{
    return fwd_IsCustomMode() ? "OpenSubPage(call_forward_for_custom)" : "OpenSubPage(call_forward_option)";
}

std::string DndPage()
{
    return dnd_IsCustomMode() ? "OpenSubPage(dnd_custom)" : "OpenSubPage(dnd)";
}

// What a row does: the action whose menu setting decides whether it shows, and the page that it opens.
struct Item
{
    const char* itemAction;
    std::string (*clickAction)();
    std::string (*page)();
    bool withAccount; // the page gets the account
};

template <const std::string& ACTION>
std::string Fixed()
{
    return ACTION;
}

const Item ITEMS[] = {
    {"action_anywhere", Fixed<strAnyWherePage>, Fixed<strAnyWherePage>, true},
    {"action_anywhere_lineselect", Fixed<strAnyWherePage>, Fixed<strAWLineSelect>, false},
    {"action_Mobility", Fixed<strMobilityPage>, Fixed<strMobilityPage>, true},
    {"action_MobilityLineSelect", Fixed<strMobilityPage>, Fixed<strMobilityLineSelect>, false},
    {"action_remoteoffice", Fixed<strRemoteOfficePage>, Fixed<strRemoteOfficePage>, true},
    {"action_remoteoffice_lineselect", Fixed<strRemoteOfficePage>, Fixed<strROLineSelect>, false},
    {"action_callforward", ForwardClickAction, ForwardPage, false},
    {"action_dnd", DndPage, DndPage, false},
    {"action_hidenumber_lineselect", Fixed<strHideNumbersPage>, Fixed<strHNLineSelect>, false},
    {"action_anonymousrejection_lineselect", Fixed<strAnonymousRejectionPage>, Fixed<strARLineSelect>, false},
    {"action_simultaneous", Fixed<strSimultaneousRingPage>, Fixed<strSimultaneousRingPage>, true},
    {"action_simultaneous_lineselect", Fixed<strSimultaneousRingPage>, Fixed<strSRPLineSelect>, false},
    {"action_GroupNightForward", Fixed<strGroupNightForwardPage>, Fixed<strGroupNightForwardPage>, true},
    {"action_GroupNightForwardLineSelect", Fixed<strGroupNightForwardPage>, Fixed<strGroupNightForwardLineSelect>,
     false},
    {"action_acd_initial_state", Fixed<strACDInitialStatePage>, Fixed<strACDInitialStatePage>, false},
    {"action_acd_select_state", Fixed<strACDSelectStatePage>, Fixed<strACDSelectStatePage>, false},
};

const Item* FindItem(const QString& itemAction)
{
    for (const Item& item : ITEMS) {
        if (itemAction == item.itemAction)
            return &item;
    }
    return nullptr;
}

} // namespace

CDlgCallControl::CDlgCallControl(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
    connect(this, &CDlgBaseSubPage::ProcessPageAction, this, &CDlgCallControl::OnProcessPageAction);
}

void CDlgCallControl::InitData()
{
    CAccountManager::GetInstance()->GetValidAccountList(m_listAccount);
    const bool anywhere = configParser_GetConfigInt("AnyWhere&RmoteOfficeEnable") == 1;
    QVector<QWidgetPair> rows;
    if (m_listAccount.empty()) {
        AddItem(rows, "CallForwarding", "action_callforward");
        AddItem(rows, "Do Not Disturb", "action_dnd");
    } else {
        // With several accounts a feature row leads to its account chooser.
        const bool one = m_listAccount.size() == 1;
        if (anywhere)
            AddItem(rows, "Anywhere", one ? "action_anywhere" : "action_anywhere_lineselect");
        AddItem(rows, "Mobility", one ? "action_Mobility" : "action_MobilityLineSelect");
        if (anywhere)
            AddItem(rows, "Remote Office", one ? "action_remoteoffice" : "action_remoteoffice_lineselect");
        AddItem(rows, one ? "Call Forward" : "CallForwarding", "action_callforward");
        AddItem(rows, "Do Not Disturb", "action_dnd");
        AddItem(rows, "Hide Number", "action_hidenumber_lineselect");
        AddItem(rows, "Anonymous Rejection", "action_anonymousrejection_lineselect");
        AddItem(rows, "Simultaneous Ring Personal", one ? "action_simultaneous" : "action_simultaneous_lineselect");
        AddItem(rows, "Group Night Forwarding",
                one ? "action_GroupNightForward" : "action_GroupNightForwardLineSelect");
    }
    if (CallCenter_IsACDOn() && Get_ACDType() == ACD_TYPE_EXTENDED) {
        AddItem(rows, "Initial ACD State", "action_acd_initial_state");
        AddItem(rows, "ACD State", "action_acd_select_state");
    }
    AddWidget(rows, true);
}

void CDlgCallControl::AddItem(QVector<QWidgetPair>& rows, const char* label, const char* itemAction)
{
    const std::string key =
        NS_MENU::CMenuController::GetInstance()->GetWebItemKeyByClickAction(GetClickActionByItemAction(itemAction));
    if (!Setting_ShouldMenuShow(key))
        return;
    QWidgetPair row;
    row.label = TranslateText(label);
    row.action = itemAction;
    row.itemType = ITEM_MENU;
    rows.append(std::move(row));
    m_vecItemAction.emplace_back(itemAction);
}

std::string CDlgCallControl::GetClickActionByItemAction(const QString& itemAction)
{
    const Item* item = FindItem(itemAction);
    return item ? item->clickAction() : std::string();
}

bool CDlgCallControl::OnAction(const QString& action)
{
    if (!m_pFrameList)
        return false;
    if (action == "enter") {
        OpenSelectedRow();
        return true;
    }
    if (action == "save") {
        SavePageData();
        return true;
    }
    return false;
}

void CDlgCallControl::OpenSelectedRow()
{
    int accountId = m_listAccount.size() == 1 ? m_listAccount.front().GetAccountId() : -1;
    const int row = m_pFrameList->GetSelectDataIndex();
    QString itemAction;
    if (row < 0 || row >= m_pFrameList->GetTotalDataCount() || row >= static_cast<int>(m_vecItemAction.size()))
        app_log(LOG_SETTINGS, LEVEL_WARNING, "callcontrol index error!!\n");
    else
        itemAction = m_vecItemAction[row];
    if (const Item* item = FindItem(itemAction))
        BaseUI_CreateSubPage(SubMenuData(item->page(), item->withAccount ? &accountId : nullptr));
}

void CDlgCallControl::OnProcessPageAction(const QString& /*action*/)
{
    OnAction("enter");
}

bool CDlgCallControl::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_OK) {
        OnAction("enter");
        return true;
    }
    return CDlgBaseSubPage::eventFilter(target, event);
}

bool CDlgCallControl::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (!m_pFrameList)
        return false;
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}
