// The sound page: whether the phone clicks on each key press.
#pragma once

#include "platform/Sound.h"
#include "settings/pages/common/RecordPage.h"

class CDlgSoundGeneral : public CRecordPage<SoundGeneralData>
{
    Q_OBJECT
public:
    explicit CDlgSoundGeneral(QWidget* parent);

private:
    bool ReadRecord(SoundGeneralData& record) const override;
    bool WriteRecord(const SoundGeneralData& record) override;
};
