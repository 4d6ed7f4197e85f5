/*
 * Edits the 802.1x record on a page whose rows depend on the chosen mode. The editors are created
 * and bound once, and each change of mode lays the rows out again around them. HasMethod() decides
 * what is shown, what is checked and what counts as a change, so these three stay in step.
 */
#include "settings/pages/network/DlgNetworkX_Mode.h"
#include "settings/pages/common/InputMethods.h"

CDlgNetworkX_Mode::CDlgNetworkX_Mode(QWidget* parent) : CNetworkPage(parent)
{
    InitData();
}

void CDlgNetworkX_Mode::InitData()
{
    const PageRows editors(this);
    m_pMode = editors.CreateChoice({{"Disabled", DOT1X_DISABLED},
                                    {"EAP-MD5", DOT1X_MD5},
                                    {"EAP-TLS", DOT1X_TLS},
                                    {"PEAP-MSCHAPV2", DOT1X_PEAP},
                                    {"EAP-TTLS/EAP-MSCHAPv2", DOT1X_TTLS}});
    Bind(&Network802Dot1xData::mode, m_pMode);
    m_pIdentity = BindTrimmed(&Network802Dot1xData::identity, editors.CreateEdit(EDIT_SHORT_NAME, NAME_INPUT_METHODS));
    m_pPassword =
        BindTrimmed(&Network802Dot1xData::password, editors.CreateSecretEdit(EDIT_PASSWORD, LOWER_CASE_INPUT_METHODS));

    // Connected before the reset below, so that a change of index made there already runs the slot
    // and lays out the rows.
    connect(m_pMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDlgNetworkX_Mode::OnCmbBoxX_ModeCurrentIndexChanged);
    // Nothing is selected until a record is loaded, and IsChanged() takes -1 as no change.
    m_pMode->setCurrentIndex(-1);
}

void CDlgNetworkX_Mode::OnCmbBoxX_ModeCurrentIndexChanged(int /*index*/)
{
    PageRows rows(this);
    rows.Add("802.1x Mode", m_pMode);
    if (HasMethod()) {
        rows.Add("Identity", m_pIdentity);
        rows.Add("Password", m_pPassword);
    }
    rows.Show();
}

bool CDlgNetworkX_Mode::IsInputDataValid(InputDataErrorInfo& info)
{
    // The false marks a field as not required: an empty identity or password passes, while other
    // text must fit its format.
    return !HasMethod() || CheckFields(info, {{m_pIdentity, EDIT_ON_OFF_CODE, "Identity is invalid!", false},
                                              {m_pPassword, EDIT_PASSWORD, "Password is invalid!", false}});
}

bool CDlgNetworkX_Mode::IsChanged(const Network802Dot1xData& stored) const
{
    // With the mode disabled on the page and in the store, text left in the hidden editors is no
    // change. Going from EAP-TLS to Disabled still is, as the stored mode is not DOT1X_DISABLED.
    return m_pMode->currentIndex() >= 0 && (HasMethod() || stored.mode != DOT1X_DISABLED) && DiffersFrom(stored);
}

bool CDlgNetworkX_Mode::ReadRecord(Network802Dot1xData& record) const
{
    return Network().Get802Dot1xData(&record);
}

bool CDlgNetworkX_Mode::WriteRecord(const Network802Dot1xData& record)
{
    return Network().Set802Dot1xData(record);
}
