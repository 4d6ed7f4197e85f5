#include "settings/pages/dsskey/DlgMulticastPagingList.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QKeyEvent>

namespace {

constexpr unsigned LIST_CHANGED = EMULTICAST_MESSAGE_PAGING_LIST_CHANGED;
constexpr int PAGING_FAILED_MS = 2000;

} // namespace

CDlgMulticastPaingList::CDlgMulticastPaingList(QWidget* parent) : CDlgBaseSubPage(parent)
{
    EtlMsgHandler_RegisterMsgHandle(LIST_CHANGED, LIST_CHANGED, OnMessage);
}

CDlgMulticastPaingList::~CDlgMulticastPaingList()
{
    EtlMsgHandler_UnregisterMsgHandle(LIST_CHANGED, LIST_CHANGED, OnMessage);
}

int CDlgMulticastPaingList::OnMessage(ETL_MsgQueueHelper::msgObject& message)
{
    if (message.message != LIST_CHANGED)
        return 0;
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnMessage\tEMULTICAST_MESSAGE_PAGING_LIST_CHANGED\n");
    auto* page = qobject_cast<CDlgMulticastPaingList*>(UIManager_GetPrivateDlg("CDlgMulticastPaingList"));
    if (!page) {
        app_log(LOG_SETTINGS, LEVEL_TRACE, "no instance exist!\n");
        return 0;
    }
    page->LoadPageData();
    return 1;
}

// Opening the page has just loaded it.
void CDlgMulticastPaingList::showEvent(QShowEvent* /*event*/)
{
    if (std::exchange(m_bShownBefore, true))
        LoadPageData();
}

std::optional<PagingGroupInfo> CDlgMulticastPaingList::FindGroup(int number) const
{
    for (const PagingGroupInfo& group : m_vecPagingGroup) {
        if (group.number == number)
            return group;
    }
    return std::nullopt;
}

bool CDlgMulticastPaingList::LoadPageData()
{
    m_vecPagingGroup.clear();
    if (!CMulticastPagingListController::GetInstance()->GetPagingList(m_vecPagingGroup)) {
        ClearAllContent();
        UpdateWnd();
        ShowFailure("Load Failed");
        return true;
    }
    app_log(LOG_SETTINGS, LEVEL_TRACE, "load paging list success, size [%d]\n",
            static_cast<int>(m_vecPagingGroup.size()));

    PageRows rows(this);
    for (int number = 1; number <= PAGING_GROUP_COUNT; ++number) {
        QWidgetPair& row = rows.Add("(Empty)", nullptr);
        if (const auto group = FindGroup(number); group && !group->address.empty())
            row.label = QString::fromStdString(group->label);
    }
    rows.Show();
    return true;
}

bool CDlgMulticastPaingList::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    SetSoftkey(keys[0], "edit", "Edit", "softkey_status.png");
    SetSoftkey(keys[1], "delete", "Delete", "ime_delete.png");
    SetSoftkey(keys[2], "deleteall", "Delete All", "softkey_delete.png");
    SetSoftkey(keys[3], "paging", "Paging_softkey", "softkey_submit.png");
    if (SelectedNumber() == 0)
        RemoveSoftkey(keys[3]);
    return true;
}

bool CDlgMulticastPaingList::OnAction(const QString& action)
{
    if (action == "edit")
        OnEditClicked();
    else if (action == "delete")
        OnDeleteClicked();
    else if (action == "deleteall")
        OnDeleteAllClicked();
    else if (action == "paging" && FindGroup(SelectedNumber()))
        OnPaging(SelectedNumber());
    else
        return false;
    return true;
}

bool CDlgMulticastPaingList::eventFilter(QObject* target, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int number = key == Qt::Key_0 ? PAGING_GROUP_COUNT : key - Qt::Key_0;
        SetCurrentIndex(number - 1);
        OnPaging(number);
    } else if (key == KEY_OK) {
        OnAction("paging");
    } else {
        return CDlgBaseSubPage::eventFilter(target, event);
    }
    return true;
}

bool CDlgMulticastPaingList::OnPaging(int groupNumber)
{
    const auto group = FindGroup(groupNumber);
    if (!group || group->address.empty()) {
        app_log(LOG_SETTINGS, LEVEL_TRACE, "OnPaging to group[%d], address is empty\n", groupNumber);
        return false;
    }
    const bool wasInTalk = talkLogic_IsInTalk();
    if (!talkLogic_CallPagingOut(group->label, group->address, nullptr)) {
        ShowFailure("Paging failed!", PAGING_FAILED_MS);
        return false;
    }
    if (wasInTalk)
        BtnBackClick();
    return true;
}

void CDlgMulticastPaingList::OnEditClicked()
{
    if (auto group = FindGroup(SelectedNumber()))
        BaseUI_CreateSubPage(SubMenuData("edit_paging_group", &*group));
}

// The row is taken before the question, during which the list may be reloaded.
void CDlgMulticastPaingList::OnDeleteClicked()
{
    if (const int number = SelectedNumber(); number > 0 && Confirm("Delete selected paging group?"))
        ReportDeletion(CMulticastPagingListController::GetInstance()->DeleteGroup(number));
}

void CDlgMulticastPaingList::OnDeleteAllClicked()
{
    if (Confirm("Delete all paging group?"))
        ReportDeletion(CMulticastPagingListController::GetInstance()->DeleteAllGroup());
}

void CDlgMulticastPaingList::ReportDeletion(bool deleted)
{
    if (deleted)
        LoadPageData();
    else
        ShowFailure("Delete paging group failed!");
}
