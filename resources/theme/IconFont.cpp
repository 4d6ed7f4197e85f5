/*
 * Reads the style sheet once into a table of code points, which then leads from an icon's name to
 * its glyph and outline.
 */
#include "IconFont.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>

namespace {

// The font is loaded at 512 pixels to the em, and its baseline is taken to lie 448 of them below
// the square's top.
constexpr qreal EM = 512;
constexpr qreal ASCENT = 448;

} // namespace

IconFont::IconFont(const QString& fontFile, const QString& styleSheetFile)
    : m_font(fontFile, EM, QFont::PreferNoHinting)
{
    QFile styleSheet(styleSheetFile);
    // If either file fails, the table stays empty and no name is known.
    if (!m_font.isValid() || !styleSheet.open(QIODevice::ReadOnly))
        return;

    const QRegularExpression rule(R"(\.mdi-([\w-]+)::?before\s*\{\s*content:\s*"\\(\w+))");
    for (auto rules = rule.globalMatch(styleSheet.readAll()); rules.hasNext();) {
        const QRegularExpressionMatch match = rules.next();
        m_codePoints.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
    }
}

QPainterPath IconFont::Outline(const QString& name, const QRectF& square) const
{
    const uint codePoint = m_codePoints.value(name);
    if (codePoint == 0)
        return {};

    const quint32 glyph = m_font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1)).value(0);
    const qreal scale = square.width() / EM;
    // A square 32 wide gives a scale of 1/16 and a baseline 28 below its top.
    const QTransform place(scale, 0, 0, scale, square.x(), square.y() + ASCENT * scale);
    return place.map(m_font.pathForGlyph(glyph));
}
