// The contrast page: the display contrast of the attached expansion modules, 1 to 10. Each level chosen shows on every
// module at once; it is stored only on Save, and when the page goes the modules show the stored level again.
#pragma once

#include "platform/SubPage.h"
#include "settings/pages/common/TemporaryState.h"

class QComboBox;

class CDlgContrast : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgContrast(QWidget* parent);

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;

    // The level chosen in the page; the stored one while none is chosen.
    int GetCurrentPageData() const;

public slots:
    void OnCmbBoxIndexChange(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitData();
    void SetCurrentPageData(int level);
    // Shows the level on every module.
    static void Preview(int level);

    QComboBox* m_pContrast = nullptr; // null when no module is attached
    bool m_bModulePresent = false;
    bool m_bLoaded = false;
    TemporaryState m_preview; // a level shown on the modules and not stored
};
