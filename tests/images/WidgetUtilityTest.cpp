/*
 * Checks the widget helpers on real widgets: mapping rectangles to and from the screen, choosing a
 * font's weight and size, and painting a theme picture as the background.
 */
#include "settings/frame/WidgetUtility.h"

#include "UICommon/ImageManager/ImageManager.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(WidgetUtility, MapsRectanglesAndRefusesCrossedOnes)
{
    QWidget widget(nullptr, Qt::FramelessWindowHint);
    widget.setGeometry(100, 50, 200, 200);

    EXPECT_EQ(qWidgetUtility::qMapRectFromGlobal(&widget, {100, 50, 100, 100}), QRect(0, 0, 100, 100));
    EXPECT_EQ(qWidgetUtility::qMapRectToGlobal(&widget, {0, 0, 1, 1}), QRect(100, 50, 1, 1));
    EXPECT_EQ(qWidgetUtility::qMapRectToGlobal(nullptr, {1, 2, 3, 4}), QRect(1, 2, 3, 4));
    // The right edge, 8, lies left of the left edge, 9, so the result is a null rectangle and not
    // one moved by (100, 50).
    EXPECT_EQ(qWidgetUtility::qMapRectToGlobal(&widget, {QPoint(9, 0), QPoint(8, 5)}), QRect());
}

TEST(WidgetUtility, AGivenWeightOverridesBold)
{
    QWidget widget;
    qWidgetUtility::setFontStyle(&widget, 16, QFont::Normal, true);
    EXPECT_EQ(widget.font().weight(), QFont::Normal);

    // A weight of -1 leaves the choice to the bold flag, and a size of -1 keeps the 16 set before.
    qWidgetUtility::setFontStyle(&widget, -1, -1, true);
    EXPECT_EQ(widget.font().weight(), QFont::Bold);
    EXPECT_EQ(widget.font().pointSize(), 16);
}

TEST(WidgetUtility, TakesTheBackgroundFromTheTheme)
{
    // The result is ignored because reloading the theme already in use returns false.
    GetThemeManager()->ReloadTheme(THEME_FOLDER);
    QWidget widget;
    widget.resize(30, 20);
    const auto brushSize = [&widget](const char* picture, bool scale) {
        qWidgetUtility::SetBackGround(&widget, ThemePath(picture).c_str(), scale);
        return widget.palette().brush(QPalette::Disabled, QPalette::Window).texture().size();
    };

    EXPECT_EQ(brushSize("common/widget/subpage_bg.png", false), QSize(16, 16));
    EXPECT_EQ(brushSize("common/widget/subpage_bg.png", true), QSize(30, 20));
    // A missing picture gives an empty texture even when scaling is asked for.
    EXPECT_EQ(brushSize("common/widget/none.png", true), QSize(0, 0));
    EXPECT_TRUE(widget.autoFillBackground());
}
