#include "settings/pages/dsskey/CDlgDsskeyFrame.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/DsskeyWidgets.h"
#include "settings/pages/common/Softkeys.h"

namespace {

constexpr QRect RECT_SETTING_DSSKEYFRAME(4, 26, 528, 284);
constexpr QRect RECT_FIRST_BUTTON(5, 5, 103, 45);
constexpr QSize BUTTON_STEP(104, 46);

struct Column
{
    int firstKey;
    int count;
};

// The outer columns are the keys beside the screen.
constexpr Column COLUMNS[] = {{0, 6}, {11, 6}, {17, 6}, {23, 6}, {6, 5}};

const char* PictureOf(int key)
{
    static const std::map<int, const char*> corners = {{0, "common/dss/dss_setting_topleft.png"},
                                                       {5, "common/dss/dss_setting_bottomleft.png"},
                                                       {6, "common/dss/dss_setting_topright.png"}};
    const auto corner = corners.find(key);
    return corner == corners.end() ? "common/dss/dss_setting_middle.png" : corner->second;
}

} // namespace

CDlgDsskeyFrame::CDlgDsskeyFrame(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitSettingDsskeyFrame();
}

void CDlgDsskeyFrame::InitSettingDsskeyFrame()
{
    m_pSettingDsskey = new qSettingDsskeyFrame(this);
    m_pSettingDsskey->setGeometry(RECT_SETTING_DSSKEYFRAME);
    int x = 0;
    for (const Column& column : COLUMNS) {
        for (int row = 0; row < column.count; ++row) {
            auto* button = new qDsskeySettingButton(column.firstKey + row, m_pSettingDsskey);
            button->setGeometry(RECT_FIRST_BUTTON.translated(x, row * BUTTON_STEP.height()));
            button->m_strPressedPic = ThemePath(PictureOf(button->GetKeyIndex()));
            m_pSettingDsskey->AddDsskeyBtn(button);
        }
        x += BUTTON_STEP.width();
    }
    m_pSettingDsskey->SetBtnClickAction(new CDsskeySettingAction);

    auto* delegate = new CDsskeyDataDelegateSetting;
    m_pSettingDsskey->SetDataDelegate(delegate);
    delegate->BindDsskeyFrame(m_pSettingDsskey);
}

bool CDlgDsskeyFrame::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    std::for_each(keys.begin(), keys.end(), RemoveSoftkey);
    return true;
}

void CDlgDsskeyFrame::showEvent(QShowEvent* /*event*/)
{
    m_pSettingDsskey->RefreshAllDsskey();
}
