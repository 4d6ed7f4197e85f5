#include "settings/pages/hostedpbx/DlgAnyWhereLocationList.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/hostedpbx/CAnywhereUILogic.h"
#include "settings/pages/hostedpbx/DlgAnyWhereLocationEdit.h"
#include "settings/pages/hostedpbx/XsiRequestCycle.h"

#include <cstring>

CDlgAnyWhereLocationList::CDlgAnyWhereLocationList(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgAnyWhereLocationList::InitData()
{
    SetData(nullptr);
}

void CDlgAnyWhereLocationList::SetData(void* /*data*/)
{
    m_eWindowType = WT_SUB_PAGE;
    SetWindowTitle(TranslateText("Locations"));
}

void CDlgAnyWhereLocationList::BeforeSetSubPage(void* data)
{
    m_iAccountId = AccountOfPage(data);
    CAnywhereUILogic::GetInstance()->ChangeDefaultAccountID(m_iAccountId);
}

void CDlgAnyWhereLocationList::ExtraDialogInitData()
{
    CAnywhereUILogic::GetInstance()->RequestLocationList(m_iAccountId, true);
}

void CDlgAnyWhereLocationList::OnCustomBack()
{
    BtnBackClick();
}

bool CDlgAnyWhereLocationList::GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys)
{
    SetSoftkey(softkeys[0], "add", "Add", "softkey_add.png");
    if (m_vecLocation.empty())
        RemoveSoftkey(softkeys[3]);
    else
        SetSoftkey(softkeys[3], "optionDeleteAll", "Delete All", "softkey_delete.png");
    return true;
}

bool CDlgAnyWhereLocationList::OnAction(const QString& action)
{
    if (action == "add")
        BaseUI_CreateSubPage(SubMenuData("anywhere_new"));
    else if (action == "optionEdit")
        OnEditAnyWhere();
    else if (action == "optionDeleteAll")
        OnDeleteAllAnyWhere();
    else
        return false;
    return true;
}

// Without a selected row there is no location to open.
void CDlgAnyWhereLocationList::OnEditAnyWhere()
{
    SAYWLocation location;
    if (!GetSelectedLocationData(location))
        return;
    BaseUI_CreateSubPage(SubMenuData("anywhere_Edit"));
    if (auto* editor = qobject_cast<CDlgAnyWhereLocationEdit*>(UIManager_GetPrivateDlg("CDlgAnyWhereLocationEdit")))
        editor->LoadPageData(location.strPhoneNumber);
}

void CDlgAnyWhereLocationList::OnDeleteAllAnyWhere()
{
    if (Confirm("Delete all locations?"))
        CAnywhereUILogic::GetInstance()->RequestDeleteAllLocation(true);
}

bool CDlgAnyWhereLocationList::getLocationData(SAYWLocation& out, int index) const
{
    out = {};
    if (!m_pFrameList || index < 0 || index >= m_pFrameList->GetTotalDataCount() ||
        index >= static_cast<int>(m_vecLocation.size()))
        return false;
    out = m_vecLocation[index];
    return true;
}

bool CDlgAnyWhereLocationList::GetSelectedLocationData(SAYWLocation& out) const
{
    out = {};
    return m_pFrameList && m_pFrameList->GetSelectDataIndex() >= 0 &&
           getLocationData(out, m_pFrameList->GetSelectDataIndex());
}

void CDlgAnyWhereLocationList::SetLocationList(SAYWLocationArray& locations)
{
    ClearPageData();

    // By insertion, so that locations with the same key keep the service's order.
    std::vector<SAYWLocation> sorted;
    const auto key = [](const SAYWLocation& location) {
        return CAnywhereUILogic::FormatContryCodePhoneNumber(location.strCountryCode, location.strPhoneNumber).toUtf8();
    };
    for (const SAYWLocation& location : locations.vecLocations) {
        const QByteArray own = key(location);
        const auto after = std::find_if(sorted.begin(), sorted.end(), [&](const SAYWLocation& other) {
            return std::strcmp(key(other).constData(), own.constData()) > 0;
        });
        sorted.insert(after, location);
    }
    SetListData(sorted);
    CDlgBaseSubPage::RefreshSoftkey();
}

// The labels go once the new rows have handed them back.
void CDlgAnyWhereLocationList::ClearPageData()
{
    for (QLabel* label : std::exchange(m_vecStatusLabel, {}))
        label->deleteLater();
    m_vecLocation.clear();
}

void CDlgAnyWhereLocationList::SetListData(const std::vector<SAYWLocation>& locations)
{
    PageRows rows(this);
    for (const SAYWLocation& location : locations) {
        m_vecLocation.push_back(location);
        QLabel* status = rows.CreateLabel();
        status->setText(TranslateText(location.bActive ? "On" : "Off"));
        m_vecStatusLabel.append(status);
        const std::string& label = location.strName.empty() ? location.strPhoneNumber : location.strName;
        rows.AddLink(QString::fromStdString(label), status, "optionEdit");
    }
    rows.Show();
    m_pFrameList->SetNote(m_pFrameList->GetTotalDataCount() < 1 ? TranslateText("None") : QString());
}
