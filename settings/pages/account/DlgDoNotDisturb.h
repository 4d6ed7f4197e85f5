// The do-not-disturb page of one line or of the whole phone.
#pragma once

#include "settings/pages/account/LineFeaturePage.h"

class CDlgDoNotDisturb : public CLineFeaturePage<DndData>
{
    Q_OBJECT
public:
    explicit CDlgDoNotDisturb(QWidget* parent);

    bool SavePageData() override;

private:
    void InitData();
    bool ReadRecord(DndData& record) const override;
    bool WriteRecord(const DndData& record) override;
};
