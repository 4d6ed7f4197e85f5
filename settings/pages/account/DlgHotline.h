// The hotline page: the number that the phone dials by itself when the handset is lifted, and after how many seconds.
#pragma once

#include "platform/CallFeatures.h"
#include "platform/SubPage.h"

// The page's fields as texts.
struct HotlinePageDataType
{
    QString number;
    QString delay;
};

// It compares what the edits hold with what it last loaded or saved, and reads the stored record only on loading.
class CDlgHotline : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgHotline(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool IsInputDataValid(InputDataErrorInfo& info) override;

    void SetCurrentPageData(const HotlinePageDataType& data);
    void GetCurrentPageData(HotlinePageDataType& data) const;
    bool ComparePageData(const HotlinePageDataType& a, const HotlinePageDataType& b) const;

private:
    void InitData();

    HotlinePageDataType m_snapshot;
    bool m_bLoaded = false;
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pDelay = nullptr;
};
