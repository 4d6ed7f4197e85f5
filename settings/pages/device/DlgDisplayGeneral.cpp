/*
 * Binds three boxes to the display record and lets the user see the active level on the real light
 * before it is stored. Choosing or highlighting a level lights the screen through m_preview, with
 * the backlight events closed; Uninit() undoes this, and EndPreview() brings back the stored level
 * and opens the events. Keys, clicks, focus moves and showing the page all lead to
 * ResetBacklight(), which sets the light again. Until a load has succeeded, m_bPreviewReady keeps
 * changes of the level box from reaching the light.
 */
#include "settings/pages/device/DlgDisplayGeneral.h"

#include "settings/pages/common/PageRows.h"

#include "UICommon/UIKernel/TextConversion.h"
#include "platform/Keypad.h"
#include "platform/Log.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace {

constexpr int BRIGHTEST = 10;

const std::vector<Choice> INACTIVE_LEVELS = {{"Low", BACKLIGHT_LOW}, {"Off", BACKLIGHT_OFF}};
const std::vector<Choice> BACKLIGHT_TIMES = {{"Always On", 0}, {"15 s", 15},   {"30 s", 30},   {"60 s", 60},
                                             {"120 s", 120},   {"300 s", 300}, {"600 s", 600}, {"1800 s", 1800}};

// A stored time between two entries is shown as the nearer one, by these limits: up to 22 s is 15 s, and so on.
struct TimeStep
{
    int upTo;
    int shown;
};
// Must stay in rising order, as the first limit not exceeded wins: 89 gives 60 and 90 gives 120.
// Zero or less gives Always On, and from 1200 the loop runs out and LONGEST_TIME applies. Each
// result needs an entry in BACKLIGHT_TIMES, or SelectValue() would leave the box unchanged.
constexpr TimeStep TIME_STEPS[] = {{0, 0}, {22, 15}, {44, 30}, {89, 60}, {209, 120}, {449, 300}, {1199, 600}};
constexpr int LONGEST_TIME = 1800;

int SnapBacklightTime(int seconds)
{
    for (const TimeStep& step : TIME_STEPS) {
        if (seconds <= step.upTo)
            return step.shown;
    }
    return LONGEST_TIME;
}

int ValueOf(const QComboBox* box, int index)
{
    return box->itemData(index).toInt();
}

// A value without an entry leaves the box as it is.
void SelectValue(QComboBox* box, int value)
{
    if (const int index = box->findData(value); index >= 0)
        box->setCurrentIndex(index);
}

bool KeepsPreview(int key)
{
    return key == KEY_OK || key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

CDlgDisplayGeneral::CDlgDisplayGeneral(QWidget* parent) : CRecordPage(parent)
{
    InitData();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { OnFocusMoved(focus); });
}

void CDlgDisplayGeneral::InitData()
{
    PageRows rows(this);
    m_pActiveLevel = rows.AddChoice("Backlight Active Level", {});
    AddLevels(m_pActiveLevel, 1, BRIGHTEST);
    m_pInactiveLevel = rows.AddChoice("Backlight Inactive Level", INACTIVE_LEVELS);
    m_pBacklightTime = rows.AddChoice("Backlight Time", BACKLIGHT_TIMES);

    auto comboValue = [](QComboBox* box) { return [box] { return ValueOf(box, box->currentIndex()); }; };
    Bind(
        &DisplayGeneralData::activeLevel, m_pActiveLevel, [this](int level) { SelectValue(m_pActiveLevel, level); },
        comboValue(m_pActiveLevel));
    Bind(
        &DisplayGeneralData::inactiveLevel, m_pInactiveLevel,
        [this](int level) { SelectValue(m_pInactiveLevel, level); }, comboValue(m_pInactiveLevel));
    Bind(
        &DisplayGeneralData::backlightTime, m_pBacklightTime, [this](int seconds) { ShowBacklightTime(seconds); },
        comboValue(m_pBacklightTime));

    connect(m_pActiveLevel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDlgDisplayGeneral::OnActiveLevelChange);
    // This signal comes while the user moves through the open list, so the light follows before a
    // level is chosen.
    connect(m_pActiveLevel, qOverload<int>(&QComboBox::highlighted), this, &CDlgDisplayGeneral::OnActiveLevelChange);
    rows.Show();
}

void CDlgDisplayGeneral::ShowBacklightTime(int seconds)
{
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CurBackTimeis %d \n", seconds);
    seconds = SnapBacklightTime(seconds);
    app_log(LOG_SETTINGS, LEVEL_TRACE, "CurBackTimeis %d \n", seconds);
    SelectValue(m_pBacklightTime, seconds);
}

void CDlgDisplayGeneral::Init()
{
    m_bPreviewReady = false;
}

void CDlgDisplayGeneral::Uninit()
{
    m_preview.Undo();
    m_bPreviewReady = false;
}

void CDlgDisplayGeneral::Preview(int level)
{
    m_preview.Set([level] {
        backlight_OpenBacklightEvent(false);
        backlight_SetBacklightLevel(level);
    });
}

// The light goes back to the stored level, which the open events then keep.
void CDlgDisplayGeneral::EndPreview()
{
    DisplayGeneralData stored;
    // When the record cannot be read the light stays as it is, but the events are opened all the
    // same, since the preview closed them.
    if (NS_SETTING::CDisplayController::GetInstance()->GetGeneralData(&stored))
        backlight_SetBacklightLevel(stored.activeLevel);
    backlight_OpenBacklightEvent(true);
}

bool CDlgDisplayGeneral::LoadPageData()
{
    // The load stands first so that it runs even when the flag is already set. The flag is still
    // false during the first load, so filling the boxes previews nothing; a later failed load
    // leaves it set and returns true.
    m_bPreviewReady = CRecordPage::LoadPageData() || m_bPreviewReady;
    return m_bPreviewReady;
}

void CDlgDisplayGeneral::OnActiveLevelChange(int index)
{
    if (m_bPreviewReady)
        Preview(ValueOf(m_pActiveLevel, index));
}

void CDlgDisplayGeneral::ResetBacklight(int level)
{
    Preview(level != -1 ? level : ValueOf(m_pActiveLevel, m_pActiveLevel->currentIndex()));
}

// The arrow keys move through the rows and step the levels, which preview themselves; anything else the user does
// brings back the chosen level.
bool CDlgDisplayGeneral::eventFilter(QObject* target, QEvent* event)
{
    if (event && isChildOf(target, this)) {
        const bool keyLeavingPreview =
            event->type() == QEvent::KeyPress && !KeepsPreview(static_cast<QKeyEvent*>(event)->key());
        if (keyLeavingPreview || event->type() == QEvent::MouseButtonPress)
            ResetBacklight(-1);
    }
    return CRecordPage::eventFilter(target, event);
}

void CDlgDisplayGeneral::OnFocusMoved(QWidget* focus)
{
    // The signal reports focus changes of the whole application, with null when no widget has the
    // focus; only those within this page may touch the light.
    if (!isAncestorOf(focus) && focus != this)
        return;
    if (focus == m_pActiveLevel && m_bPreviewReady)
        OnActiveLevelChange(m_pActiveLevel->currentIndex());
    else
        ResetBacklight(-1);
}

void CDlgDisplayGeneral::showEvent(QShowEvent* event)
{
    DisplayGeneralData stored;
    // Before a load the box does not show the stored level, so the level is read from the record,
    // and if that fails the light goes to BRIGHTEST.
    if (m_bPreviewReady)
        ResetBacklight(-1);
    else
        ResetBacklight(ReadRecord(stored) ? stored.activeLevel : BRIGHTEST);
    CRecordPage::showEvent(event);
}

bool CDlgDisplayGeneral::ReadRecord(DisplayGeneralData& record) const
{
    return NS_SETTING::CDisplayController::GetInstance()->GetGeneralData(&record);
}

bool CDlgDisplayGeneral::WriteRecord(const DisplayGeneralData& record)
{
    if (!NS_SETTING::CDisplayController::GetInstance()->SetGeneralData(record))
        return false;
    // Reached only once the record is stored; a refused write leaves the events untouched.
    backlight_RefreshEvent();
    return true;
}
