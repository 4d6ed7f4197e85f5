// One row of a settings page, as the page describes it to its base class.
#pragma once

#include <QString>
#include <QVariant>

#include <string>

class QWidget;

enum ITEM_TYPE : int { ITEM_PLAIN = 0, ITEM_MENU = 1, ITEM_RADIO = 2, ITEM_BLUETOOTH = 4, ITEM_BLUETOOTH_HEADER = 5 };

struct QWidgetPair
{
    QString label;
    QWidget* widget = nullptr; // the editor, which the row adopts while it is shown
    QString action;            // comes back to the page when the row is fired
    int dataIndex = -1;        // -1: the row's position
    int itemType = ITEM_PLAIN;
    std::string iconName; // a file of the theme's menu folder
    bool showIcon = false;
    bool showIndex = true;
    bool pressEffect = true;
    bool whiteWhenSelected = false;
    QVariant data;
    bool rightAligned = false;
    std::string key; // the configuration item that the row edits
};
