#include "UICommon/InputMethod/InputMethod.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/PopupBox.h"
#include "platform/Users.h"
#include "platform/Widgets.h"
#include "simulator/widgets/Look.h"

#include <QPainter>

namespace {

constexpr char INPUT_METHODS[] = "2aB,abc,ABC,123";
constexpr int PROMPT_GAP = 10;
constexpr int PROMPT_HEIGHT = 40;
constexpr int FIELD_HEIGHT = 44;
constexpr int ERROR_HEIGHT = 36;
constexpr int TEXT_POINTS = 18;
constexpr int ERROR_POINTS = 16;
constexpr QColor ERROR_TEXT(0xC6, 0x28, 0x2D);

bool IsEditKey(int key)
{
    // Qt numbers the keys that type no character from Escape on.
    return key < Qt::Key_Escape || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Backspace;
}

} // namespace

CDlgSecretPopBox::CDlgSecretPopBox(const QString& prompt, QWidget* mask)
    : CDlgBasePopupBox(mask), m_pEdit(new qPswLineEdit(this)), m_strPrompt(prompt)
{
    m_pEdit->setFont(sim::Font(TEXT_POINTS));
    qInstallIME(m_pEdit, INPUT_METHODS);
    setFocusProxy(m_pEdit);

    SetButtonsOfType(POPUPBOX_CONFIRM);
    SetButton(BUTTON_THIRD, TranslateText("Delete"));
    ShowInputMethod();
}

void CDlgSecretPopBox::SetDefaultIME(const char* name)
{
    qSetCurrentIME(m_pEdit, name);
    ShowInputMethod();
}

void CDlgSecretPopBox::ShowInputMethod()
{
    SetButton(BUTTON_SECOND, toQString(qGetCurrentIMETitle(m_pEdit), false));
}

QString CDlgSecretPopBox::GetText() const
{
    QStringList lines{CDlgBasePopupBox::GetText(), m_strPrompt, m_strError};
    lines.removeAll(QString());
    return lines.join('\n');
}

void CDlgSecretPopBox::SetError(const QString& error)
{
    m_strError = error;
    update();
}

bool CDlgSecretPopBox::OnKeyHook(int key, bool pressed)
{
    if (!IsEditKey(key))
        return CDlgBasePopupBox::OnKeyHook(key, pressed);
    if (pressed)
        SetError({});
    return false;
}

void CDlgSecretPopBox::OnButton(Button button)
{
    if (button == BUTTON_SECOND) {
        qShift2NextIME(m_pEdit);
        ShowInputMethod();
    } else if (button == BUTTON_THIRD) {
        qOnBackspaceClicked(this);
    } else if (button == BUTTON_OK) {
        const QString secret = qReturnEdit(m_pEdit);
        m_pEdit->setText({});
        OnSubmit(secret);
    } else {
        CDlgBasePopupBox::OnButton(button);
    }
}

void CDlgSecretPopBox::done(int result)
{
    qUninstallIME(m_pEdit);
    m_pEdit->setText({});
    CDlgBasePopupBox::done(result);
}

int CDlgSecretPopBox::LayOutContent(int top)
{
    m_pEdit->setGeometry(MARGIN, top + PROMPT_GAP + PROMPT_HEIGHT, width() - 2 * MARGIN, FIELD_HEIGHT);
    return PROMPT_GAP + PROMPT_HEIGHT + FIELD_HEIGHT + ERROR_HEIGHT;
}

void CDlgSecretPopBox::paintEvent(QPaintEvent* event)
{
    CDlgBasePopupBox::paintEvent(event);
    QPainter painter(this);
    const QRect field = m_pEdit->geometry();
    painter.setPen(Qt::black);
    painter.setFont(sim::Font(TEXT_POINTS));
    sim::DrawFittedText(painter, QRect(field.x(), field.y() - PROMPT_HEIGHT, field.width(), PROMPT_HEIGHT),
                        Qt::AlignLeft | Qt::AlignVCenter, m_strPrompt);
    painter.setPen(ERROR_TEXT);
    painter.setFont(sim::Font(ERROR_POINTS));
    sim::DrawFittedText(painter, QRect(field.x(), field.bottom() + 1, field.width(), ERROR_HEIGHT),
                        Qt::AlignLeft | Qt::AlignVCenter, m_strError);
}

CSPDlgPasswordBox::CSPDlgPasswordBox(QWidget* mask, const QString& title, const QString& prompt,
                                     const QString& errorText, const QString& checkValue, const QString& userName)
    : CDlgSecretPopBox(prompt, mask), m_strErrorText(errorText), m_strCheckValue(checkValue.toStdString()),
      m_strUserName(userName.toStdString())
{
    SetTitle(title);
}

void CSPDlgPasswordBox::OnSubmit(const QString& secret)
{
    const std::string entry = secret.toStdString();
    const bool right = m_strCheckValue.empty() ? CommonUnits_IsPasswordMatched(m_strUserName, entry)
                                               : CommonUnits_EncryptedText(entry, m_strCheckValue) == m_strCheckValue;
    if (right)
        emit PopupBoxSignal(POPUPBOX_SIGNAL_OK);
    else
        SetError(m_strErrorText);
}

CDlgXSIPwdBox::CDlgXSIPwdBox(QWidget* mask) : CDlgSecretPopBox(TranslateText("Password"), mask)
{
    SetType(POPUPBOX_XSI_PASSWORD);
}

void CDlgXSIPwdBox::SetUserID(const QString& userId)
{
    SetTitle(userId.isEmpty() ? QString() : TranslateText("User ID") + ": " + userId);
}

void CDlgXSIPwdBox::OnSubmit(const QString& secret)
{
    emit PopupBoxSignal(POPUPBOX_SIGNAL_OK);
    emit SubmitPassword(secret);
}
