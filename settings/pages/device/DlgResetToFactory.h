// Resets the phone to its factory state: everything, the configuration only or the user data only. A large button
// starts it after a question; declining the question keeps a changed choice for the next time.
#pragma once

#include "platform/ResetAndReboot.h"
#include "platform/SubPage.h"

class QComboBox;
class qUIPushButton;

class CDlgResetToFactory : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgResetToFactory(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    // Asks, and then either resets or keeps the choice.
    bool SavePageData() override;
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& keys) override;

    void SetCurrentPageData(ResetToFactoryData& data);
    void GetCurrentPageData(ResetToFactoryData& data) const;
    bool ComparePageData(const ResetToFactoryData& first, const ResetToFactoryData& second) const;

protected:
    virtual void InitData();

private slots:
    void OnReSetBtnClicked();

private:
    // False when it could not be read. A stored 0 reads as the full reset.
    static bool ReadStoredOption(ResetToFactoryData& data);

    QComboBox* m_pCmbResetOption = nullptr;
    qUIPushButton* m_pBtnReset = nullptr;
};
