#include "platform/PopupBox.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Keypad.h"
#include "simulator/shell/Idle.h"
#include "simulator/widgets/Look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int TITLE_HEIGHT = 52;
constexpr int TITLE_POINTS = 20;
constexpr int BUTTON_HEIGHT = 46;
constexpr int BUTTON_GAP = 10;
constexpr int BUTTON_POINTS = 18;
constexpr int BUTTON_PADDING = 6;
constexpr int PRESSED_DARKNESS = 120; // per cent

class BoxButton : public QAbstractButton
{
public:
    BoxButton(bool primary, QWidget* box) : QAbstractButton(box), m_bPrimary(primary)
    {
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        const QColor fill = m_bPrimary ? sim::ACCENT : sim::FIELD;
        sim::DrawPanel(painter, rect(), isDown() ? fill.darker(PRESSED_DARKNESS) : fill,
                       m_bPrimary ? QColor() : sim::OUTLINE);
        painter.setPen(m_bPrimary ? Qt::white : Qt::black);
        painter.setFont(sim::Font(BUTTON_POINTS));
        sim::DrawFittedText(painter, rect().adjusted(BUTTON_PADDING, 0, -BUTTON_PADDING, 0), Qt::AlignCenter, text());
    }

private:
    bool m_bPrimary;
};

} // namespace

CDlgBasePopupBox::CDlgBasePopupBox(QWidget* mask) : QDialog(mask)
{
    setWindowFlags(Qt::Widget);
    resize(WIDTH, 0);
    hide();

    for (const Button button : {BUTTON_CANCEL, BUTTON_SECOND, BUTTON_THIRD, BUTTON_OK}) {
        m_buttons[button] = new BoxButton(button == BUTTON_OK, this);
        connect(m_buttons[button], &QAbstractButton::clicked, this, [this, button] {
            if (IsOpen())
                OnButton(button);
        });
    }

    // A child, so that a test that lets time pass faster can find it.
    m_timer.setParent(this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { emit PopupBoxSignal(TopOpenBox() == this ? POPUPBOX_SIGNAL_TIMEOUT : POPUPBOX_SIGNAL_CLOSE); });
}

CDlgBasePopupBox::~CDlgBasePopupBox()
{
    if (std::exchange(m_eState, State::Ended) == State::Open)
        Withdraw();
}

int CDlgBasePopupBox::Popup()
{
    ShowPopBox();
    if (IsOpen()) {
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Still open only when the application is quitting.
        done(POPUPBOX_NONE);
    }
    return result();
}

void CDlgBasePopupBox::ShowPopBox()
{
    if (m_eState != State::New)
        return;
    CDlgBasePopupBox::UpdateWnd();
    CDlgBasePopupBox* covered = TopOpenBox();
    m_eState = State::Open;

    parentWidget()->show();
    parentWidget()->raise();
    show();
    raise();
    setFocus();
    if (covered)
        covered->hide();
    if (IsTimed())
        m_timer.start(m_iTimeoutMs);
}

void CDlgBasePopupBox::done(int result)
{
    const State before = std::exchange(m_eState, State::Ended);
    if (before == State::Ended)
        return;
    m_timer.stop();
    setResult(result);
    emit finished(result);
    if (before == State::Open)
        Withdraw();
}

void CDlgBasePopupBox::Release()
{
    sim::DeleteWhenIdle(this);
}

// The mask's children are in stacking order.
CDlgBasePopupBox* CDlgBasePopupBox::TopOpenBox() const
{
    const auto boxes = parentWidget()->findChildren<CDlgBasePopupBox*>(QString(), Qt::FindDirectChildrenOnly);
    const auto top = std::find_if(boxes.rbegin(), boxes.rend(), std::mem_fn(&CDlgBasePopupBox::IsOpen));
    return top == boxes.rend() ? nullptr : *top;
}

// The box below takes the keypad back. The last box leaves the keypad to nobody: giving the window beneath its focus
// back is the work of the phone's box manager, which may not count on a shell to do it.
void CDlgBasePopupBox::Withdraw()
{
    if (CDlgBasePopupBox* next = TopOpenBox()) {
        hide();
        next->show();
        next->setFocus();
    } else {
        if (QWidget* focus = QApplication::focusWidget(); focus == this || isAncestorOf(focus))
            focus->clearFocus();
        hide();
        parentWidget()->hide();
    }
}

void CDlgBasePopupBox::UpdateWnd()
{
    int bottom = m_strTitle.isEmpty() ? 0 : TITLE_HEIGHT;
    bottom += LayOutContent(bottom);
    bottom += LayOutButtons(bottom);
    resize(width(), bottom);
    Place();
}

void CDlgBasePopupBox::Place()
{
    move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
}

int CDlgBasePopupBox::LayOutButtons(int top)
{
    const auto count = std::count_if(m_buttons.begin(), m_buttons.end(),
                                     [](const QAbstractButton* button) { return !button->isHidden(); });
    if (count == 0)
        return 0;
    const int step = (width() - 2 * MARGIN + BUTTON_GAP) / static_cast<int>(count);
    int x = MARGIN;
    for (QAbstractButton* button : m_buttons) {
        if (!button->isHidden()) {
            button->setGeometry(x, top, step - BUTTON_GAP, BUTTON_HEIGHT);
            x += step;
        }
    }
    return BUTTON_HEIGHT + MARGIN;
}

QStringList CDlgBasePopupBox::GetButtonTitles() const
{
    QStringList titles;
    for (const QAbstractButton* button : m_buttons)
        titles << button->text();
    return titles;
}

void CDlgBasePopupBox::SetButton(Button button, const QString& title)
{
    m_buttons[button]->setText(title);
    m_buttons[button]->setHidden(title.isEmpty());
}

void CDlgBasePopupBox::RenameButton(Button button, const QString& title)
{
    if (HasButton(button) && !title.isEmpty())
        SetButton(button, title);
}

void CDlgBasePopupBox::SetButtonsOfType(POPUPBOX_TYPE type)
{
    SetButton(BUTTON_CANCEL, type == POPUPBOX_NOTE ? QString() : TranslateText("Cancel"));
    SetButton(BUTTON_OK, type == POPUPBOX_NOTE || type == POPUPBOX_WAIT ? QString() : TranslateText("OK"));
}

bool CDlgBasePopupBox::HasButton(Button button) const
{
    return !m_buttons[button]->isHidden();
}

bool CDlgBasePopupBox::OnKeyHook(int key, bool pressed)
{
    if (!pressed)
        return true;
    if (key == KEY_OK) {
        OnButton(BUTTON_OK);
    } else if (key == KEY_CANCEL) {
        OnButton(BUTTON_CANCEL);
    } else if (key >= Qt::Key_F1 && key < Qt::Key_F1 + BUTTON_COUNT) {
        if (const auto button = static_cast<Button>(key - Qt::Key_F1); HasButton(button))
            OnButton(button);
    }
    return true;
}

void CDlgBasePopupBox::OnButton(Button button)
{
    if (button == BUTTON_OK)
        emit PopupBoxSignal(POPUPBOX_SIGNAL_OK);
    else if (button == BUTTON_CANCEL)
        emit PopupBoxSignal(POPUPBOX_SIGNAL_CANCEL);
    else
        emit PopupBoxSignal(POPUPBOX_SIGNAL_OTHER);
}

void CDlgBasePopupBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    sim::DrawPanel(painter, rect(), sim::PANEL);
    if (m_strTitle.isEmpty())
        return;
    painter.fillRect(0, TITLE_HEIGHT - 1, width(), 1, sim::OUTLINE);
    painter.setPen(Qt::black);
    painter.setFont(sim::Font(TITLE_POINTS, true));
    sim::DrawFittedText(painter, QRect(MARGIN, 0, width() - 2 * MARGIN, TITLE_HEIGHT), Qt::AlignLeft | Qt::AlignVCenter,
                        m_strTitle);
}

// A box is a child widget: it wants none of QDialog's default buttons, focus changes and closing on Escape.
void CDlgBasePopupBox::setVisible(bool visible)
{
    QWidget::setVisible(visible); // NOLINT(bugprone-parent-virtual-call)
}

void CDlgBasePopupBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

bool CDlgBasePopupBox::focusNextPrevChild(bool /*next*/)
{
    return false;
}
