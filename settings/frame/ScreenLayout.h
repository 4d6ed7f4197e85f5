// The rectangles of the 800 x 480 screen, and the colours and list-box grid that all windows share.
#pragma once

#include "platform/System.h"

#include <QColor>
#include <QRect>

constexpr QRect RECT_MAIN_WND(QPoint(0, 0), QPoint(799, 479));
constexpr QRect RECT_IDLE(QPoint(160, 43), QPoint(639, 389));
constexpr QRect RECT_DSSKEY(QPoint(0, 43), QPoint(799, 389));
constexpr QRect RECT_MENU(QPoint(0, 57), QPoint(799, 400));
constexpr QRect RECT_DIRECTORY(QPoint(4, 53), QPoint(795, 388));
constexpr QRect RECT_DIR_GROUP(QPoint(0, 0), QPoint(254, 335));
constexpr QRect RECT_DIR_SEARCH_TITLE(QPoint(0, 0), QPoint(254, 335));
constexpr QRect RECT_DIR_CONTACT(QPoint(256, 1), QPoint(790, 334));
constexpr QRect RECT_DIR_CONTACT_DETAIL(QPoint(251, 0), QPoint(664, 331));
constexpr QRect RECT_MESSAGE(QPoint(0, 53), QPoint(799, 415));
constexpr QRect RECT_ZERO(QPoint(4, 57), QPoint(795, 392));
constexpr QRect RECT_TALK_FRAME(QPoint(0, 0), QPoint(799, 389));
constexpr QRect RECT_TALK_PAGE(QPoint(105, 39), QPoint(374, 226));
constexpr QRect RECT_XML_BROWSER_DIALOG(QPoint(156, 49), QPoint(641, 401));
constexpr QRect RECT_XMLBrowser(QPoint(4, 4), QPoint(481, 348));
constexpr QRect RECT_SETTING(QPoint(4, 57), QPoint(795, 392));
constexpr QRect RECT_VOLUMEBAR(QPoint(278, 350), QPoint(521, 383));

constexpr QColor WidgetTransparentColor(1, 2, 3, 4);
constexpr QColor DeactivateBackGroundColor(0, 0, 0, 60);

inline const int LIST_BOX_DEFAULT_X = CommonAPI_GetPhoneType() == PHONE_TYPE_TOUCH ? 4 : 5;
inline const int LIST_BOX_DEFAULT_Y = CommonAPI_GetPhoneType() == PHONE_TYPE_TOUCH ? 3 : 1;
inline const int LIST_BOX_ITEM_TOTAL = LIST_BOX_DEFAULT_X * LIST_BOX_DEFAULT_Y;
