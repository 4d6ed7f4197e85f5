// The language page: one row for each language the phone offers. Saving switches the whole interface at once.
#pragma once

#include "platform/SubPage.h"
#include "settings/pages/common/OwnedBox.h"

class CDlgLanguage : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgLanguage(QWidget* parent);

    // False when the language in use has no row.
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;

private slots:
    void OnSaveLanguageData();

private:
    virtual void InitData();
    // Null unless a listed row is selected.
    const std::string* SelectedLanguage() const;

    std::vector<std::string> m_languages; // the language of each row
    OwnedBox m_waitBox;
    bool m_bSwitched = false;
};
