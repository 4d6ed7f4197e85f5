/*
 * Puts a frame list inside a popup box and settles how a choice in it ends the box. The base box
 * is the list's delegate: UpdateWnd attaches it and loads the rows, key presses and the OK button
 * are turned into list actions, and done empties and detaches the list. The subclasses differ in
 * where the rows come from, either a delegate passed in, a menu's entries or a fixed set, and in
 * what a row's action does. Rows made here carry their meaning in the data index.
 */
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/PopupBox.h"
#include "settings/frame/MsgBox.h"
#include "simulator/shell/BluetoothPages.h"
#include "simulator/shell/Idle.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int MAX_VISIBLE_ROWS = 5;
constexpr int LIST_PADDING = 7;
constexpr int LIST_INSET = 8;
constexpr int MENU_WIDTH = 280;
constexpr int ENTRY_POINTS = 18;

int ListHeight(int rows)
{
    // No rows still get the height of one, and 8 rows get that of 5; the list scrolls through the
    // rest.
    return std::clamp(rows, 1, MAX_VISIBLE_ROWS) * CListItem::HEIGHT + 2 * LIST_PADDING;
}

// A row that is only a text.
class MenuEntry : public CListItem
{
public:
    // It has no action of its own, because AddItem makes the list the action of each row.
    MenuEntry(const QString& text, int dataIndex, QWidget* list) : CListItem(0, list, nullptr), m_strText(text)
    {
        SetDataIndex(dataIndex);
    }

    QString GetLabelText() const override { return m_strText; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setFont(sim::Font(ENTRY_POINTS));
        sim::DrawFittedText(painter, rect() - ContentMargins(), Qt::AlignLeft | Qt::AlignVCenter, m_strText);
    }

private:
    QString m_strText;
};

} // namespace

CDlgListPopBox::CDlgListPopBox(int selected, QWidget* mask)
    : CDlgBasePopupBox(mask), m_pList(new CFrameList(this)), m_iFirstSelected(selected)
{
    SetType(POPUPBOX_CONFIRM);
    SetButtonsOfType(POPUPBOX_CONFIRM);
}

void CDlgListPopBox::UpdateWnd()
{
    // Read before the reload clears it, so a later update keeps the user's row; the constructor's
    // choice counts only while nothing is selected.
    const int selected = m_pList->GetSelectIndex();
    // The list gets its full height before loading, so that the delegate is told of 5 visible
    // rows. LayOutContent fits the height to the rows that were really loaded.
    m_pList->resize(width(), ListHeight(MAX_VISIBLE_ROWS));
    m_pList->SetFrameListDelegate(this);
    m_pList->RefreshData(selected < 0 ? m_iFirstSelected : selected);
    CDlgBasePopupBox::UpdateWnd();
}

void CDlgListPopBox::done(int result)
{
    // Cleared while the delegate is still set, so that it hears of each row's detachment before
    // the list itself is detached.
    m_pList->Clear(true);
    m_pList->SetFrameListDelegate(nullptr);
    CDlgBasePopupBox::done(result);
}

int CDlgListPopBox::LayOutContent(int top)
{
    m_pList->setGeometry(LIST_INSET, top, width() - 2 * LIST_INSET, ListHeight(m_pList->GetTotalDataCount()));
    return m_pList->height() + LIST_PADDING;
}

bool CDlgListPopBox::OnKeyHook(int key, bool pressed)
{
    if (!pressed || (key != Qt::Key_Up && key != Qt::Key_Down))
        return CDlgBasePopupBox::OnKeyHook(key, pressed);
    // The hook has only a key code, so a key press is made up for the list's own filter, which
    // moves the selection and wraps at the ends.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    m_pList->eventFilter(m_pList, &event);
    return true;
}

void CDlgListPopBox::OnButton(Button button)
{
    if (button != BUTTON_OK)
        CDlgBasePopupBox::OnButton(button);
    else if (CListItem* item = m_pList->GetSelectItem())
        item->DoAction(ITEM_ACTION_CLICK);
}

CDlgDelegatePopBox::CDlgDelegatePopBox(int selected, IFrameListDelegate* delegate, QWidget* mask)
    : CDlgListPopBox(selected, mask), m_pDelegate(delegate)
{}

bool CDlgDelegatePopBox::IsFrameListAttach(CFrameListBase* list)
{
    // Where this is false, RefreshData returns before it clears or loads anything.
    return m_pDelegate && m_pDelegate->IsFrameListAttach(list);
}

void CDlgDelegatePopBox::OnFrameListAttach(CFrameListBase* list)
{
    if (m_pDelegate)
        m_pDelegate->OnFrameListAttach(list);
}

void CDlgDelegatePopBox::OnFrameListDetach(CFrameListBase* list)
{
    if (m_pDelegate)
        m_pDelegate->OnFrameListDetach(list);
}

// Without a delegate the list loads no rows, so these three are never reached.
void CDlgDelegatePopBox::OnLoadData(CFrameListBase* list, int current, int visibleCount)
{
    m_pDelegate->OnLoadData(list, current, visibleCount);
}

void CDlgDelegatePopBox::OnItemAction(CFrameListBase* list, CListItem* item, int action)
{
    m_pDelegate->OnItemAction(list, item, action);
}

void CDlgDelegatePopBox::OnItemDetach(CFrameListBase* list, CListItem* item)
{
    m_pDelegate->OnItemDetach(list, item);
}

CDlgSelectPopBox::CDlgSelectPopBox(int selected, IFrameListDelegate* delegate, QWidget* mask)
    : CDlgDelegatePopBox(selected, delegate, mask)
{}

void CDlgSelectPopBox::OnItemAction(CFrameListBase* list, CListItem* item, int action)
{
    CDlgDelegatePopBox::OnItemAction(list, item, action);
    // The delegate goes first and may close the box itself; the signal is sent only if the box is
    // still open.
    if (action == ITEM_ACTION_CLICK && IsOpen())
        emit PopupBoxSignal(POPUPBOX_SIGNAL_OK);
}

CDlgImageSelectPopBox::CDlgImageSelectPopBox(int selected, IFrameListDelegate* delegate, QWidget* mask)
    : CDlgDelegatePopBox(selected, delegate, mask)
{}

void CDlgImageSelectPopBox::OnButton(Button button)
{
    // Cancel ends the box directly with its own result; the other buttons keep the list box's
    // handling.
    if (button == BUTTON_CANCEL)
        done(POPUPBOX_CANCEL);
    else
        CDlgDelegatePopBox::OnButton(button);
}

CDlgTitlePopupMenu::CDlgTitlePopupMenu(QWidget* mask, IPopupMenuDelegate* delegate, const QPoint& position)
    : CDlgListPopBox(0, mask), m_pDelegate(delegate), m_position(position)
{
    resize(MENU_WIDTH, height());
}

void CDlgTitlePopupMenu::Place()
{
    // Keeps the menu inside its parent: asked for x = 700 in a parent 800 wide, a menu of 280 is
    // moved to 520.
    move(qBound(0, m_position.x(), parentWidget()->width() - width()),
         qBound(0, m_position.y(), parentWidget()->height() - height()));
}

void CDlgTitlePopupMenu::OnLoadData(CFrameListBase* list, int /*current*/, int /*visibleCount*/)
{
    const QStringList entries = m_pDelegate ? m_pDelegate->GetMenuEntries() : QStringList();
    // The data index is the entry's place in the delegate's list, and OnItemAction hands it back
    // to OnMenuEntry.
    for (int index = 0; index < entries.size(); ++index)
        list->AddItem(new MenuEntry(entries[index], index, list));
}

void CDlgTitlePopupMenu::OnItemAction(CFrameListBase* /*list*/, CListItem* item, int /*action*/)
{
    m_pDelegate->OnMenuEntry(item->GetDataIndex());
    if (IsOpen())
        emit PopupBoxSignal(POPUPBOX_SIGNAL_OK);
}

PopupBluetooth::PopupBluetooth(QWidget* mask) : CDlgListPopBox(0, mask) {}

void PopupBluetooth::SetMessageBoxType(const QString& text, POPUPBOX_TYPE type, QWidget* /*parent*/, int timeMs)
{
    SetTitle(text);
    SetType(type);
    SetTimeout(timeMs);
    // Comes last, as it loads the rows. The auto connect state must be set by then, because it
    // decides which of the two texts the first row gets.
    UpdateWnd();
}

void PopupBluetooth::OnLoadData(CFrameListBase* list, int /*current*/, int /*visibleCount*/)
{
    // The data index of a row is the result that the box ends with, and OnItemAction casts it
    // back.
    const auto add = [list](const char* text, POPUPBOX_RESULT result) {
        list->AddItem(new MenuEntry(TranslateText(text), result, list));
    };
    if (m_bAutoConnect)
        add("Disable Auto Connect", POPUPBOX_BT_AUTO_CONNECT_OFF);
    else
        add("Enable Auto Connect", POPUPBOX_BT_AUTO_CONNECT_ON);
    add("Move Up", POPUPBOX_BT_MOVE_UP);
    add("Move Down", POPUPBOX_BT_MOVE_DOWN);
    add("Delete", POPUPBOX_BT_DELETE);
    add("Device Information", POPUPBOX_OTHER);
}

// The page that asked learns of no choice for the device information, which the shell opens once the box is gone.
void PopupBluetooth::OnItemAction(CFrameListBase* /*list*/, CListItem* item, int /*action*/)
{
    const auto result = static_cast<POPUPBOX_RESULT>(item->GetDataIndex());
    MsgBox_RemoveTopPopupBox(result);
    if (result == POPUPBOX_OTHER)
        sim::CallWhenIdle(sim::OpenSelectedBluetoothDevice);
}
