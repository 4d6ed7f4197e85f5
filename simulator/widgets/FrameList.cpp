/*
 * Shows a column of equally high rows that a delegate supplies, with one selection and a scroll
 * bar that counts in whole rows. RefreshData drops the old rows, lets the delegate add new ones
 * through AddItem, places them and only then selects, because scrolling to the selection needs the
 * bar's new range. Keys, clicks and callers all change the selection through SelectByIndex, and a
 * row's action comes back through OnListItemAction to the signal and the delegate. The rows lie in
 * a viewport widget, while their backgrounds are painted by the list beneath them.
 */
#include "platform/FrameList.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "platform/Keypad.h"
#include "settings/frame/MsgBox.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int PADDING = 7;       // above and below the rows
constexpr int SIDE_PADDING = 12; // beside them; a narrow list has half of it
constexpr int NARROW_WIDTH = 300;
constexpr int MAX_WIDTH = 536;
constexpr int CONTENT_MARGIN = 10;
constexpr int SCROLL_BAR_WIDTH = 20;
constexpr int NOTE_POINTS = 18;

} // namespace

CFrameListBase::CFrameListBase(QWidget* parent)
    : QWidget(parent), m_pViewport(new QWidget(this)), m_pScrollBar(new QScrollBar(Qt::Vertical, this))
{
    m_pScrollBar->setRange(0, 0);
    m_pScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollBar->setAttribute(Qt::WA_OpaquePaintEvent, false); // The style draws no background for it.
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CFrameListBase::PlaceRows);
}

void CFrameListBase::SetFrameListDelegate(IFrameListDelegate* delegate)
{
    // The old delegate is told first, while it is still the current one. Setting the same delegate
    // again therefore detaches and attaches it anew.
    if (m_pDelegate)
        m_pDelegate->OnFrameListDetach(this);
    m_pDelegate = delegate;
    if (m_pDelegate)
        m_pDelegate->OnFrameListAttach(this);
}

void CFrameListBase::SetNote(const QString& note)
{
    m_strNote = note;
    update();
}

void CFrameListBase::RefreshData(int index)
{
    // A delegate that no longer counts this list as its own must not fill it; the rows shown then
    // stay as they are.
    if (!m_pDelegate || !m_pDelegate->IsFrameListAttach(this))
        return;
    Clear(false);
    // While this is set, AddItem leaves out the layout, so that a load of many rows is laid out
    // once, below, and not once for each row.
    m_bLoading = true;
    m_pDelegate->OnLoadData(this, index, VisibleRowCount());
    m_bLoading = false;
    PlaceRows();
    // A negative index selects the first row and one past the end the last. In an empty list this
    // comes to -1, which is no selection.
    SelectByIndex(std::min(std::max(index, 0), GetTotalDataCount() - 1));
}

void CFrameListBase::AddItem(CListItem* item)
{
    m_items.push_back(item);
    item->setParent(m_pViewport);
    // The list takes over both roles, so an action given to the row's constructor is replaced
    // here.
    item->SetItemAction(this);
    item->SetDelegate(this);
    if (!m_bLoading)
        PlaceRows();
}

void CFrameListBase::Clear(bool reset)
{
    m_iSelected = -1;
    // The selection is reset and the rows are taken out before the delegate hears of them, so a
    // call back into the list finds it empty and not half cleared. The delegate gets each row
    // before Release clears its content. No CurrentIndexChanged is sent.
    for (CListItem* item : std::exchange(m_items, {})) {
        if (m_pDelegate)
            m_pDelegate->OnItemDetach(this, item);
        item->Release();
    }
    m_pScrollBar->hide();
    if (reset)
        m_pScrollBar->setValue(0);
    update();
}

int CFrameListBase::GetSelectDataIndex() const
{
    return m_iSelected < 0 ? -1 : GetSelectItem()->GetDataIndex();
}

CListItem* CFrameListBase::GetSelectItem() const
{
    return m_iSelected < 0 ? nullptr : m_items[m_iSelected];
}

void CFrameListBase::SelectByIndex(int index)
{
    if (index < 0 || index >= GetTotalDataCount())
        index = -1;
    const bool changed = index != m_iSelected;
    if (CListItem* previous = GetSelectItem(); previous && changed)
        previous->SetSelected(false);
    // Set before scrolling, as ScrollToSelection reads it. The row is then marked with
    // SetSelected, not SetSelect, which would lead back here through OnItemSelect.
    m_iSelected = index;
    if (index >= 0) {
        ScrollToSelection();
        m_items[index]->SetSelected(true);
    }
    if (changed)
        emit CurrentIndexChanged(index);
}

void CFrameListBase::SelectByDataIndex(int dataIndex)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [dataIndex](const CListItem* item) { return item->GetDataIndex() == dataIndex; });
    // When no row has the data index, this passes the end position, which SelectByIndex turns into
    // no selection.
    SelectByIndex(static_cast<int>(found - m_items.begin()));
}

void CFrameListBase::SetSelectionShown(bool shown)
{
    if (std::exchange(m_bSelectionShown, shown) != shown)
        update();
}

bool CFrameListBase::eventFilter(QObject* /*target*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || m_items.empty() || !isVisible())
        return false;
    const int count = GetTotalDataCount();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        // Up wraps from the first row to the last, and also goes there when nothing is selected.
        SelectByIndex(m_iSelected > 0 ? m_iSelected - 1 : count - 1);
        return true;
    case Qt::Key_Down:
        // With 5 rows, Down from 4 gives 5 % 5 = 0; with nothing selected, -1 + 1 also gives 0.
        // The check for an empty list above keeps the divisor from being zero.
        SelectByIndex((m_iSelected + 1) % count);
        return true;
    case KEY_OK:
        if (CListItem* item = GetSelectItem())
            item->DoAction(ITEM_ACTION_CLICK);
        return true;
    default:
        return false;
    }
}

QMargins CFrameListBase::GetContentMargins() const
{
    return {CONTENT_MARGIN, 0, CONTENT_MARGIN, 0};
}

bool CFrameListBase::CanTakeFocus() const
{
    // While a popup box is open, only the lists inside the topmost one may take focus.
    const CDlgBasePopupBox* box = MsgBox_GetTopPopupBox();
    return isVisible() && (!box || box->isAncestorOf(this));
}

void CFrameListBase::OnItemSelect(CListItem* item)
{
    SelectByIndex(static_cast<int>(std::find(m_items.begin(), m_items.end(), item) - m_items.begin()));
}

void CFrameListBase::OnItemDrag(int rows)
{
    m_pScrollBar->setValue(m_pScrollBar->value() + rows);
}

void CFrameListBase::OnListItemAction(CListItem* item, int action)
{
    if (action == ITEM_ACTION_CLICK)
        emit ProcessCurrentItem(item->GetAction());
    // Read after the signal, since a slot may have changed the delegate.
    if (m_pDelegate)
        m_pDelegate->OnItemAction(this, item, action);
}

int CFrameListBase::VisibleRowCount() const
{
    // At least 1, even in a list too low for a row; ScrollToSelection relies on it for its bounds.
    return std::max(1, (height() - PADDING) / CListItem::HEIGHT);
}

// Rows that are scrolled away stay shown, outside the viewport, so that their editors keep focus and state.
void CFrameListBase::PlaceRows()
{
    const int usedWidth = std::min(width(), MAX_WIDTH);
    const int side = usedWidth < NARROW_WIDTH ? SIDE_PADDING / 2 : SIDE_PADDING;
    const int hiddenRows = std::max(0, GetTotalDataCount() - VisibleRowCount());
    m_pViewport->setGeometry(side, PADDING, usedWidth - 2 * side, VisibleRowCount() * CListItem::HEIGHT);

    // Setting the range can change the bar's value, and valueChanged would call this method again
    // in the middle of its work.
    const QSignalBlocker blocker(m_pScrollBar);
    m_pScrollBar->setGeometry(usedWidth - SCROLL_BAR_WIDTH, PADDING, SCROLL_BAR_WIDTH, m_pViewport->height());
    m_pScrollBar->setRange(0, hiddenRows);
    m_pScrollBar->setPageStep(VisibleRowCount());
    m_pScrollBar->setVisible(hiddenRows > 0);

    // Scrolled by 2, the first row starts two row heights above the viewport and the third at its
    // top.
    int y = -m_pScrollBar->value() * CListItem::HEIGHT;
    for (CListItem* item : m_items) {
        item->setGeometry(0, y, m_pViewport->width(), CListItem::HEIGHT);
        item->show();
        y += CListItem::HEIGHT;
    }
    update();
}

void CFrameListBase::ScrollToSelection()
{
    // Moves no further than needed. With 5 visible rows and row 7 selected, the value is held
    // between 3 and 7: from 0 it goes to 3, and from 4 it stays.
    m_pScrollBar->setValue(std::clamp(m_pScrollBar->value(), m_iSelected - VisibleRowCount() + 1, m_iSelected));
}

void CFrameListBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_items.empty()) {
        painter.setPen(sim::MUTED_TEXT);
        painter.setFont(sim::Font(NOTE_POINTS));
        sim::DrawFittedText(painter, rect(), Qt::AlignCenter, m_strNote);
    }
    for (const CListItem* item : m_items) {
        // Rows are placed relative to the viewport, but this painter works in the list's
        // coordinates.
        const QRect row = item->geometry().translated(m_pViewport->pos());
        if (!m_pViewport->geometry().contains(row) || !event->rect().intersects(row))
            continue;
        if (item->IsDown() && item->NeedsClickBG())
            sim::DrawPicture(painter, row, m_strClickBG);
        else if (item->IsSelected() && m_bSelectionShown)
            sim::DrawPicture(painter, row, m_strSelectBG);
        else if (row.bottom() != m_pViewport->geometry().bottom())
            painter.fillRect(row.x() + CONTENT_MARGIN, row.bottom(), row.width() - 2 * CONTENT_MARGIN, 1,
                             sim::SEPARATOR);
    }
}

void CFrameListBase::resizeEvent(QResizeEvent* /*event*/)
{
    PlaceRows();
    if (m_iSelected >= 0)
        ScrollToSelection();
}

void CFrameListBase::wheelEvent(QWheelEvent* event)
{
    // Turning the wheel away from the user gives a positive delta, so the sign is turned: 120
    // moves the list one row back towards its start.
    OnItemDrag(-event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
}

CFrameList::CFrameList(QWidget* parent) : CFrameListBase(parent)
{
    m_strSelectBG = ThemePath("common/widget/subpage_select_bg.png");
    m_strClickBG = ThemePath("Theme1/list_item_click_bg.png");
}
