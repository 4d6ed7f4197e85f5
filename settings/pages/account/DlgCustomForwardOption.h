// The forwarding rules of one line or of the whole phone: which are on, and the way to each rule's page.
#pragma once

#include "platform/Forwarding.h"
#include "settings/pages/account/StateListPage.h"

class CDlgCustomForwardOption : public CStateListPage
{
    Q_OBJECT
public:
    explicit CDlgCustomForwardOption(QWidget* parent);

    // The data is the line id, an int; null stands for the whole phone.
    void BeforeSetSubPage(void* data) override;

private:
    bool ShowStates() override;
    void InitPageData();
    void Enter(int ruleIndex) override;

    int m_iLineId = PHONE_WIDE_LINE;
};
