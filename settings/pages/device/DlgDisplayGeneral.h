// The backlight page: the level of the screen light while the phone is in use, the level it falls to when the phone is
// left alone, and how long it waits before it falls. While the page is on the screen, the light shows the active level
// that is chosen in it.
#pragma once

#include "platform/Display.h"
#include "settings/pages/common/RecordPage.h"
#include "settings/pages/common/TemporaryState.h"

class CDlgDisplayGeneral : public CRecordPage<DisplayGeneralData>
{
    Q_OBJECT
public:
    explicit CDlgDisplayGeneral(QWidget* parent);

    void Init() override;
    void Uninit() override;
    bool LoadPageData() override;
    bool eventFilter(QObject* target, QEvent* event) override;

    // -1 lights the screen at the active level chosen in the page.
    void ResetBacklight(int level);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnActiveLevelChange(int index);

private:
    void InitData();
    void ShowBacklightTime(int seconds);
    // Lights the screen at a level, its events closed.
    void Preview(int level);
    static void EndPreview();
    void OnFocusMoved(QWidget* focus);
    bool ReadRecord(DisplayGeneralData& record) const override;
    bool WriteRecord(const DisplayGeneralData& record) override;

    bool m_bPreviewReady = false; // the combo boxes show the stored record, so their levels can be previewed
    // The light at a level chosen and not stored, with the events that would change it closed.
    TemporaryState m_preview{this, [] { EndPreview(); }};
    QComboBox* m_pBacklightTime = nullptr;
    QComboBox* m_pActiveLevel = nullptr;
    QComboBox* m_pInactiveLevel = nullptr;
};
