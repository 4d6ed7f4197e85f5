// The keypad lock page: whether the keypad can be locked, and which keys the lock holds.
#pragma once

#include "platform/KeyGuard.h"
#include "settings/pages/common/RecordPage.h"

// What the keypad lock service keeps.
struct KeyGuardSettings
{
    bool enabled = false;
    KEY_GUARD_TYPE type = KEY_GUARD_ALL_KEYS;
};

class CDlgKeyGuardLock : public CRecordPage<KeyGuardSettings>
{
    Q_OBJECT
public:
    explicit CDlgKeyGuardLock(QWidget* parent);

private:
    void InitData();
    bool ReadRecord(KeyGuardSettings& record) const override;
    bool WriteRecord(const KeyGuardSettings& record) override;
};
