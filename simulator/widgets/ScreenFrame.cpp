/*
 * Provides a main window that leaves key presses to others, a volume bar, a variant of that bar
 * that hides itself, and a translucent mask. The bar keeps no copy of the volume: painting and
 * stepping both read the stored value through GetVolume, so a step only has to store the new value
 * and ask for a repaint. The hiding variant takes the volume keys only while it is shown, and each
 * key event it takes restarts its timer.
 */
#include "platform/ScreenFrame.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Config.h"
#include "platform/Keypad.h"
#include "platform/Log.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int VOLUME_BAR_SHOWN_MS = 2000;
constexpr int VOLUME_ICON_WIDTH = 44;
constexpr int VOLUME_TRACK_HEIGHT = 8;
constexpr int VOLUME_TRACK_END_MARGIN = VOLUME_ICON_WIDTH / 3;
constexpr QColor MASK_COLOR(0, 0, 0, 130);

const char* VolumeKey(int type)
{
    return type == VOLUME_RING ? "Volume.Ring" : "Volume.Speaker";
}

} // namespace

// QDialog would close on Escape.
void CBaseMainWnd::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

// Refusing here keeps Tab and Shift+Tab from moving the focus along Qt's own chain.
bool CBaseMainWnd::focusNextPrevChild(bool /*next*/)
{
    return false;
}

void CVolumeBar::SetRange(int minimum, int maximum)
{
    m_iMinimum = minimum;
    // The range stays at least one wide because paintEvent divides by it: SetRange(5, 5) gives 5
    // to 6.
    m_iMaximum = std::max(maximum, minimum + 1);
}

int CVolumeBar::GetVolume() const
{
    return std::clamp(configParser_GetConfigInt(VolumeKey(m_iType)), m_iMinimum, m_iMaximum);
}

void CVolumeBar::StepVolume(int step)
{
    // A step at either end stores the same value again: with a maximum of 15, 15 + 1 becomes 15.
    const int volume = std::clamp(GetVolume() + step, m_iMinimum, m_iMaximum);
    if (!configParser_SetConfigString(VolumeKey(m_iType), std::to_string(volume)))
        app_log(LOG_SHELL, LEVEL_WARNING, "The volume could not be stored\n");
    update();
}

void CVolumeBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    sim::DrawPanel(painter, rect(), sim::WHITE, sim::OUTLINE);
    sim::DrawPicture(painter, rect(), m_strBackground);
    sim::DrawIcon(painter, QRect(0, 0, VOLUME_ICON_WIDTH, height()),
                  ThemePath(m_iIconType == VOLUME_RING ? "common/menu/ringtone.png" : "common/menu/sound.png"));

    QRect track(VOLUME_ICON_WIDTH, (height() - VOLUME_TRACK_HEIGHT) / 2,
                width() - VOLUME_ICON_WIDTH - VOLUME_TRACK_END_MARGIN, VOLUME_TRACK_HEIGHT);
    sim::DrawPanel(painter, track, sim::SEPARATOR);
    // Multiplying before dividing keeps the integer result useful: a track of 300, a range of 0 to
    // 15 and volume 5 give 300 * 5 / 15 = 100 pixels.
    track.setWidth(track.width() * (GetVolume() - m_iMinimum) / (m_iMaximum - m_iMinimum));
    sim::DrawPanel(painter, track, sim::ACCENT);
}

CAutoVolumeBar::CAutoVolumeBar(QWidget* parent) : CVolumeBar(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(VOLUME_BAR_SHOWN_MS);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void CAutoVolumeBar::SetVolumeBarVisible(bool visible)
{
    setVisible(visible);
    if (visible)
        m_hideTimer.start();
}

bool CAutoVolumeBar::ProcessKeyEvent(int key, bool pressed)
{
    if (isHidden() || (key != KEY_VOLUME_DOWN && key != KEY_VOLUME_UP))
        return false;
    if (pressed)
        StepVolume(key == KEY_VOLUME_UP ? 1 : -1);
    // The release restarts the time too, so the bar stays for the full interval after the key is
    // let go.
    m_hideTimer.start();
    return true;
}

bool CAutoVolumeBar::eventFilter(QObject* /*target*/, QEvent* event)
{
    // A press on a watched object hides the bar, and the false below still lets that object have
    // the press.
    if (event->type() == QEvent::MouseButtonPress)
        hide();
    return false;
}

CMaskFrame::CMaskFrame(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void CMaskFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), MASK_COLOR);
}
