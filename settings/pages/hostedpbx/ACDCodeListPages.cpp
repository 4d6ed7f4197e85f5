#include "settings/pages/hostedpbx/ACDCodeListPages.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/CallCenter.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/FeatureCodes.h"
#include "settings/pages/common/Softkeys.h"

#include <QLineEdit>

namespace {

constexpr QRect RECT_CODE_LIST(132, 0, 536, 336);

const CodeListForm DISPOSITION_FORM{"Disposition Code", "Enter Code", "", "Exit_Disposition_Code", false, true};
const CodeListForm ESCALATION_FORM{"Emergency Escalation", "Enter Number", "NumberEdit", "Exit", true, true};
const CodeListForm REASON_FORM{"Unavailable Reason Code", "Enter Code", "", "Exit", false, false};

// The value rows of a list that the call centre fills: an item without a title gets none.
template <class Item>
std::vector<CACDCodeListPage::Entry> EntriesOf(void (*fetch)(std::list<Item>&), std::string Item::*title,
                                               std::string Item::*value)
{
    std::list<Item> items;
    fetch(items);
    std::vector<CACDCodeListPage::Entry> entries;
    for (const Item& item : items) {
        if (!(item.*title).empty())
            entries.push_back({item.*title, item.*value});
    }
    return entries;
}

} // namespace

CACDCodeListPage::CACDCodeListPage(QWidget* parent, const CodeListForm& form)
    : CStandaloneWindow(parent), m_form(form), m_pEntry(PageRows(this).CreateEdit(EDIT_DIAL_NUMBER, DIAL_INPUT_METHODS))
{
    InitData();
}

void CACDCodeListPage::InitData()
{
    SetWindowTitle(TranslateText(m_form.title));
    PlaceList(RECT_CODE_LIST);
    connect(this, &CDlgBaseSubPage::RefreshSoftkey, this, &CStandaloneWindow::OnRefreshSoftkey);
    connect(this, &CDlgBaseSubPage::ProcessPageAction, this, &CStandaloneWindow::OnProcessPageAction);
}

void CACDCodeListPage::Init()
{
    LoadPageData();
}

bool CACDCodeListPage::LoadPageData()
{
    m_pFrameList->Clear(true);
    m_vecWidgets.clear();

    PageRows rows(this);
    rows.Add(m_form.entryLabel, m_pEntry).action = m_form.entryAction;
    qDeleteAll(m_vecValueLabels);
    m_vecValueLabels.clear();
    for (const Entry& entry : GetEntries()) {
        QLabel* value = rows.CreateLabel();
        value->setText(QString::fromStdString(entry.value));
        rows.Add("", value).label = QString::fromStdString(entry.title);
        m_vecValueLabels.push_back(value);
    }
    rows.Show();
    return true;
}

bool CACDCodeListPage::SavePageData()
{
    const int position = m_pFrameList->GetSelectIndex();
    ReturnAllEdit();
    std::string value;
    if (position == 0)
        value = m_pEntry->text().toStdString();
    else if (position > 0 && position <= static_cast<int>(m_vecValueLabels.size()))
        value = m_vecValueLabels[position - 1]->text().toStdString();
    Send(value);
    return true;
}

bool CACDCodeListPage::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    InitSoftKeyData();
    SetSoftkey(keys[SOFTKEY_BACK], "Back", m_form.exitTitle, "softkey_cancel.png");
    SetSoftkey(keys[SOFTKEY_IME], "IME", "", "softkey_ime.png");
    SetSoftkey(keys[SOFTKEY_DELETE], "IMEDELETE", "", "ime_delete.png");
    if (m_form.inputKeysOnEntryOnly && m_pFrameList->GetSelectIndex() != 0) {
        RemoveSoftkey(keys[SOFTKEY_IME]);
        RemoveSoftkey(keys[SOFTKEY_DELETE]);
    }
    SetSoftkey(keys[SOFTKEY_SAVE], "SaveData", "OK", "save.png");
    ResetSetSoftKey(keys);
    return true;
}

bool CACDCodeListPage::OnAction(const QString& action)
{
    if (action == "Back") {
        UIManager_PutPrivateDlg(this);
    } else if (action == "SaveData") {
        SavePageData();
        if (m_form.closesOnSave)
            UIManager_PutPrivateDlg(this);
    } else {
        RunInputAction(action);
    }
    return true;
}

void CACDCallCodePage::BeforeSetSubPage(void* data)
{
    if (data)
        m_iCallId = *static_cast<int*>(data);
}

CDlgACDDispositionCode::CDlgACDDispositionCode(QWidget* parent) : CACDCallCodePage(parent, DISPOSITION_FORM) {}

std::vector<CACDCodeListPage::Entry> CDlgACDDispositionCode::GetEntries() const
{
    return EntriesOf(ACD_GetDispCodeList, &DispCode::text, &DispCode::code);
}

void CDlgACDDispositionCode::Send(const std::string& value)
{
    CallCenter_SendDispCode(value, m_iCallId);
}

CDlgACDEscalateTo::CDlgACDEscalateTo(QWidget* parent) : CACDCallCodePage(parent, ESCALATION_FORM) {}

std::vector<CACDCodeListPage::Entry> CDlgACDEscalateTo::GetEntries() const
{
    return EntriesOf(ACD_GetSupervisorList, &Supervisor::name, &Supervisor::number);
}

void CDlgACDEscalateTo::Send(const std::string& value)
{
    CallCenter_EmergencyEscalation(value, m_iCallId);
}

CDlgACDUnavailableReason::CDlgACDUnavailableReason(QWidget* parent) : CACDCodeListPage(parent, REASON_FORM) {}

std::vector<CACDCodeListPage::Entry> CDlgACDUnavailableReason::GetEntries() const
{
    std::vector<Entry> entries;
    for (const auto& [code, text] : ACD_GetReasonMap()) {
        if (!code.empty())
            entries.push_back({text, code});
    }
    return entries;
}

void CDlgACDUnavailableReason::Send(const std::string& value)
{
    ACD_SetCurReason(value);
    ACD_ReqChangeACDStatus(AA_UNAVAIL);
    OnAction("Back");
}
