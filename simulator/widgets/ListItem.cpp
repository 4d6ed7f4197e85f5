/*
 * Handles the state and the mouse input of one list row. A press marks the row, a drag of a row's
 * height or more scrolls the list instead, and a release inside a row still marked selects it and
 * then runs its action. With a delegate, selection goes through the list, which calls SetSelected
 * in turn; a row without one selects itself.
 */
#include "platform/FrameList.h"

#include "simulator/shell/Idle.h"
#include "simulator/widgets/Look.h"

#include <QMouseEvent>
#include <QPainter>

CListItem::CListItem(int type, QWidget* parent, IListItemAction* action)
    : QWidget(parent), m_iType(type), m_pAction(action)
{
    resize(width(), HEIGHT);
}

void CListItem::Release()
{
    // Cut off first, so that nothing the row still receives before its deletion reaches the list.
    // Deletion is put off because the list may be cleared from within this row's own mouse
    // handler.
    m_pDelegate = nullptr;
    m_pAction = nullptr;
    ClearContent();
    hide();
    sim::DeleteWhenIdle(this);
}

void CListItem::SetDelegate(IListItemDelegate* delegate)
{
    m_pDelegate = delegate;
}

void CListItem::ClearContent()
{
    m_bSelected = false;
    m_bPressed = false;
}

void CListItem::SetSelect(bool select)
{
    if (m_pDelegate && select)
        m_pDelegate->OnItemSelect(this);
    else
        SetSelected(select);
}

void CListItem::SetSelected(bool selected)
{
    if (std::exchange(m_bSelected, selected) != selected)
        update();
}

bool CListItem::IsDown() const
{
    // In a list without a click picture, a pressed row does not count as down.
    return m_bPressed && (!m_pDelegate || !m_pDelegate->GetItemClickBG().empty());
}

void CListItem::DoAction(int action)
{
    if (m_pAction)
        m_pAction->OnListItemAction(this, action);
}

QMargins CListItem::ContentMargins() const
{
    return m_pDelegate ? m_pDelegate->GetContentMargins() : QMargins();
}

bool CListItem::CanTakeFocus() const
{
    return !m_pDelegate || m_pDelegate->CanTakeFocus();
}

void CListItem::PaintDownBg(QPainter& painter, const char* picture, const QRect& target) const
{
    if (IsDown() && (picture || m_pDelegate))
        sim::DrawPicture(painter, target.isEmpty() ? rect() : target,
                         picture ? picture : m_pDelegate->GetItemClickBG());
}

void CListItem::SetPressed(bool pressed)
{
    m_bPressed = pressed;
    update();
}

bool CListItem::ProcessMousePress(QMouseEvent* event)
{
    m_iDragY = event->globalY();
    SetPressed(true);
    return true;
}

bool CListItem::ProcessMouseRelease(QMouseEvent* event, bool fireAction)
{
    // Worked out before SetPressed clears the mark.
    const bool clicked = m_bPressed && rect().contains(event->pos());
    SetPressed(false);
    if (clicked) {
        // Selected before the action runs, so that its receiver finds this row as the current one.
        SetSelect(true);
        if (fireAction)
            DoAction(ITEM_ACTION_CLICK);
    }
    return clicked;
}

void CListItem::mousePressEvent(QMouseEvent* event)
{
    ProcessMousePress(event);
}

void CListItem::mouseMoveEvent(QMouseEvent* event)
{
    // Global coordinates, because the row itself moves as the list scrolls. Less than one row
    // either way gives 0.
    const int rows = (m_iDragY - event->globalY()) / HEIGHT;
    if (rows == 0 || !m_pDelegate)
        return;
    // The anchor moves by whole rows only: after a drag of two and a half rows, the half still
    // counts towards the next step. Dropping the mark keeps the release from being a click.
    m_iDragY -= rows * HEIGHT;
    SetPressed(false);
    m_pDelegate->OnItemDrag(rows);
}

void CListItem::mouseReleaseEvent(QMouseEvent* event)
{
    ProcessMouseRelease(event, true);
}
