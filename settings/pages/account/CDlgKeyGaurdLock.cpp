#include "settings/pages/account/CDlgKeyGaurdLock.h"

#include "settings/pages/common/PageRows.h"

CDlgKeyGuardLock::CDlgKeyGuardLock(QWidget* parent) : CRecordPage(parent)
{
    InitData();
}

void CDlgKeyGuardLock::InitData()
{
    PageRows rows(this);
    Bind(&KeyGuardSettings::enabled, rows.AddChoice("Keypad Lock Enable", {{"Disabled", false}, {"Enabled", true}}));
    Bind(&KeyGuardSettings::type, rows.AddChoice("Keypad Lock Type", {{"All Key", KEY_GUARD_ALL_KEYS},
                                                                      {"Fun Key", KEY_GUARD_FUNCTION_KEYS},
                                                                      {"Menu Key", KEY_GUARD_MENU_KEY}}));
    rows.Show();
}

bool CDlgKeyGuardLock::ReadRecord(KeyGuardSettings& record) const
{
    return keyGuard_IsEnable(&record.enabled) && keyGuard_GetKeyGuardType(&record.type);
}

// Both are set on every save, the switch first: disabling the lock also unlocks the keypad.
bool CDlgKeyGuardLock::WriteRecord(const KeyGuardSettings& record)
{
    const bool enabled = keyGuard_Enable(record.enabled);
    return keyGuard_SetKeyGuardType(record.type) && enabled;
}
