/*
 * Implements small input widgets: a switch with two positions, a label that scrolls text too wide
 * for it, a push button made of pictures, a button area inside a host widget, and a timer that
 * hands data to a slot. The widgets work out their look while painting, so a change of state
 * mostly needs just an update. CButtonWrapper is no widget: it keeps the pressed state and asks
 * its host to repaint, and relies on being given the mouse events and a painter.
 */
#include "platform/Widgets.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/FrameList.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/Look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

namespace {

constexpr int TITLE_POINTS = 20;
constexpr int LABEL_POINTS = 16;
constexpr int BUTTON_POINTS = 18;
constexpr int SCROLL_TICK_MS = 40;
constexpr int SCROLL_PAUSE_TICKS = 30;

// One position of a switch.
class SwitchPosition : public QRadioButton
{
public:
    SwitchPosition(const char* text, const QColor& checkedColor, int x, QWidget* parent)
        : QRadioButton(TranslateText(text), parent), m_checkedColor(checkedColor)
    {
        setFocusPolicy(Qt::NoFocus);
        setGeometry(x, 0, sim::EDITOR_SIZE.width() / 2, CListItem::HEIGHT);
    }

protected:
    // The whole half of the switch takes a click, not only the parts that a radio button's style
    // would accept.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        const int inset = (height() - sim::EDITOR_SIZE.height()) / 2;
        // Each position paints the full track moved by its own x, and the widget's edges cut off
        // the rest. The two halves therefore look like one panel.
        const QRect track(-x(), inset, sim::EDITOR_SIZE.width(), sim::EDITOR_SIZE.height());
        const QRect knob = rect().adjusted(3, inset + 3, -3, -inset - 3);
        QPainter painter(this);
        sim::DrawPanel(painter, track, isEnabled() ? sim::FIELD : sim::FIELD_DISABLED, sim::OUTLINE);
        if (isChecked())
            sim::DrawPanel(painter, knob, isEnabled() ? m_checkedColor : sim::OUTLINE);
        painter.setPen(isChecked() ? sim::WHITE : sim::MUTED_TEXT);
        sim::DrawFittedText(painter, knob.adjusted(2, 0, -2, 0), Qt::AlignCenter, text());
    }

private:
    QColor m_checkedColor;
};

} // namespace

void SetWgtFontColor(QWidget* widget, FONT_TYPE type, Qt::GlobalColor color)
{
    if (!widget)
        return;
    const bool title = type == FONT_TITLE;
    const QColor ownColor = title ? Qt::white : Qt::black;
    QPalette palette = widget->palette();
    // Qt::color0 selects the type's own colour: white for a title, black for other text.
    palette.setColor(QPalette::WindowText, color == Qt::color0 ? ownColor : QColor(color));
    widget->setPalette(palette);
    widget->setFont(sim::Font(title ? TITLE_POINTS : LABEL_POINTS, title));
}

qCheckBox::qCheckBox(QWidget* parent)
    : QWidget(parent), m_pOn(new SwitchPosition("On", sim::ACCENT, 0, this)),
      m_pOff(new SwitchPosition("Off", sim::MUTED_TEXT, sim::EDITOR_SIZE.width() / 2, this))
{
    setFocusPolicy(Qt::StrongFocus);
    resize(sim::EDITOR_SIZE.width(), CListItem::HEIGHT);
    // Radio buttons with the same parent exclude each other, so checking one position unchecks the
    // other. With Off checked from the start, one of them is checked at all times and GetData
    // needs to ask only m_pOn.
    m_pOff->setChecked(true);
}

void qCheckBox::SetData(bool on)
{
    (on ? m_pOn : m_pOff)->setChecked(true);
}

bool qCheckBox::GetData() const
{
    return m_pOn->isChecked();
}

void qCheckBox::SetContent(const QString& on, const QString& off)
{
    m_pOn->setText(TranslateText(on));
    m_pOff->setText(TranslateText(off));
}

qScrollTextLabel::qScrollTextLabel(QWidget* parent) : QLabel(parent) {}

void qScrollTextLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QString shown = ParseLangText(text());
    // Measured on the parsed text, because that is what is drawn; the raw text can have another
    // width.
    const int excess = std::max(0, fontMetrics().horizontalAdvance(shown) - width());
    // The timer is started and stopped while painting, so it follows a change of text or width,
    // and a label whose text fits has none running. An id of 0 means that there is no timer.
    if (excess > 0 && m_iTimer == 0)
        m_iTimer = startTimer(SCROLL_TICK_MS);
    else if (excess == 0 && m_iTimer != 0)
        killTimer(std::exchange(m_iTimer, 0));

    // It rests at the start, moves to the end, and rests there.
    const int offset = std::clamp(m_iTicks % (excess + 2 * SCROLL_PAUSE_TICKS) - SCROLL_PAUSE_TICKS, 0, excess);
    // With an excess of 100 and a pause of 30 ticks a cycle has 160 ticks: the offset is 0 up to
    // tick 30, 50 at tick 80, 100 from tick 130 to 159, and then 0 again.
    QPainter(this).drawText(rect().adjusted(-offset, 0, 0, 0), static_cast<int>(alignment()), shown);
}

void qScrollTextLabel::timerEvent(QTimerEvent* /*event*/)
{
    ++m_iTicks;
    update();
}

qUIPushButton::qUIPushButton(QWidget* parent) : QAbstractButton(parent)
{
    // Tab can reach the button, while a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setFont(sim::Font(BUTTON_POINTS));
}

void qUIPushButton::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void qUIPushButton::PaintPicture(QPainter& painter) const
{
    // Disabled goes before pressed, and pressed before normal.
    const std::string& state = !isEnabled() ? m_strDisabledPic : isDown() ? m_strPressedPic : m_strNormalPic;
    sim::DrawPicture(painter, rect(), state);
    if (isDown())
        sim::DrawPicture(painter, rect(), m_strPressedBackground);
    // Drawn last so that no picture covers the ring.
    if (hasFocus())
        sim::DrawFocusRing(painter, rect());
}

void qUIPushButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    PaintPicture(painter);
    painter.setPen(m_textColor);
    sim::DrawFittedText(painter, rect().adjusted(sim::CORNER_RADIUS, 0, -sim::CORNER_RADIUS, 0), Qt::AlignCenter,
                        text());
}

void CButtonWrapper::PaintButton(QPainter& painter, const char* normal, const char* pressed, const char* disabled,
                                 const QRect& target) const
{
    const char* state = !m_pHost->isEnabled() ? disabled : m_bDown ? pressed : normal;
    // An empty target means the button's own rectangle, and a null pressed or disabled picture
    // falls back to the normal one.
    sim::DrawPicture(painter, target.isEmpty() ? m_rect : target, state ? state : normal);
}

bool CButtonWrapper::ProcessMousePress(const QMouseEvent* event)
{
    // A press outside clears the down state as well, so the host is repainted whether the press
    // hit or not.
    m_bDown = m_rect.contains(event->pos());
    m_pHost->update();
    return m_bDown;
}

bool CButtonWrapper::ProcessMouseRelease(const QMouseEvent* event)
{
    // A click needs the press and the release inside the rectangle. A press that began outside and
    // was dragged in gives false, because m_bDown was not set by it.
    const bool clicked = m_bDown && m_rect.contains(event->pos());
    if (clicked)
        ResetDown();
    return clicked;
}

void CButtonWrapper::ResetDown()
{
    m_bDown = false;
    m_pHost->update();
}

void QDataTimer::singleShot(int ms, QObject* receiver, const char* slot, const QVariant& data)
{
    // slot is the text made by the SLOT macro, so its leading digit and its parameter list are cut
    // off: "1OnTimer(QVariant)" becomes "OnTimer". That slot has to take a QVariant.
    const QByteArray signature(slot + 1);
    // With the receiver as context, Qt drops the call if the receiver is destroyed first; without
    // it the captured pointer could dangle.
    QTimer::singleShot(ms, receiver, [receiver, method = signature.left(signature.indexOf('(')), data] {
        // The context covers only destruction. A receiver that still exists but has been taken
        // away is skipped here.
        if (!sim::IsTakenAway(receiver))
            QMetaObject::invokeMethod(receiver, method.constData(), Q_ARG(QVariant, data));
    });
}
