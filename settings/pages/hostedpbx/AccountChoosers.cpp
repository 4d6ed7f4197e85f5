#include "settings/pages/hostedpbx/AccountChoosers.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/HostedPbx.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/hostedpbx/FeaturePages.h"

CAccountChooserPage::CAccountChooserPage(QWidget* parent, const std::string& featurePage, Lookup lookup,
                                         bool saveResult)
    : CDlgBaseSubPage(parent), m_strFeaturePage(featurePage), m_eLookup(lookup), m_bSaveResult(saveResult)
{
    InitData();
}

void CAccountChooserPage::InitData()
{
    SetWindowTitle(TranslateText("Line Select"));
    CAccountManager::GetInstance()->GetValidAccountList(m_listAccount);
    QVector<QWidgetPair> rows;
    int position = 0;
    for (const CAccount& account : m_listAccount) {
        const std::string name = account.GetRegisterName();
        QWidgetPair row;
        row.label = QString::fromStdString(name.empty() ? account.GetLabel() : name);
        row.action = "enter";
        row.itemType = ITEM_MENU;
        rows.append(std::move(row));
        if (m_eLookup == Lookup::ByAccountRow)
            m_mapAccountRow[account.GetAccountId()] = position;
        ++position;
    }
    AddWidget(rows, true);
}

bool CAccountChooserPage::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

std::optional<int> CAccountChooserPage::AccountOfRow(int row) const
{
    if (m_eLookup == Lookup::ByPosition) {
        // A row without an account goes on as account -1, which has no XSI.
        if (row < 0 || row >= static_cast<int>(m_listAccount.size()))
            return -1;
        return std::next(m_listAccount.begin(), row)->GetAccountId();
    }
    for (const auto& [accountId, position] : m_mapAccountRow) {
        if (position == row)
            return accountId;
    }
    return std::nullopt;
}

bool CAccountChooserPage::OnAction(const QString& action)
{
    if (action != "enter" || !m_pFrameList)
        return false;
    const std::optional<int> found = AccountOfRow(m_pFrameList->GetSelectDataIndex());
    if (!found)
        return true;
    int accountId = *found;
    if (!BWCallControl_IsAccountXSIEnable(accountId)) {
        ShowFailure("XSI is empty");
        return true;
    }
    BaseUI_CreateSubPage(SubMenuData(m_strFeaturePage, &accountId));
    return true;
}

CDlgAWLineSelect::CDlgAWLineSelect(QWidget* parent)
    : CAccountChooserPage(parent, strAnyWherePage, Lookup::ByPosition, false)
{}

CDlgGroupNightFWDLineSelect::CDlgGroupNightFWDLineSelect(QWidget* parent)
    : CAccountChooserPage(parent, strGroupNightForwardPage, Lookup::ByAccountRow, true)
{}

CDlgMobilityLineSelect::CDlgMobilityLineSelect(QWidget* parent)
    : CAccountChooserPage(parent, strMobilityPage, Lookup::ByAccountRow, true)
{}

CDlgROLineSelect::CDlgROLineSelect(QWidget* parent)
    : CAccountChooserPage(parent, strRemoteOfficePage, Lookup::ByAccountRow, true)
{}

CDlgSRPLineSelect::CDlgSRPLineSelect(QWidget* parent)
    : CAccountChooserPage(parent, strSimultaneousRingPage, Lookup::ByAccountRow, false)
{}
