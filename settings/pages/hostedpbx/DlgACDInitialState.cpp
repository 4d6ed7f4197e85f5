#include "settings/pages/hostedpbx/DlgACDInitialState.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/CallCenter.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

namespace {

// Only the two states offered can be taken on signing in; whatever else is stored counts as unavailable.
ACD_STATUS StoredInitialState()
{
    return ACD_GetInitStatus() == AS_AVAILABLE ? AS_AVAILABLE : AS_UNAVAILABLE;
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
    m_pState->setCurrentIndex(m_pState->findData(StoredInitialState()));
    return true;
}

bool CDlgACDInitialState::IsStatusChanged()
{
    return m_pState->currentData().toInt() != StoredInitialState();
}

bool CDlgACDInitialState::SavePageData()
{
    return !IsStatusChanged() || ACD_SetInitStatus(static_cast<ACD_STATUS>(m_pState->currentData().toInt())) ||
           SaveFailed();
}
