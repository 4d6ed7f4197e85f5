// One Anywhere location of the current Anywhere account: its name, alternate number and four switches can be changed,
// or the location removed. The number is the location's key and is only shown. The detail, the change and the
// removal all go through the Anywhere bridge.
#pragma once

#include "platform/Anywhere.h"
#include "platform/SubPage.h"

class QLabel;
class qCheckBox;

class CDlgAnyWhereLocationEdit : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgAnyWhereLocationEdit(QWidget* parent);

    bool LoadPageData() override { return false; }
    // Asks the server for the location's detail, which comes back through SetDetailData().
    bool LoadPageData(const std::string& number);
    void SetDetailData(const SAYWLocation& location);
    bool GetSoftkeyData(std::vector<CSoftKeyBarData>& softkeys) override;
    bool OnAction(const QString& action) override;
    bool IsStatusChanged() override;
    // Sends a change and leaves; true unless the alternate number is refused.
    bool SavePageData() override;

    using CDlgBaseSubPage::IsInputDataValid;
    // The alternate number is empty, a phone number or a SIP address; otherwise says so and focuses it.
    virtual bool IsInputDataValid();
    SAYWLocation GetPageData() const;
    static bool CheckIsSipURI(const std::string& text);
    virtual void OnCustomBack();

private:
    virtual void InitData();
    void OnDeleteAnyWhere();

    QLineEdit* m_pEditName = nullptr;
    QLabel* m_pLabelNumber = nullptr;
    QLineEdit* m_pEditAlternateNumber = nullptr;
    qCheckBox* m_pCheckActive = nullptr;
    qCheckBox* m_pCheckDiversionInhibitor = nullptr;
    qCheckBox* m_pCheckAnswerConfirmation = nullptr;
    qCheckBox* m_pCheckCallControl = nullptr;
    SAYWLocation m_stLocation; // as the detail last came
    bool m_bDetailShown = false;
};
