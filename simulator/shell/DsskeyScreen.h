// The window behind the "Dss Key" button: the line keys that the two columns have no room for.
#pragma once

#include "settings/frame/BaseDialog.h"

class CDlgDsskeyUI : public CBaseDialog
{
    Q_OBJECT
public:
    CDlgDsskeyUI();

    void Init() override {}
    void Uninit() override {}
    bool IsShowSoftkey() override { return false; }
    bool IsShowDsskey(bool& expanded) override { return expanded = true; }

    // Cancel closes the window.
    bool eventFilter(QObject* target, QEvent* event) override;
};
