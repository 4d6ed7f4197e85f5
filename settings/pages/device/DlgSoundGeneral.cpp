/*
 * Binds one switch to the keypress sound member of the sound record; the base page does the
 * loading, comparing and saving through the two overrides that reach the controller.
 */
#include "settings/pages/device/DlgSoundGeneral.h"

#include "settings/pages/common/PageRows.h"

CDlgSoundGeneral::CDlgSoundGeneral(QWidget* parent) : CRecordPage(parent)
{
    PageRows rows(this);
    Bind(&SoundGeneralData::keypressSound, rows.AddSwitch("Keypress Sound"));
    rows.Show();
}

bool CDlgSoundGeneral::ReadRecord(SoundGeneralData& record) const
{
    return NS_SETTING::CSoundController::GetInstance()->GetGeneralData(&record);
}

bool CDlgSoundGeneral::WriteRecord(const SoundGeneralData& record)
{
    return NS_SETTING::CSoundController::GetInstance()->SetGeneralData(record);
}
