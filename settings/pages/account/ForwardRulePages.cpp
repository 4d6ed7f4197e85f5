#include "settings/pages/account/ForwardRulePages.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Account.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/Softkeys.h"

using NS_SETTING::CCallForwardController;

namespace {

constexpr char ALL_LINES[] = "alllines";
constexpr int MAX_RING_TIMES = 20;
constexpr int SECONDS_PER_RING = 6;

std::list<CAccount> ValidAccounts()
{
    std::list<CAccount> accounts;
    CAccountManager::GetInstance()->GetValidAccountList(accounts);
    return accounts;
}

} // namespace

CForwardRulePage::CForwardRulePage(QWidget* parent, const ForwardRule& rule) : CLineFeaturePage(parent), m_rule(rule)
{
    InitData();
}

void CForwardRulePage::InitData()
{
    PageRows rows(this);
    m_pEnabled = rows.AddSwitch(m_rule.label);
    m_pTarget = rows.AddEdit("Forward To", EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS);
    qLineEditUtility::SetCurrentInputMethod(m_pTarget, EDIT_DIAL_NUMBER);
    Bind(&ForwardData::enabled, m_pEnabled);
    Bind(&ForwardData::target, m_pTarget);
    if (m_rule.type == FORWARD_NO_ANSWER)
        AddRingTimesRow(rows);
    AddCodeRows(rows);
    rows.Show();
}

// Stored ring times without an entry show as the first one, and Save stores what is shown.
void CForwardRulePage::AddRingTimesRow(PageRows& rows)
{
    QComboBox* box = rows.AddChoice("After Ring Times", {});
    for (int rings = 1; rings <= MAX_RING_TIMES; ++rings)
        box->addItem(QString("%1s").arg(rings * SECONDS_PER_RING), rings);
    Bind(
        &ForwardData::ringTimes, box, [box](int rings) { SelectChoice(box, rings); },
        [box] { return box->currentData().toInt(); });
}

bool CForwardRulePage::SavePageData()
{
    return SaveIfChanged(m_rule.failureNoteMs);
}

bool CForwardRulePage::IsInputDataValid(InputDataErrorInfo& info)
{
    const QString target = m_pTarget->text().trimmed();
    if (target.isEmpty() ? m_pEnabled->GetData() : !qLineEditUtility::IsFormatValid(target, EDIT_DIAL_NUMBER))
        return Refuse(info, "Forward to is invalid!", m_pTarget);
    return CLineFeaturePage::IsInputDataValid(info);
}

bool CForwardRulePage::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    if (fwd_IsCustomMode())
        SetSoftkey(keys[SOFTKEY_BACK], ALL_LINES, "All Lines", "softkey_alllines.png");
    keys[SOFTKEY_DELETE].title = TranslateText("Delete");
    return true;
}

bool CForwardRulePage::OnAction(const QString& action)
{
    if (action != ALL_LINES)
        return false;
    ReturnAllEdit();
    if (Confirm("Copy to All Lines?"))
        CopyToAllLines();
    return true;
}

void CForwardRulePage::CopyToAllLines()
{
    InputDataErrorInfo error;
    if (!HasRecord()) {
        LoadInsteadOfSaving(*this);
    } else if (!IsInputDataValid(error)) {
        SetErrorFocus(error.widget);
        ShowMessage(error.message);
    } else if (SavePageDataToAllLine()) {
        ShowNote("Success Saved!");
        BtnBackClick();
    } else {
        ShowSaveFailure("Save Failed!");
    }
}

bool CForwardRulePage::IsAnyLineStatusChanged() const
{
    const std::list<CAccount> accounts = ValidAccounts();
    return std::any_of(accounts.begin(), accounts.end(), [this](const CAccount& account) {
        ForwardData stored;
        return !CCallForwardController::GetInstance()->GetForwardDataByType(&stored, m_rule.type,
                                                                            account.GetAccountId()) ||
               ShownRecordDiffersFrom(stored);
    });
}

bool CForwardRulePage::SavePageDataToAllLine()
{
    if (!HasRecord())
        return false;
    if (m_rule.type != FORWARD_NO_ANSWER && !IsAnyLineStatusChanged())
        return true;

    const ForwardData record = ShownRecord();
    const std::list<CAccount> accounts = ValidAccounts();
    bool saved = !accounts.empty();
    for (const CAccount& account : accounts)
        saved &=
            CCallForwardController::GetInstance()->SetForwardDataByType(m_rule.type, record, account.GetAccountId());
    return saved;
}

bool CForwardRulePage::ReadRecord(ForwardData& record) const
{
    return CCallForwardController::GetInstance()->GetForwardDataByType(&record, m_rule.type, LineId());
}

bool CForwardRulePage::WriteRecord(const ForwardData& record)
{
    return CCallForwardController::GetInstance()->SetForwardDataByType(m_rule.type, record, LineId());
}
