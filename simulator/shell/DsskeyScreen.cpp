#include "simulator/shell/DsskeyScreen.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/DsskeyWidgets.h"
#include "platform/Keypad.h"
#include "simulator/shell/PageHooks.h"

#include <QKeyEvent>

namespace {

constexpr int FIRST_KEY = 11;
constexpr int KEY_COUNT = 18;
constexpr int ROWS = 6;
constexpr QRect RECT_KEYS(161, 7, 478, 340);
constexpr QSize KEY_SIZE(156, 55);
constexpr QSize KEY_STEP(161, 57);

const sim::WindowClass g_class("CDlgDsskeyUI", [] { return new CDlgDsskeyUI; });

} // namespace

CDlgDsskeyUI::CDlgDsskeyUI() : CBaseDialog(nullptr)
{
    m_eWindowType = WT_DSSKEY;
    m_strTitle = TranslateText("Dss Key");

    auto* frame = new qDsskeyFrame(this);
    frame->setGeometry(RECT_KEYS);
    for (int place = 0; place < KEY_COUNT; ++place) {
        auto* button = new qDsskeyButton(FIRST_KEY + place, frame);
        button->m_strNormalPic = ThemePath("common/dss/dss_btn_normal.png");
        button->m_strPressedPic = ThemePath("common/dss/dss_btn_enable.png");
        button->setGeometry(QRect(QPoint(place / ROWS * KEY_STEP.width(), place % ROWS * KEY_STEP.height()), KEY_SIZE));
        frame->AddDsskeyBtn(button);
    }
    frame->SetBtnClickAction(new CDsskeyFeatureAction);
    frame->SetBtnLongPressAction(new CDsskeyLongClickAction);
    frame->SetDataDelegate(new CDsskeyDataDelegateBase);
    setMask(RECT_KEYS); // The columns beside it stay within reach.
}

bool CDlgDsskeyUI::eventFilter(QObject* /*target*/, QEvent* event)
{
    const bool cancel = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_CANCEL;
    if (cancel)
        OnBackButtonClick();
    return cancel;
}
