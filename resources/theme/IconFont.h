// The outlines of an icon font, found by the names that its style sheet gives them.
#pragma once

#include <QHash>
#include <QPainterPath>
#include <QRawFont>

class IconFont
{
public:
    IconFont(const QString& fontFile, const QString& styleSheetFile);

    // The icon fitted to the square; empty for an unknown name.
    QPainterPath Outline(const QString& name, const QRectF& square) const;

private:
    QRawFont m_font;
    QHash<QString, uint> m_codePoints;
};
