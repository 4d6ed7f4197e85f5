/*
 * Offers a single button that restarts the phone once the user has confirmed. The page holds no
 * data.
 */
#include "settings/pages/device/DlgRebootPage.h"

#include "platform/ResetAndReboot.h"
#include "platform/Widgets.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/device/MaintenanceButton.h"

CDlgRebootPage::CDlgRebootPage(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    InitData();
}

void CDlgRebootPage::InitData()
{
    m_pBtnReboot = CreateMaintenanceButton(this, "Reboot");
    connect(m_pBtnReboot, &QAbstractButton::clicked, this, &CDlgRebootPage::OnBtnRebootClicked);
}

bool CDlgRebootPage::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    // There is nothing to store here, so the Save key goes. The vector must already reach up to
    // that index, which is not checked.
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

void CDlgRebootPage::OnBtnRebootClicked()
{
    if (Confirm("Reboot the phone?"))
        NS_SETTING::CResetAndRebootController::GetInstance()->RebootNow(REBOOT_BY_USER);
}
