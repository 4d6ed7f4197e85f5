#include "settings/frame/WidgetUtility.h"

#include "UICommon/ImageManager/ImageManager.h"

#include <QWidget>

namespace {

QRect MapCorners(const QWidget* widget, QRect rect, QPoint (QWidget::*map)(const QPoint&) const)
{
    if (widget)
        rect = QRect((widget->*map)(rect.topLeft()), (widget->*map)(rect.bottomRight()));
    return rect.isValid() ? rect : QRect();
}

} // namespace

QRect qWidgetUtility::qMapRectFromGlobal(QWidget* widget, QRect rect)
{
    return MapCorners(widget, rect, &QWidget::mapFromGlobal);
}

QRect qWidgetUtility::qMapRectToGlobal(QWidget* widget, QRect rect)
{
    return MapCorners(widget, rect, &QWidget::mapToGlobal);
}

void qWidgetUtility::SetBackGround(QWidget* widget, const char* themePath, bool scale)
{
    if (!widget)
        return;

    QPixmap picture = GetThemeManager()->GetImage(themePath);
    if (scale && !picture.isNull())
        picture = picture.scaled(widget->size());

    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, picture);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void qWidgetUtility::setFontStyle(QWidget* widget, int pointSize, int weight, bool bold)
{
    if (!widget)
        return;

    QFont font = widget->font();
    if (pointSize >= 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    if (weight >= 0)
        font.setWeight(weight);
    widget->setFont(font);
}
