/*
 * Draws a row of soft keys and turns function keys and touches into calls of the slot that a
 * button holds. SetButton gives a button its action, title, receiver and slot; a key press seen by
 * the bar's event filter and a mouse press both end in qSoftButton::Press, which calls the slot by
 * name and passes the button along. A new title or icon only queues a check, and the button is
 * repainted if its look differs from the one paintEvent last recorded.
 */
#include "platform/SoftKeyBar.h"

#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int TITLE_POINTS = 16;
constexpr int ICON_TOP = 14;
constexpr int ICON_HEIGHT = 32;
constexpr int TITLE_TOP = 48;
constexpr int TITLE_HEIGHT = 32;
constexpr int TITLE_PADDING = 5;

} // namespace

qSoftButton::qSoftButton(QWidget* parent) : QWidget(parent) {}

void qSoftButton::SetTitle(const QString& title)
{
    m_strTitle = title;
    RepaintIfChanged();
}

QString qSoftButton::Look() const
{
    // A button without a title paints nothing, so its icon does not count and two untitled looks
    // are equal.
    return m_strTitle.isEmpty() ? QString() : m_strTitle + m_strIcon;
}

// The bar is cleared and filled again at every move of the focus, mostly with what it showed before. So the look is
// compared once the changes are over, and only once for all of them.
void qSoftButton::RepaintIfChanged()
{
    if (std::exchange(m_bCheckQueued, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared as the check runs, so that the next change can queue a new one.
            m_bCheckQueued = false;
            if (Look() != m_strPaintedLook)
                update();
        },
        Qt::QueuedConnection);
}

void qSoftButton::SetDown(bool down)
{
    if (std::exchange(m_bDown, down) != down)
        update();
}

void qSoftButton::Press()
{
    // A button with an action but no title still works; it just never looks pressed. One with
    // neither counts as empty, even if it has a receiver.
    if (!m_pReceiver || m_strSlot.empty() || (m_strAction.isEmpty() && m_strTitle.isEmpty()))
        return;
    // The down state is set before the call because the slot runs at once when the receiver lives
    // in this thread, and it may refill this very button.
    SetDown(!m_strTitle.isEmpty());
    // The SLOT macro puts a digit before the signature, while invokeMethod wants the bare name:
    // "1OnKey(qSoftButton*)" becomes "OnKey".
    const std::string method = m_strSlot.substr(1, m_strSlot.find('(') - 1);
    QMetaObject::invokeMethod(m_pReceiver, method.c_str(), Q_ARG(qSoftButton*, this));
}

void qSoftButton::mousePressEvent(QMouseEvent* /*event*/)
{
    Press();
}

void qSoftButton::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    SetDown(false);
}

void qSoftButton::paintEvent(QPaintEvent* /*event*/)
{
    // Recorded even when nothing is drawn. Otherwise a button that was painted empty and then got
    // its old title back would compare equal to its old look and stay blank.
    m_strPaintedLook = Look();
    if (m_strTitle.isEmpty())
        return;

    QPainter painter(this);
    sim::DrawPicture(painter, rect(), m_bDown ? m_strPressedPic : m_strNormalPic);
    sim::DrawIcon(painter, QRect(0, ICON_TOP, width(), ICON_HEIGHT), m_strIcon.toStdString());
    painter.setPen(sim::WHITE);
    painter.setFont(sim::Font(TITLE_POINTS));
    // Without an icon the title is centred in the whole button; with one it moves to the strip
    // from 48 to 80, below the icon.
    const QRect area = m_strIcon.isEmpty() ? rect() : QRect(0, TITLE_TOP, width(), TITLE_HEIGHT);
    sim::DrawFittedText(painter, area.adjusted(TITLE_PADDING, 0, -TITLE_PADDING, 0), Qt::AlignCenter, m_strTitle);
}

qSoftKeyBar::qSoftKeyBar(QWidget* parent) : QWidget(parent)
{
    for (qSoftButton*& button : m_buttons)
        button = new qSoftButton(this);
}

void qSoftKeyBar::SetSoftkeyType(BAR_TYPE type)
{
    if (std::exchange(m_eType, type) != type)
        update();
}

void qSoftKeyBar::SetBackground(const std::string& picture, const std::string& divider)
{
    if (picture == m_strBackground && divider == m_strDivider)
        return;
    m_strBackground = picture;
    m_strDivider = divider;
    update();
}

void qSoftKeyBar::SetAllBtn3StatePic(const std::string& normal, const std::string& pressed,
                                     const std::string& /*disabled*/)
{
    for (qSoftButton* button : m_buttons) {
        button->m_strNormalPic = normal;
        button->m_strPressedPic = pressed;
    }
}

void qSoftKeyBar::Clear()
{
    for (int position = 0; position < BUTTON_COUNT; ++position) {
        SetButton(position, {}, {}, nullptr, {});
        SetIconPath(position, {});
    }
}

void qSoftKeyBar::SetButton(int position, const std::string& action, const QString& title, QObject* receiver,
                            const std::string& slot)
{
    if (qSoftButton* button = GetButton(position)) {
        button->SetAction(QString::fromStdString(action));
        button->SetTitle(title);
        button->m_pReceiver = receiver;
        button->m_strSlot = slot;
    }
}

void qSoftKeyBar::SetIconPath(int position, const QString& path)
{
    qSoftButton* button = GetButton(position);
    if (button && std::exchange(button->m_strIcon, path) != path)
        button->RepaintIfChanged();
}

void qSoftKeyBar::SetButtonShow(int position)
{
    if (qSoftButton* button = GetButton(position))
        button->show();
}

void qSoftKeyBar::SetButtonHide(int position)
{
    if (qSoftButton* button = GetButton(position))
        button->hide();
}

void qSoftKeyBar::ResetBtnStatus()
{
    for (qSoftButton* button : m_buttons)
        button->SetDown(false);
}

qSoftButton* qSoftKeyBar::GetButton(int position) const
{
    // The nullptr for a position outside the bar is relied on: the setters then do nothing, and
    // eventFilter lets other keys pass.
    return position >= 0 && position < BUTTON_COUNT ? m_buttons[position] : nullptr;
}

bool qSoftKeyBar::eventFilter(QObject* /*target*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // F1 gives position 0 and F4 position 3. Escape has a code below F1, so it gives a negative
    // position, which GetButton refuses.
    qSoftButton* button = GetButton(static_cast<QKeyEvent*>(event)->key() - Qt::Key_F1);
    // isVisible is also false while the bar or its window is hidden, so the keys then go on to
    // their target.
    if (!button || !button->isVisible())
        return false;
    if (event->type() == QEvent::KeyPress)
        button->Press();
    else
        button->SetDown(false);
    return true;
}

void qSoftKeyBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    sim::DrawPicture(painter, rect(), m_strBackground);
    // Starts at 1 because a divider stands between two buttons: it is 2 wide and lies across the
    // left edge of its button. With BAR_IDLE no divider is drawn.
    for (int position = 1; position < BUTTON_COUNT && m_eType != BAR_IDLE; ++position)
        sim::DrawIcon(painter, QRect(m_buttons[position]->x() - 1, 0, 2, height()), m_strDivider);
}

void qSoftKeyBar::resizeEvent(QResizeEvent* /*event*/)
{
    // The division drops the remainder, so a few pixels can stay free at the right: four buttons
    // in a width of 1022 would get 255 each and leave 2.
    const int buttonWidth = width() / BUTTON_COUNT;
    for (int position = 0; position < BUTTON_COUNT; ++position)
        m_buttons[position]->setGeometry(position * buttonWidth, 0, buttonWidth, height());
}
