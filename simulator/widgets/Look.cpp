#include "simulator/widgets/Look.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "UICommon/UIKernel/TextFitting.h"

#include <QApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QTextLayout>
#include <qdrawutil.h>

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace {

constexpr int READABLE_PIXELS = 13;         // no text is drawn smaller
constexpr int SHRINK_SHARE = 16;            // a text that is too long may be drawn a sixteenth smaller, and no more
constexpr int MEASURED_TEXTS = 1024;        // fitted texts kept; then they are fitted anew
constexpr int STRETCHED_PIXELS = 64 * 1024; // a stretched picture kept is at most this large
constexpr int STRETCHED_PIXELS_KEPT = 256 * 1024; // and all of them together
constexpr int PANEL_LOOKS = 256;                  // panels kept

// Whether what the painter draws lands on whole pixels, unblended and unfiltered, so that a picture drawn into a
// pixmap first, and that pixmap drawn, gives the very pixels that drawing the picture directly would give.
bool DrawsPlainly(const QPainter& painter)
{
    return painter.transform().type() <= QTransform::TxTranslate && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           !painter.testRenderHint(QPainter::SmoothPixmapTransform);
}

// A text to be drawn in a rectangle of a size, in a font on a device of a resolution.
struct TextKey
{
    QFont font;
    int dpi;
    QSize size;
    int alignment;
    QString text;

    bool operator==(const TextKey& other) const
    {
        return dpi == other.dpi && size == other.size && alignment == other.alignment && text == other.text &&
               font == other.font;
    }
};

uint qHash(const TextKey& key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ ::qHash(key.font, seed) ^ ::qHash(key.size.width(), seed) ^
           ::qHash(key.size.height() << 16 | key.alignment, seed) ^ static_cast<uint>(key.dpi);
}

// How a text is drawn to fit: in which font, with which flags, what of it, and how many pixels high its letters are.
struct Fit
{
    QFont font;
    int flags;
    QString text;
    int pixels;
};

int PixelSize(const QFont& font, const QPaintDevice* device)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const int dpi = device ? device->logicalDpiY() : QFontMetrics(font).fontDpi();
    return qRound(font.pointSizeF() * dpi / 72.0);
}

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// Whether the text, drawn with the flags, stays inside the rectangle. One line may be taller than its place, as a
// label's is; Qt centres it.
bool Fits(const QFontMetrics& metrics, const QRect& rect, int flags, const QString& text)
{
    const QRect needed = metrics.boundingRect(rect, flags, text);
    return needed.width() <= rect.width() &&
           (needed.height() <= rect.height() || needed.height() <= metrics.lineSpacing());
}

// The text on as many lines as the rectangle has room for, broken between words where it can, and its last line
// ended with an ellipsis where the text goes on.
QString CutToLines(const QString& text, const QFont& font, const QPaintDevice* device, const QRect& rect)
{
    const QFontMetrics metrics(font, const_cast<QPaintDevice*>(device));
    const int lines = std::max(1, 1 + (rect.height() - metrics.height()) / metrics.lineSpacing());
    QString flowing = text;
    flowing.replace('\n', QChar::LineSeparator);
    QTextLayout layout(flowing, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList shown;
    int rest = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && shown.size() < lines - 1; line = layout.createLine()) {
        line.setLineWidth(rect.width());
        shown << flowing.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    const QString last = flowing.mid(rest).replace(QChar::LineSeparator, ' ').trimmed();
    if (!last.isEmpty() || shown.isEmpty())
        shown << ElideAtCut(last, metrics, rect.width());
    return shown.join('\n');
}

// A text that is too long is drawn a step smaller, then wrapped where its place has room for more lines, and only then
// cut. The step is the same for every text of a size, so that the rows of a list stay even; no text is drawn below a
// readable size, whatever its font.
Fit FitText(const QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    const QPaintDevice* device = painter.device();
    const QFont& given = painter.font();
    const int pixels = PixelSize(given, device);
    if (pixels >= READABLE_PIXELS && Fits(painter.fontMetrics(), rect, alignment, text))
        return {given, alignment, text, pixels};

    const int full = std::max(pixels, READABLE_PIXELS);
    const int smaller = std::max(READABLE_PIXELS, full - std::max(1, full / SHRINK_SHARE));
    const auto fitsIn = [&](int size, int flags) {
        const QFont font = WithPixelSize(given, size);
        return Fits(QFontMetrics(font, const_cast<QPaintDevice*>(device)), rect, flags, text);
    };
    const int wrapped = alignment | Qt::TextWordWrap;
    const bool mayWrap = !(alignment & Qt::TextSingleLine);
    if (!(alignment & Qt::TextWordWrap)) {
        for (const int size : {full, smaller}) {
            if (fitsIn(size, alignment))
                return {WithPixelSize(given, size), alignment, text, size};
        }
    }
    for (const int size : {full, smaller}) {
        if (mayWrap && fitsIn(size, wrapped))
            return {WithPixelSize(given, size), wrapped, text, size};
    }
    const QFont font = WithPixelSize(given, smaller);
    if (!mayWrap) {
        const QFontMetrics metrics(font, const_cast<QPaintDevice*>(device));
        return {font, alignment, ElideAtCut(text, metrics, rect.width()), smaller};
    }
    return {font, alignment & ~Qt::TextWordWrap, CutToLines(text, font, device, rect), smaller};
}

// The smallest text drawn since the record was cleared.
sim::DrawnText g_smallestDrawn;

// The same few texts are drawn at each paint, and measuring one shapes it anew each time; so the fits are kept.
const Fit& FittedText(const QPainter& painter, const QRect& rect, int alignment, const QString& text)
{
    static QHash<TextKey, Fit> fits;
    const TextKey key{painter.font(), painter.device() ? painter.device()->logicalDpiY() : 0, rect.size(), alignment,
                      text};
    const auto found = fits.constFind(key);
    if (found != fits.constEnd())
        return *found;
    if (fits.size() >= MEASURED_TEXTS)
        fits.clear();
    return *fits.insert(key, FitText(painter, QRect(QPoint(), rect.size()), alignment, text));
}

// The look of a rounded panel, at the small size it is drawn at.
struct PanelLook
{
    QSize size;
    QRgb fill;
    QRgb outline;
    int lineWidth;

    bool operator==(const PanelLook& other) const
    {
        return size == other.size && fill == other.fill && outline == other.outline && lineWidth == other.lineWidth;
    }
};

// A run of rows or columns of one colour in an edge of a panel, from its outside in.
struct Stripe
{
    int from;
    int count;
    QColor color;
};

// The stripes of the pixels from `start`, `step` apart, `count` of them; none if one of them is not opaque.
std::vector<Stripe> Stripes(const QImage& image, QPoint start, QPoint step, int count)
{
    std::vector<Stripe> stripes;
    for (int index = 0; index < count; ++index) {
        const QRgb pixel = image.pixel(start + index * step);
        if (qAlpha(pixel) != 255)
            return {};
        if (stripes.empty() || stripes.back().color.rgba() != pixel)
            stripes.push_back({index, 0, QColor::fromRgba(pixel)});
        ++stripes.back().count;
    }
    return stripes;
}

class Panel
{
public:
    explicit Panel(const PanelLook& look) : picture(look.size)
    {
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        const qreal inset = look.lineWidth / 2.0;
        drawing.setRenderHint(QPainter::Antialiasing);
        drawing.setPen(look.lineWidth > 0 ? QPen(QColor::fromRgba(look.outline), look.lineWidth) : QPen(Qt::NoPen));
        drawing.setBrush(QColor::fromRgba(look.fill));
        drawing.drawRoundedRect(QRectF(QPointF(), look.size).adjusted(inset, inset, -inset, -inset), sim::CORNER_RADIUS,
                                sim::CORNER_RADIUS);
        drawing.end();

        // The middle row and column cross the edges where the panel is stretched.
        const QImage image = picture.toImage();
        const int middleX = look.size.width() / 2;
        const int middleY = look.size.height() / 2;
        m_top = Stripes(image, {middleX, 0}, {0, 1}, middleY);
        m_bottom = Stripes(image, {middleX, look.size.height() - 1}, {0, -1}, middleY);
        m_left = Stripes(image, {0, middleY}, {1, 0}, middleX);
        m_right = Stripes(image, {look.size.width() - 1, middleY}, {-1, 0}, middleX);
        const QRgb centre = image.pixel(middleX, middleY);
        m_centre = QColor::fromRgba(centre);
        solid = qAlpha(centre) == 255 && !m_top.empty() && !m_bottom.empty() && !m_left.empty() && !m_right.empty();
    }

    // Draws the panel over the rectangle, at least one pixel larger than the picture each way, with its corners
    // `margin` wide.
    void Draw(QPainter& painter, const QRect& rect, int margin) const
    {
        const int right = picture.width() - margin;
        const int bottom = picture.height() - margin;
        painter.drawPixmap(rect.topLeft(), picture, QRect(0, 0, margin, margin));
        painter.drawPixmap(QPoint(rect.right() + 1 - margin, rect.top()), picture, QRect(right, 0, margin, margin));
        painter.drawPixmap(QPoint(rect.left(), rect.bottom() + 1 - margin), picture, QRect(0, bottom, margin, margin));
        painter.drawPixmap(QPoint(rect.right() + 1 - margin, rect.bottom() + 1 - margin), picture,
                           QRect(right, bottom, margin, margin));

        const int innerWidth = rect.width() - 2 * margin;
        const int innerHeight = rect.height() - 2 * margin;
        for (const Stripe& stripe : m_top)
            painter.fillRect(rect.left() + margin, rect.top() + stripe.from, innerWidth, stripe.count, stripe.color);
        for (const Stripe& stripe : m_bottom)
            painter.fillRect(rect.left() + margin, rect.bottom() + 1 - stripe.from - stripe.count, innerWidth,
                             stripe.count, stripe.color);
        for (const Stripe& stripe : m_left)
            painter.fillRect(rect.left() + stripe.from, rect.top() + margin, stripe.count, innerHeight, stripe.color);
        for (const Stripe& stripe : m_right)
            painter.fillRect(rect.right() + 1 - stripe.from - stripe.count, rect.top() + margin, stripe.count,
                             innerHeight, stripe.color);
        painter.fillRect(rect.left() + margin, rect.top() + margin, innerWidth, innerHeight, m_centre);
    }

    QPixmap picture;
    bool solid = false;

private:
    std::vector<Stripe> m_top;
    std::vector<Stripe> m_bottom;
    std::vector<Stripe> m_left;
    std::vector<Stripe> m_right;
    QColor m_centre;
};

// The panels drawn so far: the shell has a few looks only.
const Panel& FindPanel(const PanelLook& look)
{
    static std::deque<std::pair<PanelLook, Panel>> panels;
    for (const auto& [known, panel] : panels) {
        if (known == look)
            return panel;
    }
    if (panels.size() >= PANEL_LOOKS)
        panels.clear();
    return panels.emplace_back(look, Panel(look)).second;
}

// A theme picture stretched to a size, as drawing it over a rectangle of that size would. The pictures stretched at
// each paint are the same few, such as the selected row's, and stretching one is slow.
const QPixmap& Stretched(const QPixmap& picture, const QSize& size)
{
    struct Entry
    {
        qint64 picture;
        QSize size;
        QPixmap stretched;
    };
    static std::deque<Entry> entries;
    static int pixelsKept = 0;
    for (const Entry& entry : entries) {
        if (entry.picture == picture.cacheKey() && entry.size == size)
            return entry.stretched;
    }
    pixelsKept += size.width() * size.height();
    if (pixelsKept > STRETCHED_PIXELS_KEPT) {
        entries.clear();
        pixelsKept = size.width() * size.height();
    }
    QPixmap stretched(size);
    stretched.fill(Qt::transparent);
    QPainter drawing(&stretched);
    drawing.drawPixmap(QRect(QPoint(), size), picture);
    drawing.end();
    return entries.emplace_back(Entry{picture.cacheKey(), size, stretched}).stretched;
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
    const Fit& fit = FittedText(painter, rect, alignment, ParseLangText(markedText));
    if (g_smallestDrawn.pixels == 0 || fit.pixels < g_smallestDrawn.pixels)
        g_smallestDrawn = {fit.pixels, fit.text};
    if (fit.font == painter.font()) {
        painter.drawText(rect, fit.flags, fit.text);
        return;
    }
    painter.save();
    painter.setFont(fit.font);
    painter.drawText(rect, fit.flags, fit.text);
    painter.restore();
}

sim::DrawnText sim::TakeSmallestTextDrawn()
{
    return std::exchange(g_smallestDrawn, DrawnText());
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
// for each look, and its corners are drawn from it at any size. Between them, its edges and its inside are of one
// colour along their length, and are filled; a panel whose edges blend with what is under it is stretched instead.
void sim::DrawPanel(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline, int width)
{
    if (rect.isEmpty())
        return;
    const int lineWidth = outline.isValid() ? width : 0;
    const int margin = static_cast<int>(std::ceil(CORNER_RADIUS)) + lineWidth + 1;
    const QSize size(std::min(rect.width(), 2 * margin + 1), std::min(rect.height(), 2 * margin + 1));
    const Panel& panel = FindPanel({size, fill.rgba(), outline.isValid() ? outline.rgba() : 0, lineWidth});
    if (size == rect.size()) {
        painter.drawPixmap(rect.topLeft(), panel.picture);
        return;
    }
    if (panel.solid && size == QSize(2 * margin + 1, 2 * margin + 1) && DrawsPlainly(painter)) {
        panel.Draw(painter, rect, margin);
        return;
    }
    const int horizontal = std::min(margin, size.width() / 2);
    const int vertical = std::min(margin, size.height() / 2);
    qDrawBorderPixmap(&painter, rect, QMargins(horizontal, vertical, horizontal, vertical), panel.picture);
}

void sim::DrawPicture(QPainter& painter, const QRect& rect, const std::string& path)
{
    if (path.empty())
        return;
    const QPixmap& picture = GetThemeManager()->GetImage(path.c_str());
    if (picture.isNull() || picture.size() == rect.size() || rect.width() * rect.height() > STRETCHED_PIXELS ||
        !DrawsPlainly(painter))
        painter.drawPixmap(rect, picture);
    else
        painter.drawPixmap(rect.topLeft(), Stretched(picture, rect.size()));
}

void sim::DrawIcon(QPainter& painter, const QRect& rect, const std::string& path)
{
    if (path.empty())
        return;
    const QPixmap& icon = GetThemeManager()->GetImage(path.c_str());
    painter.drawPixmap(rect.x() + (rect.width() - icon.width()) / 2, rect.y() + (rect.height() - icon.height()) / 2,
                       icon);
}
