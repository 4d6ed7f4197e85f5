#include "settings/pages/hostedpbx/DlgGroupNightFWD.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "settings/pages/common/PageRows.h"
#include "settings/pages/common/Softkeys.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

int OnGroupNightForward(ETL_MsgQueueHelper::msgObject& msg)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "OnGroupNightForward 0x[%x] 0x[%x]\n", msg.message, msg.wParam);
    return PassToPageInFront<CDlgGroupNightFWD>(msg);
}

} // namespace

CDlgGroupNightFWD::CDlgGroupNightFWD(QWidget* parent)
    : CXsiServicePage(parent, GNF_MESSAGES, OnGroupNightForward, Ending::StoreOnly)
{
    InitData();
}

void CDlgGroupNightFWD::InitData()
{
    SetWindowTitle(TranslateText("Group Night Forward"));
    PageRows rows(this);
    m_pMode = rows.CreateLabel();
    m_pBusinessHours = rows.CreateLabel();
    m_pHolidaySchedule = rows.CreateLabel();
    for (QLabel* label : {m_pMode, m_pBusinessHours, m_pHolidaySchedule})
        label->setEnabled(false);
    rows.Add("Group Night Forwarding", m_pMode);
    rows.Add("Business Hours", m_pBusinessHours);
    rows.Add("Holiday Schedule", m_pHolidaySchedule);
    rows.Show();
}

bool CDlgGroupNightFWD::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    GetGroupNightForwardData();
    return true;
}

// Only the schedules that the server has get a row.
void CDlgGroupNightFWD::GetGroupNightForwardData()
{
    SGroupNightForward record;
    GNF_GetGnfInfo(record, m_iAccountId);
    MakeReadyForRelayout();
    PageRows rows(this);
    rows.Add("Group Night Forwarding", m_pMode);
    if (!record.strBusinessHours.empty()) {
        rows.Add("Business Hours", m_pBusinessHours);
        m_pBusinessHours->setText(QString::fromStdString(record.strBusinessHours));
    }
    if (!record.strHolidaySchedule.empty()) {
        rows.Add("Holiday Schedule", m_pHolidaySchedule);
        m_pHolidaySchedule->setText(QString::fromStdString(record.strHolidaySchedule));
    }
    rows.Show();
    app_log(LOG_SETTINGS, LEVEL_DETAIL, "CDlgGroupNightFWD :: gnfInfo.strUserNightFwdMode is %s.\n\n",
            record.strUserNightFwdMode.c_str());
    app_log(LOG_SETTINGS, LEVEL_DETAIL, "CDlgGroupNightFWD :: gnfInfo.strForwarTarget is %s.\n\n",
            record.strForwarTarget.c_str());
    m_pMode->setText(QString::fromStdString(record.strUserNightFwdMode));
    UpdateWnd();
}

bool CDlgGroupNightFWD::GetSoftkeyData(std::vector<CSoftKeyBarData>& keys)
{
    RemoveSoftkey(keys[SOFTKEY_SAVE]);
    return true;
}

bool CDlgGroupNightFWD::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_OK)
        return true;
    return CDlgBaseSubPage::eventFilter(target, event);
}

void CDlgGroupNightFWD::SendQuery()
{
    GNF_QueryGnf(m_iAccountId);
}

void CDlgGroupNightFWD::CancelRequest()
{
    GNF_CancelRequest();
}
