#include "settings/pages/hostedpbx/DlgMyStatus.h"

#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Presence.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"

namespace {

struct PresenceRow
{
    const char* label;
    _PRESENCE_TYPE presence;
};

// The last row also stands for every presence that the others do not name.
constexpr PresenceRow PRESENCE_ROWS[] = {
    {"Available", PT_ONLINE},
    {"Away", PT_AWAY},
    {"Busy", PT_BUSY},
    {"Offline", PT_OFFLINE},
};
constexpr int OFFLINE_ROW = std::size(PRESENCE_ROWS) - 1;

int RowOf(_PRESENCE_TYPE presence)
{
    for (int row = 0; row < OFFLINE_ROW; ++row) {
        if (PRESENCE_ROWS[row].presence == presence)
            return row;
    }
    return OFFLINE_ROW;
}

} // namespace

CDlgMyStatus::CDlgMyStatus(QWidget* parent) : CDlgBaseSubPage(parent)
{
    InitData();
}

void CDlgMyStatus::InitData()
{
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    m_vecWidgets.clear();
    for (const PresenceRow& presence : PRESENCE_ROWS) {
        QWidgetPair row;
        row.label = TranslateText(presence.label);
        row.itemType = ITEM_RADIO;
        m_vecWidgets.append(std::move(row));
    }
    AddWidget(m_vecWidgets, true);
}

int CDlgMyStatus::GetPresenceStatus() const
{
    return RowOf(CUCContactData::GetInstance()->GetLocalPresence().ePresenceType);
}

bool CDlgMyStatus::LoadPageData()
{
    setFocus(Qt::OtherFocusReason);
    PresenceInfo stored;
    if (!CUCContactData::GetInstance()->GetLocalPresence(&stored))
        return LoadFailed();
    m_bLoaded = true;
    const int row = RowOf(stored.ePresenceType);
    m_pFrameList->SelectByDataIndex(row);
    SetCurrentIndex(row);
    return true;
}

bool CDlgMyStatus::IsStatusChanged()
{
    return m_bLoaded && m_pFrameList->GetSelectDataIndex() != GetPresenceStatus();
}

bool CDlgMyStatus::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    if (!IsStatusChanged())
        return true;
    const int row = m_pFrameList->GetSelectDataIndex();
    const _PRESENCE_TYPE presence = row >= 0 && row < OFFLINE_ROW ? PRESENCE_ROWS[row].presence : PT_OFFLINE;
    if (CUCContactData::GetInstance()->ReqChangPresence(presence) != 0)
        return true;
    ShowSaveFailure("Set failed!");
    LoadPageData();
    return false;
}
