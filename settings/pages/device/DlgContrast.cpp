#include "settings/pages/device/DlgContrast.h"

#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/MessageQueue.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

#include <QComboBox>

namespace {

constexpr int DIMMEST = 1;
constexpr int BRIGHTEST = 10;
constexpr int CONTRAST_PER_LEVEL = 10;

int StoredLevel()
{
    return NS_SETTING::CContrastController::GetInstance()->GetCurrentContrastLevel();
}

} // namespace

// The modules show the stored level again when the page goes, whether it saved or not.
CDlgContrast::CDlgContrast(QWidget* parent) : CDlgBaseSubPage(parent), m_preview(this, [] { Preview(StoredLevel()); })
{
    InitData();
}

void CDlgContrast::InitData()
{
    PageRows rows(this);
    if (dsskey_GetEXPNum() == 0) {
        rows.Add("No EXP", nullptr);
        rows.Show();
        return;
    }
    m_pContrast = rows.AddChoice("Contrast Level", {});
    AddLevels(m_pContrast, DIMMEST, BRIGHTEST);
    m_bModulePresent = true;
    connect(m_pContrast, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDlgContrast::OnCmbBoxIndexChange);
    rows.Show();
}

bool CDlgContrast::LoadPageData()
{
    if (!m_bModulePresent)
        return true;
    int level = 0;
    if (!NS_SETTING::CContrastController::GetInstance()->GetCurrentContrastLevel(&level)) {
        if (!m_bLoaded)
            ShowRowsUnread(*this);
        return LoadFailed();
    }
    ShowRowsRead(*this);
    m_bLoaded = true;
    app_log(LOG_DSSKEY, LEVEL_TRACE, " CDlgContrast::LoadPageData  iContrastLevel = %d\n", level);
    SetCurrentPageData(level);
    return true;
}

// A stored level without an entry leaves the box without a current entry.
void CDlgContrast::SetCurrentPageData(int level)
{
    m_pContrast->setCurrentIndex(m_pContrast->findData(level));
}

int CDlgContrast::GetCurrentPageData() const
{
    if (!m_pContrast || m_pContrast->currentIndex() < 0)
        return StoredLevel();
    return m_pContrast->currentData().toInt();
}

bool CDlgContrast::IsStatusChanged()
{
    return m_bLoaded && GetCurrentPageData() != StoredLevel();
}

bool CDlgContrast::SavePageData()
{
    app_log(LOG_DSSKEY, LEVEL_TRACE, "CDlgContrast::SavePageData begain\n");
    if (m_bModulePresent && !m_bLoaded)
        return LoadInsteadOfSaving(*this);
    if (!IsStatusChanged())
        return true;
    const int level = GetCurrentPageData();
    app_log(LOG_DSSKEY, LEVEL_TRACE, "CDlgContrast::SavePageData iCurrentPageData = %d \n", level);
    return NS_SETTING::CContrastController::GetInstance()->SetCurrentContrastLevel(level) || SaveFailed();
}

void CDlgContrast::OnCmbBoxIndexChange(int index)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CDlgContrast::OnCmbBoxIndexChange\n");
    if (m_pContrast && index >= 0 && index < m_pContrast->count())
        m_preview.Set([level = m_pContrast->itemData(index).toInt()] { Preview(level); });
}

// Back in front after another page covered it, the page shows on the modules again the level that it shows itself, so
// that a Save there leaves them with the level it stores.
void CDlgContrast::showEvent(QShowEvent* event)
{
    CDlgBaseSubPage::showEvent(event);
    if (m_pContrast && m_bLoaded && m_pContrast->currentIndex() >= 0 && GetCurrentPageData() != StoredLevel())
        OnCmbBoxIndexChange(m_pContrast->currentIndex());
}

// A level outside the scale is not sent, so a module never goes dark because of a value that it cannot show.
void CDlgContrast::Preview(int level)
{
    if (level < DIMMEST || level > BRIGHTEST)
        return;
    const int modules = dsskey_GetEXPNum();
    for (int module = 0; module < modules; ++module) {
        const ExpContrastData contrast{module, level * CONTRAST_PER_LEVEL};
        msgPostMsgToThreadEx(msgGetThreadByName(EXP_DRAW_THREAD), MSG_EXP_DRAW, EXP_DRAW_CONTRAST, 0, sizeof(contrast),
                             &contrast);
    }
}
