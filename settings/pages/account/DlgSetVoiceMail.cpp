#include "settings/pages/account/DlgSetVoiceMail.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/KeyGuard.h"
#include "platform/Keypad.h"
#include "platform/VoiceMail.h"
#include "settings/pages/common/FieldText.h"
#include "settings/pages/common/InputCheck.h"
#include "settings/pages/common/InputMethods.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

#include <QKeyEvent>

#include <algorithm>

using NS_SETTING::CVoiceMailController;

CDlgSetVoiceMail::CDlgSetVoiceMail(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgSetVoiceMail::InitData()
{
    VoiceMailConfigListData numbers;
    m_bListRead = CVoiceMailController::GetInstance()->GetConfigList(&numbers);
    const bool locked = keyGuard_IsEnable() && keyGuard_IsLock();

    PageRows rows(this);
    for (const VoiceMailConfigData& entry : numbers) {
        QLineEdit* edit = rows.CreateEdit(EDIT_NAME, TEXT_INPUT_METHODS);
        qSetCurrentIME(edit, "123");
        LoadFieldText(edit, entry.number);
        edit->setEnabled(!locked);
        m_edits.push_back(edit);
        const int number = static_cast<int>(m_edits.size());
        rows.Add("", edit).label = TranslateText("Account") + QString::number(number) + ' ' + TranslateText("No.");
    }
    rows.Show();
}

void CDlgSetVoiceMail::SetVoiceMailNumberFocus(int index)
{
    m_pFrameList->SelectByIndex(index);
}

// The numbers were read when the page was built; when that failed, they are read again here.
bool CDlgSetVoiceMail::LoadPageData()
{
    if (!m_bListRead && m_edits.empty())
        InitData();
    setFocus(Qt::OtherFocusReason);
    return m_bListRead || LoadFailed();
}

bool CDlgSetVoiceMail::IsStatusChanged()
{
    VoiceMailConfigListData stored;
    if (!m_bListRead || !CVoiceMailController::GetInstance()->GetConfigList(&stored))
        return false;
    auto entry = stored.begin();
    for (auto edit = m_edits.begin(); edit != m_edits.end() && entry != stored.end(); ++edit, ++entry) {
        if (entry->number != FieldText(*edit))
            return true;
    }
    return false;
}

// All numbers are written on every save. Without the numbers read at the start there is nothing to write.
bool CDlgSetVoiceMail::SavePageData()
{
    if (!m_bListRead)
        return LoadInsteadOfSaving(*this);
    if (std::none_of(m_edits.begin(), m_edits.end(), IsFieldEdited))
        return true;
    VoiceMailConfigListData numbers;
    for (const QLineEdit* edit : m_edits)
        numbers.push_back({FieldText(edit)});
    return CVoiceMailController::GetInstance()->SetConfigList(numbers) || SaveFailed();
}

bool CDlgSetVoiceMail::IsInputDataValid(InputDataErrorInfo& info)
{
    for (QLineEdit* edit : m_edits) {
        if (edit->isEnabled() && !CheckFields(info, {{edit, EDIT_VOICE_MAIL, "Voice Number is invalid!", false}}))
            return false;
    }
    return true;
}

bool CDlgSetVoiceMail::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched || !event)
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_MESSAGE)
        return true;
    return CDlgBaseSubPage::eventFilter(watched, event);
}
