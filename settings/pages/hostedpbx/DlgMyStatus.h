// The phone's own presence, chosen from a list: available, away, busy or offline. The contact service publishes it.
#pragma once

#include "platform/SubPage.h"

class CDlgMyStatus : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgMyStatus(QWidget* parent);

    // The row of the present presence.
    int GetPresenceStatus() const;

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    // False, with a note, when the contact service refuses the change.
    bool SavePageData() override;

protected:
    virtual void InitData();

private:
    bool m_bLoaded = false;
};
