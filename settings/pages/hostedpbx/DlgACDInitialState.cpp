/*
 * Shows the stored initial state as a choice of two and writes it back only when the choice
 * differs from what is stored at that moment; until a load has succeeded, no change is reported
 * and a save goes to LoadInsteadOfSaving.
 */
#include "settings/pages/hostedpbx/DlgACDInitialState.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/CallCenter.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

namespace {

// Only the two states offered can be taken on signing in; whatever else is stored counts as unavailable.
ACD_STATUS OfferedState(ACD_STATUS stored)
{
    return stored == AS_AVAILABLE ? AS_AVAILABLE : AS_UNAVAILABLE;
}

ACD_STATUS StoredInitialState()
{
    return OfferedState(ACD_GetInitStatus());
}

} // namespace

CDlgACDInitialState::CDlgACDInitialState(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgACDInitialState::InitData()
{
    SetWindowTitle(TranslateText("Initial State"));
    PageRows rows(this);
    m_pState = rows.AddChoice("Login As", {{"Available", AS_AVAILABLE}, {"Unavailable", AS_UNAVAILABLE}});
    rows.Show();
}

bool CDlgACDInitialState::LoadPageData()
{
    ACD_STATUS stored = AS_IDLE;
    if (!ACD_GetInitStatus(&stored))
        return LoadFailed();
    m_pState->setCurrentIndex(m_pState->findData(OfferedState(stored)));
    m_bLoaded = true;
    return true;
}

bool CDlgACDInitialState::IsStatusChanged()
{
    // Both sides have gone through OfferedState: a stored AS_IDLE is shown as Unavailable and,
    // left alone, compares equal, so saving writes nothing and AS_IDLE stays stored.
    return m_bLoaded && m_pState->currentData().toInt() != StoredInitialState();
}

bool CDlgACDInitialState::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    return !IsStatusChanged() || ACD_SetInitStatus(static_cast<ACD_STATUS>(m_pState->currentData().toInt())) ||
           SaveFailed();
}
