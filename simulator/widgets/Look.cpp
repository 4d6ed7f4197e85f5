#include "simulator/widgets/Look.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <qdrawutil.h>

#include <cmath>

namespace {

constexpr int SMALLEST_LINE = 12; // points, for a text on one line
constexpr int SMALLEST_WRAPPED = 10;

// Makes the painter's font smaller until the text fits, or until it is too small to read.
bool ShrinkToFit(QPainter& painter, int smallest, const std::function<bool(const QFontMetrics&)>& fits)
{
    QFont font = painter.font();
    for (int size = font.pointSize(); size >= smallest; --size) {
        font.setPointSize(size);
        if (fits(QFontMetrics(font))) {
            painter.setFont(font);
            return true;
        }
    }
    return false;
}

void DrawLongText(QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    const int wrapped = alignment | Qt::TextWordWrap | Qt::TextDontClip;
    const auto fitsOnOneLine = [&](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(text) <= rect.width();
    };
    const auto fitsWrapped = [&](const QFontMetrics& metrics) {
        const QRect needed = metrics.boundingRect(rect, wrapped, text);
        return needed.width() <= rect.width() && needed.height() <= rect.height();
    };

    if (!(alignment & Qt::TextWordWrap) && ShrinkToFit(painter, SMALLEST_LINE, fitsOnOneLine)) {
        painter.drawText(rect, alignment, text);
    } else if (!(alignment & Qt::TextSingleLine) && ShrinkToFit(painter, SMALLEST_WRAPPED, fitsWrapped)) {
        painter.drawText(rect, wrapped, text);
    } else {
        QFont font = painter.font();
        font.setPointSize(SMALLEST_LINE);
        painter.setFont(font);
        const int lines = std::max(1, rect.height() / painter.fontMetrics().lineSpacing() - 1);
        const QString cut = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width() * lines);
        painter.drawText(rect, lines > 1 ? alignment | Qt::TextWrapAnywhere : alignment, cut);
    }
}

} // namespace

QFont sim::Font(int pointSize, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void sim::DrawFittedText(QPainter& painter, const QRect& rect, int alignment, const QString& markedText)
{
    if (markedText.isEmpty())
        return;
    const QString text = ParseLangText(markedText);
    if (painter.fontMetrics().horizontalAdvance(text) <= rect.width()) {
        painter.drawText(rect, alignment, text);
        return;
    }
    painter.save();
    DrawLongText(painter, rect, alignment, text);
    painter.restore();
}

void sim::DrawLargeText(QPainter& painter, const QRect& rect, int alignment, const QString& markedText)
{
    if (markedText.isEmpty() || rect.isEmpty())
        return;
    const QString key = QString("text %1x%2 %3 %4 %5 %6")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(alignment)
                            .arg(painter.pen().color().rgba())
                            .arg(painter.font().key(), ParseLangText(markedText));
    QPixmap text;
    if (!QPixmapCache::find(key, &text)) {
        text = QPixmap(rect.size());
        text.fill(Qt::transparent);
        QPainter drawing(&text);
        drawing.setPen(painter.pen());
        drawing.setFont(painter.font());
        DrawFittedText(drawing, QRect(QPoint(), rect.size()), alignment, markedText);
        drawing.end();
        QPixmapCache::insert(key, text);
    }
    painter.drawPixmap(rect.topLeft(), text);
}

void sim::DrawFocusRing(QPainter& painter, const QRect& rect)
{
    DrawPanel(painter, rect, Qt::transparent, ACCENT, FOCUS_RING_WIDTH);
}

// Smooth rounded corners are slow to draw, and every row, field and switch has them. So a small panel is drawn once
// for each look, and stretched between its corners to any size.
void sim::DrawPanel(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline, int width)
{
    if (rect.isEmpty())
        return;
    const int lineWidth = outline.isValid() ? width : 0;
    const int margin = static_cast<int>(std::ceil(CORNER_RADIUS)) + lineWidth + 1;
    const QSize size(std::min(rect.width(), 2 * margin + 1), std::min(rect.height(), 2 * margin + 1));
    const QString key = QString("panel %1x%2 %3 %4 %5")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(fill.rgba())
                            .arg(outline.isValid() ? outline.rgba() : 0)
                            .arg(lineWidth);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap(size);
        panel.fill(Qt::transparent);
        QPainter drawing(&panel);
        const qreal inset = lineWidth / 2.0;
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setPen(outline.isValid() ? QPen(outline, width) : Qt::NoPen);
        drawing.setBrush(fill);
        drawing.drawRoundedRect(QRectF(QPointF(), size).adjusted(inset, inset, -inset, -inset), CORNER_RADIUS,
                                CORNER_RADIUS);
        drawing.end();
        QPixmapCache::insert(key, panel);
    }
    if (size == rect.size()) {
        painter.drawPixmap(rect.topLeft(), panel);
        return;
    }
    const int horizontal = std::min(margin, size.width() / 2);
    const int vertical = std::min(margin, size.height() / 2);
    qDrawBorderPixmap(&painter, rect, QMargins(horizontal, vertical, horizontal, vertical), panel);
}

void sim::DrawPicture(QPainter& painter, const QRect& rect, const std::string& path)
{
    if (!path.empty())
        painter.drawPixmap(rect, GetThemeManager()->GetImage(path.c_str()));
}

void sim::DrawIcon(QPainter& painter, const QRect& rect, const std::string& path)
{
    if (path.empty())
        return;
    const QPixmap& icon = GetThemeManager()->GetImage(path.c_str());
    painter.drawPixmap(rect.x() + (rect.width() - icon.width()) / 2, rect.y() + (rect.height() - icon.height()) / 2,
                       icon);
}
