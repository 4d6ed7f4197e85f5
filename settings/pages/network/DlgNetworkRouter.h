// The router's address on the PC port. Every save also puts that port into router mode.
#pragma once

#include "settings/pages/network/RouterPage.h"

class CDlgNetworkRouter : public CRouterForm
{
    Q_OBJECT
public:
    explicit CDlgNetworkRouter(QWidget* parent);

    bool SavePageData() override;

private:
    void InitData();
};
