// Do-not-disturb line by line: each line's state, the way to its page, and a softkey that switches all of them.
#pragma once

#include "settings/pages/account/StateListPage.h"

class CDlgDNDCustom : public CStateListPage
{
    Q_OBJECT
public:
    explicit CDlgDNDCustom(QWidget* parent);

    bool SavePageData() override { return true; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;
    bool OnAction(const QString& action) override;

    // Tries every line, and tells the user if one of them failed.
    void SetAllStatus(bool on);

private:
    bool ShowStates() override;
    void Enter(int lineId) override;

    bool m_bOfferAllOn = false;
};
