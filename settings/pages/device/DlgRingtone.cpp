#include "settings/pages/device/DlgRingtone.h"

#include "UICommon/UIKernel/TextConversion.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/PageLoad.h"
#include "settings/pages/common/PageRows.h"

#include <QShowEvent>

namespace {

constexpr int PREVIEW_DELAY_MS = 500;
constexpr char PLAY_ACTION[] = "sound_play";
constexpr char CLICK_BACKGROUND[] = "/phone/resource/theme/ZamoImage/Theme1/list_item_click_bg.png";
constexpr int RING_VOLUME_TYPE = 1;
constexpr int MAX_RING_VOLUME = 15;
constexpr int SET_FAILED_MS = 3000;

NS_SETTING::CSoundController* Sound()
{
    return NS_SETTING::CSoundController::GetInstance();
}

// The file name, which is the whole path when it has no folder.
std::string FileName(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

} // namespace

CDlgRingtone::CDlgRingtone(QWidget* parent)
    : CDlgBaseSubPage(parent), m_ring(this, [] { Sound()->StopRing(); }),
      m_keyClicks(this, [] { Sound()->SetKeypressSoundMuted(false); })
{
    m_pFrameList->SetItemClickBG(CLICK_BACKGROUND);
    InitPageData();
    for (QTimer* timer : {&m_firstPreview, &m_play})
        timer->setInterval(PREVIEW_DELAY_MS);
    connect(&m_firstPreview, &QTimer::timeout, this, &CDlgRingtone::FirstPreview);
    connect(&m_play, &QTimer::timeout, this, &CDlgRingtone::OnPlaying);
}

CDlgRingtone::~CDlgRingtone()
{
    Quiet();
}

// A move by keypad picks the ring that it lands on, so that the marked ring is always the one that Save stores.
void CDlgRingtone::InitPageData()
{
    setFocusPolicy(Qt::StrongFocus);
    m_bActionOnMove = true;
}

void CDlgRingtone::Init()
{
    m_firstPreview.start();
}

void CDlgRingtone::Uninit()
{
    Quiet();
}

void CDlgRingtone::Quiet()
{
    m_firstPreview.stop();
    m_play.stop();
    Pause();
    RestoreKeypressSound();
}

bool CDlgRingtone::LoadPageData()
{
    RingFileListData list;
    if (!Sound()->GetRingFileList(&list))
        return LoadFailed();
    SetCurrentPageData(list);
    m_bLoaded = true;
    return true;
}

// The rows are built anew from the list; the ring in use is selected, the last of the same path when there are
// several, the first row when it is not in the list.
void CDlgRingtone::SetCurrentPageData(RingFileListData& list)
{
    ClearAllContent();
    m_ringPaths.clear();
    if (list.paths.empty())
        return;

    const std::string inUse = Sound()->GetCurrentRingPath();
    QVector<QWidgetPair> rows;
    int selected = 0;
    for (const std::string& path : list.paths) {
        const std::string name = FileName(path);
        if (name.empty())
            continue;
        if (path == inUse)
            selected = rows.size();
        QWidgetPair row;
        row.label = toQString(name);
        row.action = PLAY_ACTION;
        row.itemType = ITEM_RADIO;
        rows.append(std::move(row));
        m_ringPaths.push_back(path);
    }
    if (!rows.isEmpty())
        AddWidget(rows, true);
    SetCurrentIndex(selected);
    m_iCurrentRow = selected;
}

bool CDlgRingtone::OnAction(const QString& action)
{
    if (action != PLAY_ACTION)
        return false;
    OnCurrentRowChanged(m_pFrameList->GetSelectDataIndex());
    return true;
}

void CDlgRingtone::OnCurrentRowChanged(int row)
{
    if (row == m_iCurrentRow)
        return;
    m_iCurrentRow = row;
    RequestPlayRing();
}

// Picks in quick succession restart the wait, so only the last one plays.
void CDlgRingtone::RequestPlayRing()
{
    m_play.stop();
    Pause();
    m_play.start();
}

void CDlgRingtone::OnPlaying()
{
    Preview();
}

void CDlgRingtone::Preview()
{
    if (!IsRing(m_iCurrentRow))
        return;
    m_play.stop();
    m_ring.Set([path = m_ringPaths[m_iCurrentRow]] { Sound()->PlayRing(path); });
}

void CDlgRingtone::FirstPreview()
{
    if (!m_firstPreview.isActive())
        return;
    m_firstPreview.stop();
    if (const int row = m_pFrameList->GetSelectDataIndex(); IsRing(row))
        m_ring.Set([path = m_ringPaths[row]] { Sound()->PlayRing(path); });
}

void CDlgRingtone::Pause()
{
    m_ring.Undo();
}

bool CDlgRingtone::IsStatusChanged()
{
    return IsRing(m_iCurrentRow) && m_ringPaths[m_iCurrentRow] != Sound()->GetCurrentRingPath();
}

// A ring that cannot be stored keeps the page, with the user's pick.
bool CDlgRingtone::SavePageData()
{
    if (!m_bLoaded)
        return LoadInsteadOfSaving(*this);
    return SetToSystem() || !IsStatusChanged();
}

bool CDlgRingtone::SetToSystem()
{
    m_bSaved = false;
    if (!IsRing(m_iCurrentRow) || m_ringPaths[m_iCurrentRow] == Sound()->GetCurrentRingPath())
        return false;
    m_bSaved = Sound()->SetCurrentRingPath(m_ringPaths[m_iCurrentRow]);
    if (!m_bSaved)
        ShowSaveFailure("Set failly!", SET_FAILED_MS);
    return m_bSaved;
}

bool CDlgRingtone::SaveCompleted()
{
    return m_bSaved;
}

bool CDlgRingtone::IsShowVolumeBar(int& type, int& minimum, int& maximum, QRect& /*rect*/,
                                   std::string& /*background*/) const
{
    type = RING_VOLUME_TYPE;
    minimum = 0;
    maximum = MAX_RING_VOLUME;
    return true;
}

void CDlgRingtone::showEvent(QShowEvent* event)
{
    MuteKeypressSound();
    CDlgBaseSubPage::showEvent(event);
}

void CDlgRingtone::hideEvent(QHideEvent* event)
{
    Quiet();
    CDlgBaseSubPage::hideEvent(event);
}

// Key clicks are only silenced, never stored as off: a power cut on this page must not leave the phone without them.
void CDlgRingtone::MuteKeypressSound()
{
    m_keyClicks.Set([] { Sound()->SetKeypressSoundMuted(true); });
}

void CDlgRingtone::RestoreKeypressSound()
{
    m_keyClicks.Undo();
}
