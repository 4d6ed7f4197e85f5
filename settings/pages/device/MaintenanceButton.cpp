#include "settings/pages/device/MaintenanceButton.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Widgets.h"

namespace {

constexpr char BUTTON_PICTURE[] = "/phone/resource/theme/ZamoImage/common/button/btn_reboot_reset.png";
constexpr char BUTTON_PRESSED_PICTURE[] = "/phone/resource/theme/ZamoImage/common/button/btn_reboot_reset_press.png";
constexpr QRect BUTTON_RECT(100, 149, 349, 53);
const QColor BUTTON_TEXT_COLOR(222, 0, 37, 255);

} // namespace

qUIPushButton* CreateMaintenanceButton(QWidget* page, const char* text)
{
    auto* button = new qUIPushButton(page);
    button->setText(TranslateText(text));
    button->setTextColor(BUTTON_TEXT_COLOR);
    button->m_strNormalPic = BUTTON_PICTURE;
    button->m_strPressedPic = BUTTON_PRESSED_PICTURE;
    button->m_strDisabledPic = BUTTON_PICTURE;
    button->setGeometry(BUTTON_RECT);
    return button;
}
