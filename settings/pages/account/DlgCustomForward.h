// Forwarding line by line: which lines have a rule on, and the way to each line's rules.
#pragma once

#include "settings/pages/account/StateListPage.h"

class CDlgCustomForward : public CStateListPage
{
    Q_OBJECT
public:
    explicit CDlgCustomForward(QWidget* parent);

private:
    bool ShowStates() override;
    void Enter(int lineId) override;
};
