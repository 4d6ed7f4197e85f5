#include "simulator/shell/MainMenu.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Keypad.h"
#include "platform/WindowStack.h"
#include "simulator/shell/Opening.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int ROWS = 2;
constexpr QSize TILE_SIZE(190, 156);
constexpr int TILE_GAP = 6;
constexpr QRect RECT_ICON(0, 14, 190, 92);
constexpr QRect RECT_CAPTION(8, 110, 174, 36);
constexpr int CAPTION_POINTS = 19;
constexpr QColor SELECTED_TILE(255, 255, 255, 36);

} // namespace

CDlgMenu::CDlgMenu(const sim::Menu& menu) : CBaseDialog(nullptr), MenuWindow(menu)
{
    m_eWindowType = WT_MENU;
    m_strTitle = QString::fromStdString(menu.title);
    FillSoftkeys(m_vecSoftKey);
}

void CDlgMenu::UpdateWnd()
{
    if (ReloadEntries())
        Select(0);
}

void CDlgMenu::OnFocusChanged(bool focused)
{
    if (focused)
        setFocus(Qt::OtherFocusReason);
}

QRect CDlgMenu::TileRect(int index) const
{
    const QSize step = TILE_SIZE + QSize(TILE_GAP, TILE_GAP);
    const int columns = (Count() + ROWS - 1) / ROWS;
    const int left = (width() - columns * step.width() + TILE_GAP) / 2;
    return {QPoint(left + index / ROWS * step.width(), index % ROWS * step.height()), TILE_SIZE};
}

void CDlgMenu::Select(int index)
{
    m_iSelected = Count() == 0 ? -1 : (index + Count()) % Count();
    update();
}

bool CDlgMenu::OnAction(const QString& action)
{
    if (action == "Back")
        UIManager_PutPrivateDlg(this);
    else if (action == "Enter" && m_iSelected >= 0)
        sim::OpenEntry(Entries()[m_iSelected]);
    return true;
}

bool CDlgMenu::eventFilter(QObject* /*target*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == KEY_OK || key == KEY_CANCEL)
        return OnAction(key == KEY_OK ? "Enter" : "Back");

    static const std::map<int, int> steps = {
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_Left, -ROWS}, {Qt::Key_Right, ROWS}};
    const auto step = steps.find(key);
    if (step != steps.end())
        Select(m_iSelected + step->second);
    return step != steps.end();
}

void CDlgMenu::mousePressEvent(QMouseEvent* event)
{
    for (int index = 0; index < Count(); ++index) {
        if (TileRect(index).contains(event->pos()))
            Select(index);
    }
}

void CDlgMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (TileRect(m_iSelected).contains(event->pos()))
        OnAction("Enter");
}

void CDlgMenu::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(sim::WHITE);
    painter.setFont(sim::Font(CAPTION_POINTS));
    for (int index = 0; index < Count(); ++index) {
        const QRect tile = TileRect(index);
        const sim::MenuEntry& entry = Entries()[index];
        if (index == m_iSelected)
            sim::DrawPanel(painter, tile, SELECTED_TILE, sim::ACCENT, sim::SELECTED_OUTLINE_WIDTH);
        sim::DrawIcon(painter, RECT_ICON.translated(tile.topLeft()), ThemePath("common/mainmenu/" + entry.iconName));
        sim::DrawFittedText(painter, RECT_CAPTION.translated(tile.topLeft()), Qt::AlignCenter,
                            QString::fromStdString(entry.displayText));
    }
}
