/*
 * Turns the text columns of one table row into an image. The row is first parsed into a plain
 * description, and only a row that parses completely gets drawn: the plate first, then the icon
 * over it. The parsers report bad input by throwing through one helper, so the drawing code can
 * rely on valid colours and numbers.
 */
#include "Picture.h"

#include <QPainter>

#include <stdexcept>

namespace {

// Eight digits put the alpha first: slab is 0xB8, or 184 of 255, opaque.
const QHash<QString, QString> PALETTE = {
    {"accent", "#1E7BC4"}, {"tint", "#D6E8F7"},    {"panel", "#F7F9FB"},  {"ink", "#24384D"},   {"night", "#16222F"},
    {"muted", "#8595A6"},  {"outline", "#C5D0DB"}, {"slab", "#B80B121A"}, {"rim", "#24FFFFFF"}, {"glow", "#B01E7BC4"},
};

enum Column { ICON, SIZE, COLOUR, FIRST_OPTION };

struct Picture
{
    QString icon;
    QSize size;
    QColor colour;
    int glyphSize = 0;
    QColor fillTop = Qt::transparent;
    QColor fillBottom = Qt::transparent;
    QColor border;
    int radius = 0;
    QMargins inset;
};

void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QColor ParseColour(const QString& text)
{
    // A name missing from the palette is read as a colour itself, so a row may also give
    // "#24384D".
    const QColor colour(PALETTE.value(text, text));
    Require(colour.isValid(), "unknown colour " + text);
    return colour;
}

int ParseNumber(const QString& text)
{
    bool isNumber = false;
    // Reading an unsigned short limits numbers to 0 to 65535 and refuses a minus sign.
    const int number = text.toUShort(&isNumber);
    Require(isNumber, "not a number: " + text);
    return number;
}

void ParseOption(const QString& option, Picture& picture)
{
    const QString name = option.section('=', 0, 0);
    const QStringList values = option.section('=', 1).split(',');
    // A missing value reads as empty text, which is not a number, so "inset=4" fails instead of
    // leaving three sides at 0.
    const auto number = [&](int index) { return ParseNumber(values.value(index)); };

    if (name == "fill") {
        // One colour is both first and last, which makes a plain fill; "fill=panel,tint" shades
        // from top to bottom.
        picture.fillTop = ParseColour(values.first());
        picture.fillBottom = ParseColour(values.last());
    } else if (name == "border") {
        picture.border = ParseColour(values.first());
    } else if (name == "glyph") {
        picture.glyphSize = number(0);
    } else if (name == "radius") {
        picture.radius = number(0);
    } else {
        Require(name == "inset", "unknown option " + name);
        picture.inset = QMargins(number(0), number(1), number(2), number(3));
    }
}

Picture ParseRow(const QStringList& columns)
{
    Require(columns.size() >= FIRST_OPTION, "a row needs a path, an icon, a size and a colour");

    Picture picture;
    const QStringList sides = columns[SIZE].split('x');
    // "48x32" is 48 by 32, and "24" alone is 24 by 24.
    picture.size = QSize(ParseNumber(sides.first()), ParseNumber(sides.last()));
    // The default glyph size must be set before the options, since "glyph" overrides it.
    picture.glyphSize = qMin(picture.size.width(), picture.size.height());
    // With "-" there is no icon, and the colour column is not even read.
    if (columns[ICON] != "-") {
        picture.icon = columns[ICON];
        picture.colour = ParseColour(columns[COLOUR]);
    }
    for (const QString& option : columns.mid(FIRST_OPTION))
        ParseOption(option, picture);
    return picture;
}

void DrawPlate(QPainter& painter, const Picture& picture, const QRectF& area)
{
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setStops({{0, picture.fillTop}, {1, picture.fillBottom}});
    QPainterPath plate;
    plate.addRoundedRect(area, picture.radius, picture.radius);
    painter.fillPath(plate, shade);

    if (picture.border.isValid()) {
        painter.setPen(picture.border);
        // Half a pixel inwards, the one-pixel line covers whole pixels and is not smeared over
        // two.
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), picture.radius, picture.radius);
    }
}

} // namespace

QImage DrawPicture(const QStringList& columns, const IconFont& icons)
{
    const Picture picture = ParseRow(columns);
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = image.rect() - picture.inset;
    DrawPlate(painter, picture, area);

    if (!picture.icon.isEmpty()) {
        QRectF square(0, 0, picture.glyphSize, picture.glyphSize);
        square.moveCenter(area.center());
        const QPainterPath outline = icons.Outline(picture.icon, square);
        Require(!outline.isEmpty(), "unknown icon " + picture.icon);
        painter.fillPath(outline, picture.colour);
    }
    // The painter must let go of the image before it is returned.
    painter.end();
    return image;
}
