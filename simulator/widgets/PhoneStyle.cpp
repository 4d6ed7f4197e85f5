#include "simulator/widgets/PhoneStyle.h"

#include "simulator/widgets/Look.h"

#include <QCommonStyle>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

namespace sim {
namespace {

constexpr char PREEDIT[] = "preedit";
constexpr int FIELD_PADDING = 8;
constexpr int ARROW_WIDTH = 28;
constexpr int THUMB_WIDTH = 4;
constexpr int THUMB_MIN_LENGTH = 24;

void DrawField(QPainter& painter, const QStyleOption& option)
{
    if (!(option.state & QStyle::State_Enabled))
        DrawPanel(painter, option.rect, FIELD_DISABLED, SEPARATOR);
    else if (option.state & QStyle::State_HasFocus)
        DrawPanel(painter, option.rect, FIELD, ACCENT, SELECTED_OUTLINE_WIDTH);
    else
        DrawPanel(painter, option.rect, FIELD, OUTLINE);
}

void DrawChevron(QPainter& painter, const QPointF& centre)
{
    const QPointF points[] = {centre + QPointF(-5, -2), centre + QPointF(0, 3), centre + QPointF(5, -2)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MUTED_TEXT, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points, std::size(points));
    painter.restore();
}

QRect ScrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    const int track = bar.rect.height();
    const int span = bar.maximum - bar.minimum;
    const int length = std::max(THUMB_MIN_LENGTH, track * bar.pageStep / std::max(1, span + bar.pageStep));
    const int top = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, track - length);
    const int width = bar.rect.width();
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return bar.rect;
    case QStyle::SC_ScrollBarSlider:
        return {0, top, width, length};
    case QStyle::SC_ScrollBarSubPage:
        return {0, 0, width, top};
    case QStyle::SC_ScrollBarAddPage:
        return {0, top + length, width, track - top - length};
    default:
        return {};
    }
}

void DrawScrollBar(QPainter& painter, const QStyleOptionSlider& bar)
{
    const auto narrow = [](const QRect& rect) {
        return QRect(rect.right() - 2 * THUMB_WIDTH + 1, rect.top(), THUMB_WIDTH, rect.height());
    };
    DrawPanel(painter, narrow(bar.rect), SEPARATOR);
    DrawPanel(painter, narrow(ScrollBarPart(bar, QStyle::SC_ScrollBarSlider)), MUTED_TEXT);
}

} // namespace

PhoneStyle::PhoneStyle() : QProxyStyle(new QCommonStyle) {}

QString PhoneStyle::ShownText(const QLineEdit* edit)
{
    QString pending = edit->property(PREEDIT).toString();
    if (edit->echoMode() != QLineEdit::Normal)
        return QString(edit->text().size() + pending.size(), '*');
    return edit->text().insert(edit->cursorPosition(), pending);
}

void PhoneStyle::polish(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText);
    } else if (qobject_cast<QLineEdit*>(widget)) {
        widget->setContextMenuPolicy(Qt::NoContextMenu);
        widget->installEventFilter(this);
    }
}

void PhoneStyle::polish(QPalette& palette)
{
    palette = QPalette(PANEL, PANEL);
    palette.setColor(QPalette::Highlight, ACCENT);
    palette.setColor(QPalette::HighlightedText, WHITE);
    palette.setColor(QPalette::Disabled, QPalette::Text, MUTED_TEXT);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, MUTED_TEXT);
}

bool PhoneStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod)
        watched->setProperty(PREEDIT, static_cast<QInputMethodEvent*>(event)->preeditString());
    return false;
}

void PhoneStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                              bool /*enabled*/, const QString& text, QPalette::ColorRole role) const
{
    const QPen pen = painter->pen();
    if (role != QPalette::NoRole)
        painter->setPen(palette.color(role));
    DrawFittedText(*painter, rect, flags, text);
    painter->setPen(pen);
}

void PhoneStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    // A framed edit is drawn as the phone's field; a frameless one lets the row beneath show through.
    if (element == PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0)
            DrawField(*painter, *option);
    } else if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void PhoneStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element == CE_ComboBoxLabel && box) {
        drawItemText(painter, box->rect.adjusted(FIELD_PADDING + 2, 2, -ARROW_WIDTH, -2),
                     Qt::AlignLeft | Qt::AlignVCenter, box->palette, true, box->currentText, QPalette::Text);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void PhoneStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ComboBox) {
        DrawField(*painter, *option);
        DrawChevron(*painter, QPointF(option->rect.right() - ARROW_WIDTH / 2.0, option->rect.height() / 2.0));
    } else if (control == CC_ScrollBar && bar) {
        DrawScrollBar(*painter, *bar);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QRect PhoneStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_LineEditContents)
        return option->rect.adjusted(FIELD_PADDING, 2, -FIELD_PADDING, -2);
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect PhoneStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar)
        return ScrollBarPart(*bar, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

} // namespace sim
