/*
 * Lets the user pick the extent of a reset and start it. The button and a save take the same path:
 * a question, then either the reset with the option shown or, when declined, the storing of a
 * changed option. Stored options are read through one helper, so loading, comparing and saving
 * agree on what an unset option means.
 */
#include "settings/pages/device/DlgResetToFactory.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/PopupBox.h"
#include "platform/Widgets.h"
#include "settings/frame/MainWnd.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"
#include "settings/pages/device/MaintenanceButton.h"

#include <QComboBox>

#include <memory>

namespace {

NS_SETTING::CResetAndRebootController* Controller()
{
    return NS_SETTING::CResetAndRebootController::GetInstance();
}

// Ends the note when the reset has been started.
struct ReleaseBox
{
    // Runs when the owning pointer goes out of scope, so every way out of that scope closes the
    // box before giving it up.
    void operator()(CDlgBasePopupBox* box) const
    {
        box->done(POPUPBOX_NONE);
        box->Release();
    }
};

} // namespace

CDlgResetToFactory::CDlgResetToFactory(QWidget* parent) : CDlgBaseSubPage(parent)
{
    m_eWindowType = WT_SUB_PAGE;
    InitData();
}

void CDlgResetToFactory::InitData()
{
    PageRows rows(this);
    m_pCmbResetOption = rows.AddChoice(
        "Reset Option",
        {{"Full Reset", RESET_ALL}, {"Configuration Reset", RESET_CONFIGURATION}, {"Userdata Reset", RESET_USER_DATA}});
    rows.Show();
    m_pBtnReset = CreateMaintenanceButton(this, "Reset");
    connect(m_pBtnReset, &QAbstractButton::clicked, this, &CDlgResetToFactory::OnReSetBtnClicked);
}

void CDlgResetToFactory::SetCurrentPageData(ResetToFactoryData& data)
{
    SelectChoice(m_pCmbResetOption, data.option);
}

void CDlgResetToFactory::GetCurrentPageData(ResetToFactoryData& data) const
{
    data.option = m_pCmbResetOption->currentData().toInt();
}

bool CDlgResetToFactory::ComparePageData(const ResetToFactoryData& first, const ResetToFactoryData& second) const
{
    return first.option == second.option;
}

bool CDlgResetToFactory::ReadStoredOption(ResetToFactoryData& data)
{
    // Cleared first, so that an option the controller leaves untouched counts as unset too.
    data.option = 0;
    if (!Controller()->GetResetData(&data))
        return false;
    // An unset option becomes the full reset here, so a page that shows the full reset over a
    // stored 0 does not count as changed.
    if (data.option == 0)
        data.option = RESET_ALL;
    return true;
}

bool CDlgResetToFactory::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    ResetToFactoryData stored;
    if (!ReadStoredOption(stored))
        return LoadFailed();
    SetCurrentPageData(stored);
    return true;
}

bool CDlgResetToFactory::IsStatusChanged()
{
    ResetToFactoryData shown;
    ResetToFactoryData stored;
    GetCurrentPageData(shown);
    // When the stored option cannot be read, the page counts as unchanged.
    return ReadStoredOption(stored) && !ComparePageData(shown, stored);
}

bool CDlgResetToFactory::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

void CDlgResetToFactory::OnReSetBtnClicked()
{
    // The result can be dropped, since the save itself reports its failures.
    SavePageData();
}

bool CDlgResetToFactory::SavePageData()
{
    ResetToFactoryData shown;
    GetCurrentPageData(shown);
    if (!Confirm("Determined to restore the factory settings?")) {
        ResetToFactoryData stored;
        if (!ReadStoredOption(stored)) // the choice cannot be compared, so it is not kept
            return SaveFailed();
        // Only a changed option is written: with the configuration reset both shown and stored,
        // declining writes nothing.
        if (!ComparePageData(shown, stored) && !Controller()->SetResetData(shown))
            return SaveFailed();
        return true;
    }

    // The owner lives until the function returns, which keeps the note up for the whole of the
    // call that starts the reset.
    const std::unique_ptr<CSPDlgMessageBox, ReleaseBox> note(
        new CSPDlgMessageBox(GetMainWndInstance()->GetMaskFrame()));
    note->SetMessageBoxType(TranslateText("Reseting,Please wait..."), POPUPBOX_NOTE, nullptr, NO_TIMEOUT);
    note->ShowPopBox();
    // The window is painted at once, as the reset starts before control returns to the event loop,
    // where a queued paint would wait.
    GetMainWndInstance()->repaint();
    Controller()->ResetNow(shown.option);
    return true;
}
