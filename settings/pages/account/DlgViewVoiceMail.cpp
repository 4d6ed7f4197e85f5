#include "settings/pages/account/DlgViewVoiceMail.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/Keypad.h"
#include "platform/VoiceMail.h"
#include "platform/WindowStack.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/common/VoiceMailNumber.h"

#include <QKeyEvent>

namespace {

constexpr char ACTION_CONNECT[] = "connect";
constexpr int NOT_USABLE_NOTE_MS = 2000;

// Only a registered account can call.
bool IsUsable(int state)
{
    return state == ACCOUNT_REGISTERED || state == ACCOUNT_SYSTEM_DEFAULT;
}

QString NumberedAccount(int number)
{
    return TranslateText("Account") + QString::number(number);
}

QString CountsText(const VoiceMailInfoData& info)
{
    return QString("%1 %2 %3 %4 %5")
        .arg(info.newCount)
        .arg(TranslateText("new"))
        .arg(info.oldCount)
        .arg(TranslateText("old"), TranslateText("mail"));
}

} // namespace

CDlgViewVoiceMail::CDlgViewVoiceMail(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgViewVoiceMail::InitData()
{
    PageRows rows(this);
    const int accounts = CAccountManager::GetInstance()->GetAccountNum(false);
    for (int id = 0; id < accounts; ++id)
        m_counts.push_back(rows.CreateLabel());

    VoiceMailInfoListData list;
    if (!NS_SETTING::CVoiceMailController::GetInstance()->GetInfoList(&list))
        return;
    m_bListRead = true;
    auto count = m_counts.begin();
    for (auto info = list.begin(); info != list.end() && count != m_counts.end(); ++info, ++count) {
        const int number = static_cast<int>(count - m_counts.begin()) + 1;
        if (IsUsable(info->state)) {
            (*count)->setText(CountsText(*info));
            rows.AddLink(QString::fromStdString(info->accountName), *count, ACTION_CONNECT);
        } else {
            const bool unregistered = info->state == ACCOUNT_DISABLED || info->state == ACCOUNT_UNREGISTERED;
            (*count)->setText(TranslateText(unregistered ? "Unregistered" : "Register Failed"));
            rows.AddLink(NumberedAccount(number), *count, ACTION_CONNECT);
        }
    }
    rows.Show();
}

// The rows were built with the page; the opening says when the counts could not be read for them.
bool CDlgViewVoiceMail::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    return m_bListRead || LoadFailed();
}

bool CDlgViewVoiceMail::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

bool CDlgViewVoiceMail::OnAction(const QString& action)
{
    if (action != ACTION_CONNECT)
        return false;
    VoiceMailCallOut(m_pFrameList->GetSelectDataIndex());
    return true;
}

bool CDlgViewVoiceMail::eventFilter(QObject* watched, QEvent* event)
{
    if (!isChildOf(watched, this))
        return false;
    if (event && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == KEY_OK || key == KEY_MESSAGE) {
            VoiceMailCallOut(m_pFrameList->GetSelectDataIndex());
            return true;
        }
    }
    return CDlgBaseSubPage::eventFilter(watched, event);
}

// The rows are in the order of the accounts, so a row's data index is its account's id.
bool CDlgViewVoiceMail::VoiceMailCallOut(int index)
{
    VoiceMailItemClicked(index, HasVoiceMailNumber(index));
    return true;
}

void CDlgViewVoiceMail::VoiceMailItemClicked(int index, bool hasNumber)
{
    if (!hasNumber) {
        SubMenuData numbers("OpenSubPage(set_voice_mail)");
        numbers.index = index;
        BaseUI_CreateSubPage(numbers);
    } else if (IsUsable(acc_GetState(index))) {
        NS_SETTING::CVoiceMailController::GetInstance()->ClickInfoByIndex(index);
    } else {
        ShowFailure("Account Not Usable!", NOT_USABLE_NOTE_MS);
    }
}

void CDlgViewVoiceMail::SetVoiceMailNumberFocus(int index)
{
    m_pFrameList->SelectByIndex(index);
}
