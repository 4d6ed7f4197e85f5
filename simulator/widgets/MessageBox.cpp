#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/PopupBox.h"
#include "simulator/widgets/Look.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int ICON_SIZE = 36;
constexpr int ICON_GAP = 16;
constexpr int TEXT_POINTS = 20;
constexpr int MIN_TEXT_WIDTH = 180;
constexpr int MIN_TEXT_HEIGHT = 60;
constexpr int MAX_TEXT_HEIGHT = 280;
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

void CSPDlgMessageBox::SetMessageBoxType(const QString& text, POPUPBOX_TYPE type, QWidget* /*parent*/, int timeMs)
{
    m_strText = text;
    SetType(type);
    SetButtonsOfType(type);
    SetTimeout(timeMs);
}

void CSPDlgMessageBox::SetBtnName(POPUPBOX_TYPE type, const QString& okText, const QString& cancelText,
                                  const QString& otherText)
{
    RenameButton(BUTTON_OK, okText);
    RenameButton(BUTTON_CANCEL, cancelText);
    if (type != POPUPBOX_NOTE)
        SetButton(BUTTON_SECOND, otherText);
}

bool CSPDlgMessageBox::IsDismissible() const
{
    return IsTimed() && !HasButton(BUTTON_OK);
}

void CSPDlgMessageBox::OnButton(Button button)
{
    if (HasButton(button))
        CDlgBasePopupBox::OnButton(button);
    else if (IsDismissible())
        emit PopupBoxSignal(button == BUTTON_CANCEL ? POPUPBOX_SIGNAL_CANCEL : POPUPBOX_SIGNAL_TIMEOUT);
}

// Only a whole tap dismisses the box: the release of the touch that brought it up does not.
bool CSPDlgMessageBox::eventFilter(QObject* target, QEvent* event)
{
    if (!IsDismissible() || qobject_cast<QAbstractButton*>(target))
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_bTouched = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bTouched) {
        emit PopupBoxSignal(POPUPBOX_SIGNAL_TIMEOUT);
        return true;
    }
    return false;
}

int CSPDlgMessageBox::LayOutContent(int top)
{
    const int left = MARGIN + ICON_SIZE + ICON_GAP;
    m_textRect = QRect(left, top + MARGIN, WIDTH - left - MARGIN, MAX_TEXT_HEIGHT);
    const QRect needed =
        QFontMetrics(sim::Font(TEXT_POINTS)).boundingRect(m_textRect, TEXT_FLAGS, ParseLangText(m_strText));
    m_textRect.setHeight(std::clamp(needed.height(), MIN_TEXT_HEIGHT, MAX_TEXT_HEIGHT));
    if (!HasButton(BUTTON_OK))
        m_textRect.setWidth(std::clamp(needed.width() + MARGIN, MIN_TEXT_WIDTH, m_textRect.width()));
    resize(left + m_textRect.width() + MARGIN, height());
    m_iconRect = QRect(MARGIN, m_textRect.top(), ICON_SIZE, m_textRect.height());
    return m_textRect.height() + 2 * MARGIN;
}

const char* CSPDlgMessageBox::Icon() const
{
    if (HasButton(BUTTON_OK))
        return "common/icon/question.png";
    return IsTimed() ? "common/icon/note.png" : "common/icon/wait.png";
}

void CSPDlgMessageBox::paintEvent(QPaintEvent* event)
{
    CDlgBasePopupBox::paintEvent(event);
    QPainter painter(this);
    sim::DrawIcon(painter, m_iconRect, ThemePath(Icon()));
    painter.setPen(Qt::black);
    painter.setFont(sim::Font(TEXT_POINTS));
    sim::DrawFittedText(painter, m_textRect, TEXT_FLAGS, m_strText);
}
