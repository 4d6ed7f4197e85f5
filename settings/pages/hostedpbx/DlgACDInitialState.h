// The state that an ACD agent takes on signing in: available or unavailable.
#pragma once

#include "platform/SubPage.h"

class QComboBox;

class CDlgACDInitialState : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgACDInitialState(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    void SetData(void* /*data*/) override {}

private:
    void InitData();

    QComboBox* m_pState = nullptr;
    bool m_bLoaded = false;
};
