// The ACD agent's state, chosen from a list. Saving asks the call centre for the change that leads there; the list
// follows every change that the call centre reports.
#pragma once

#include "platform/CallCenter.h"
#include "platform/MessageQueue.h"
#include "platform/SubPage.h"

// "SignOut", "Available", "Unavailable" or "Wrap-Up"; empty for any other state.
QString ACDTypeToAction(ACD_STATUS status);
// AS_IDLE for "SignIn", "SignOut" and every unknown text.
ACD_STATUS ACDActionToType(const QString& action);

class CDlgACDStatusSelect : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgACDStatusSelect(QWidget* parent);
    ~CDlgACDStatusSelect() override;

    bool LoadPageData() override;
    bool IsStatusChanged() override;
    // False when nothing is selected, and when the reason page has been opened instead.
    bool SavePageData() override;
    void SetData(void* /*data*/) override {}

    // Selects the row of that state text; without one the selection stays.
    void SelectIndexByAction(const QString& stateText);
    void OnReceiveMsg(const ETL_MsgQueueHelper::msgObject& msg);

private:
    void InitData();
    QString SelectedAction() const;

    bool m_bLoaded = false;
};
