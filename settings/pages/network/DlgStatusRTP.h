// The RTP status page, which has no content. The dialog factory does not know it.
#pragma once

#include "settings/pages/network/StatusPage.h"

class CDlgStatusRTP : public CStatusPage
{
    Q_OBJECT
public:
    explicit CDlgStatusRTP(QWidget* parent);

    bool LoadPageData() override { return true; }
};
