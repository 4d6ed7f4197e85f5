#include "settings/pages/account/StateListPage.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Account.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"

void CStateListPage::Link::ShowState(std::optional<bool> on) const
{
    state->setText(on ? TranslateText(*on ? "On" : "Off") : QString());
}

bool CStateListPage::LoadPageData()
{
    return ShowStates() || LoadFailed();
}

void CStateListPage::AddLink(PageRows& rows, const QString& label, int id)
{
    m_links.push_back({id, rows.CreateLabel()});
    rows.AddLink(label, m_links.back().state);
}

void CStateListPage::ListLines()
{
    std::list<CAccount> accounts;
    CAccountManager::GetInstance()->GetValidAccountList(accounts);

    PageRows rows(this);
    for (const CAccount& account : accounts) {
        const std::string name = account.GetDisplayName();
        AddLink(rows, QString::fromStdString(name.empty() ? account.GetRegisterName() : name), account.GetAccountId());
    }
    rows.Show();
    m_pFrameList->SetNote(TranslateText("None"));
}

bool CStateListPage::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

bool CStateListPage::OnAction(const QString& action)
{
    if (action != "enter")
        return false;
    const int row = m_pFrameList->GetSelectDataIndex();
    if (row >= 0 && row < static_cast<int>(m_links.size()))
        Enter(m_links[row].id);
    return true;
}

// No note here: it would come at every showing, and a box must not open while the page is being shown.
void CStateListPage::showEvent(QShowEvent* /*event*/)
{
    ShowStates();
}
