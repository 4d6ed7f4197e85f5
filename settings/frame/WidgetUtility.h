// Small operations on widgets: screen coordinates, a theme picture as background, the font. All accept a null widget.
#pragma once

#include <QRect>

class QWidget;

class qWidgetUtility
{
public:
    // A rectangle whose corners cross comes back as the null rectangle.
    static QRect qMapRectFromGlobal(QWidget* widget, QRect rect);
    static QRect qMapRectToGlobal(QWidget* widget, QRect rect);

    // The picture is stretched to the widget's present size with scale, and tiled without.
    static void SetBackGround(QWidget* widget, const char* themePath, bool scale);

    // A negative size keeps the present one. A weight of 0 or more overrides bold.
    static void setFontStyle(QWidget* widget, int pointSize, int weight, bool bold);
};
