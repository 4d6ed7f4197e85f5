// Adds one Anywhere location, a name and a number, to the current Anywhere account. The location goes out enabled;
// its other settings are made in the editor afterwards.
#pragma once

#include "platform/Anywhere.h"
#include "platform/SubPage.h"

class CDlgAnyWhereLocationNew : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAnyWhereLocationNew(QWidget* parent);

    bool LoadPageData() override { return false; }
    bool IsStatusChanged() override;
    // Hands the location to the Anywhere bridge and leaves; always false.
    bool SavePageData() override;

    using CDlgBaseSubPage::IsInputDataValid;
    // True when the number may be added; otherwise says why and focuses the number.
    virtual bool IsInputDataValid();
    SAYWLocation GetPageData();
    QString GetNumber();
    // The server already has a location with the typed number.
    void NotifyLocationAlreadyExist();
    virtual void OnCustomBack();

private:
    virtual void InitData();
    bool Refuse(const char* note);

    QLineEdit* m_pEditName = nullptr;
    QLineEdit* m_pEditNumber = nullptr;
};
