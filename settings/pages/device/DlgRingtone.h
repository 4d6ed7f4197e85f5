// The ringtone page: one row per ring file, the ring in use marked. Half a second after the user picks a row its ring
// plays; Save makes it the ring in use. While the page is on the screen key clicks are silenced, so that they do not
// spoil the preview, and the volume keys set the ring volume.
#pragma once

#include "platform/Sound.h"
#include "platform/SubPage.h"
#include "settings/pages/common/TemporaryState.h"

#include <QTimer>

class CDlgRingtone : public CDlgBaseSubPage
{
    Q_OBJECT
public:
    explicit CDlgRingtone(QWidget* parent);
    ~CDlgRingtone() override;

    void Init() override;
    void Uninit() override;
    bool IsShowVolumeBar(int& type, int& minimum, int& maximum, QRect& rect, std::string& background) const override;
    bool OnAction(const QString& action) override;
    bool LoadPageData() override;
    bool IsStatusChanged() override;
    bool SavePageData() override;
    bool SaveCompleted() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnCurrentRowChanged(int row);
    void FirstPreview();
    void RequestPlayRing();
    void OnPlaying();

private:
    void InitPageData();
    void SetCurrentPageData(RingFileListData& list);
    bool IsRing(int row) const { return static_cast<size_t>(row) < m_ringPaths.size(); }
    void Pause();
    void Preview();
    bool SetToSystem();
    // Leaving, for good or for now: nothing plays any more and the keypress sound is back.
    void Quiet();
    void MuteKeypressSound();
    void RestoreKeypressSound();

    int m_iCurrentRow = 0; // whose ring is previewed and saved
    bool m_bSaved = false;
    bool m_bLoaded = false; // whether the rows show a list that was read
    QTimer m_firstPreview;
    QTimer m_play;
    std::vector<std::string> m_ringPaths; // one for each row
    TemporaryState m_ring;                // a ring that plays
    TemporaryState m_keyClicks;           // silenced
};
