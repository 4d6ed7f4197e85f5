// The grid of the phone's 29 line keys, from which each key's page is reached.
#pragma once

#include "platform/SubPage.h"

class qSettingDsskeyFrame;

class CDlgDsskeyFrame : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgDsskeyFrame(QWidget* parent);

    bool LoadPageData() override { return false; }
    bool IsStatusChanged() override { return false; }
    bool SavePageData() override { return false; }
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitSettingDsskeyFrame();

    qSettingDsskeyFrame* m_pSettingDsskey = nullptr;
};
