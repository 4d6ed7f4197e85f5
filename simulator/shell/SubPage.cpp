/*
 * Gives the settings pages their common behaviour: rows in a list, softkeys, actions, saving and a
 * focus that the keypad moves. AddWidget() stores the rows in m_vecWidgets, and the list calls
 * back into OnLoadData() to turn them into items. Keys, softkeys and clicked rows lead to
 * RunAction(), which offers an action to the page's OnAction() before the built-in ones, inside
 * StoreWhole(). An action can close the page while its calls are still on the stack, so several
 * methods first ask sim::IsTakenAway().
 */
#include "platform/SubPage.h"

#include "UICommon/InputMethod/InputMethod.h"
#include "platform/Config.h"
#include "platform/Keypad.h"
#include "platform/SoftKeyBar.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/SettingItem.h"
#include "settings/frame/WholeWrites.h"
#include "settings/pages/common/Notes.h"
#include "settings/pages/common/Softkeys.h"
#include "simulator/shell/Focus.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/ComboBox.h"
#include "simulator/widgets/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

// SubMenu gives a page a place of the same size, so pushing it does not resize it.
constexpr QSize PAGE_SIZE(536, 336);

// Moves a switch or a combo box on, round its ends. False for any other widget.
bool Step(QWidget* editor, int step)
{
    // With two states, a step in either direction is the same flip.
    if (auto* toggle = qobject_cast<qCheckBox*>(editor)) {
        toggle->SetData(!toggle->GetData());
        return true;
    }
    auto* box = qobject_cast<QComboBox*>(editor);
    // Adding the count keeps the sum from going negative: of 3 items, index 0 with step -1 gives
    // 2, and index 2 with step 1 gives 0. With nothing chosen yet, either direction takes the
    // first item. An empty box stays as it is, but still counts as handled.
    if (box && box->count() > 0)
        box->setCurrentIndex(box->currentIndex() < 0 ? 0 : (box->currentIndex() + step + box->count()) % box->count());
    return box != nullptr;
}

QList<QWidget*> Edits(const QWidget* page)
{
    // The search goes down through all levels, so it also finds the fields inside editors of
    // several parts.
    QList<QWidget*> edits = page->findChildren<QWidget*>();
    edits.erase(std::remove_if(edits.begin(), edits.end(), std::not_fn(IsEditField)), edits.end());
    return edits;
}

} // namespace

CDlgBaseSubPage::CDlgBaseSubPage(QWidget* parent) : CBaseDialog(parent), m_pFrameList(new CFrameList(this))
{
    m_eWindowType = WT_SUB_PAGE;
    resize(PAGE_SIZE);
    m_pFrameList->setGeometry(rect());
    m_pFrameList->SetFrameListDelegate(this);

    connect(m_pFrameList, &CFrameList::CurrentIndexChanged, this, [this](int index) { m_iCurrentIndex = index; });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focus) { FollowFocus(focus); });
    connect(this, &CDlgBaseSubPage::RefreshSoftkey, this, &CDlgBaseSubPage::RebuildSoftkeys);
    // RunAction() sends this signal after HandleAction() has already declined the action, and the
    // flag keeps it from being tried twice. A signal sent from elsewhere finds the flag clear and
    // is handled here.
    connect(this, &CDlgBaseSubPage::ProcessPageAction, this, [this](const QString& action) {
        if (!std::exchange(m_bActionDeclined, false))
            HandleAction(action);
    });
}

// The focus may still move while the base classes are being destroyed.
CDlgBaseSubPage::~CDlgBaseSubPage()
{
    disconnect(qApp, nullptr, this, nullptr);
}

bool CDlgBaseSubPage::IsTopPage() const
{
    return sim::TopPage() == this;
}

void CDlgBaseSubPage::AddWidget(QVector<QWidgetPair>& rows, bool keepSelection)
{
    m_vecWidgets = rows;
    {
        // Rebuilding can move the focus from widget to widget, and FollowFocus() must not take
        // that for a choice of the user's. The flag falls back at the end of the block, before the
        // focus is restored, so that this change is followed again.
        const QScopedValueRollback<bool> rebuilding(m_bRebuilding, true);
        m_pFrameList->RefreshData(keepSelection ? m_iCurrentIndex : 0);
    }
    // A page covered by another must not pull the focus to itself.
    if (IsTopPage()) {
        sim::RestoreFocus();
        UpdateSoftkeyBySelectedItemType();
    }
}

void CDlgBaseSubPage::OnLoadData(CFrameListBase* list, int /*current*/, int /*visibleCount*/)
{
    for (int position = 0; position < m_vecWidgets.size(); ++position) {
        QWidgetPair row = m_vecWidgets.at(position);
        // Rows without an index of their own get their position. The change is made to a copy, so
        // m_vecWidgets keeps the -1.
        if (row.dataIndex == -1)
            row.dataIndex = position;
        // A row for whose type no item is made is left out, and the list is then shorter than
        // m_vecWidgets.
        if (CSettingItem* item = CSettingItemManager::CreateItemByType(row.itemType, list, row)) {
            if (!m_bPressEffect)
                item->SetHasPressEffect(false);
            list->AddItem(item);
        }
    }
}

void CDlgBaseSubPage::OnItemDetach(CFrameListBase* /*list*/, CListItem* item)
{
    if (QWidget* editor = item->GetValueWidget()) {
        // Qt deletes children with their parent, so the editor goes back to the page to outlive
        // its row. The item must also stop filtering the editor's events.
        editor->removeEventFilter(item);
        editor->hide();
        editor->setParent(this);
    }
}

void CDlgBaseSubPage::MakeReadyForRelayout()
{
    // Unlike ClearAllContent(), this does not set m_iCurrentIndex to 0 itself, since AddWidget()
    // may be asked to keep the selection.
    m_pFrameList->Clear(false);
    m_vecWidgets.clear();
}

void CDlgBaseSubPage::ClearAllContent()
{
    m_pFrameList->Clear(true);
    m_vecWidgets.clear();
    m_iCurrentIndex = 0;
}

bool CDlgBaseSubPage::IsWidgetExist(QWidget* widget)
{
    return widget && std::any_of(m_vecWidgets.cbegin(), m_vecWidgets.cend(),
                                 [widget](const QWidgetPair& row) { return row.widget == widget; });
}

void CDlgBaseSubPage::SetDefaultIndex(int index, bool redraw)
{
    SetCurrentIndex(index);
    if (redraw)
        UpdateWnd();
}

void CDlgBaseSubPage::SetCurrentIndex(int index)
{
    // An index beyond the present rows is only remembered, and takes effect when AddWidget() fills
    // the list with keepSelection.
    if (index < m_pFrameList->GetTotalDataCount())
        m_pFrameList->SelectByIndex(index);
    m_iCurrentIndex = index;
}

void CDlgBaseSubPage::SetListHasPressEffect(bool effect)
{
    // The value is kept for rows built later, and the loop brings the present ones into line.
    m_bPressEffect = effect;
    for (CListItem* item : m_pFrameList->GetItems()) {
        if (auto* row = qobject_cast<CSettingItem*>(item))
            row->SetHasPressEffect(effect);
    }
}

void CDlgBaseSubPage::ReturnAllEdit()
{
    for (QWidget* edit : Edits(this))
        qReturnEdit(edit);
}

void CDlgBaseSubPage::UninstallAllIME()
{
    for (QWidget* edit : Edits(this))
        qUninstallIME(edit);
}

void CDlgBaseSubPage::SetErrorFocus(QWidget* field)
{
    // A field that is not visible cannot take the focus, so the focus is left where it is.
    if (field && field->isVisible())
        field->setFocus(Qt::OtherFocusReason);
}

void CDlgBaseSubPage::RunAction(const QString& action)
{
    if (HandleAction(action))
        return;
    // Set just before the signal, so that the constructor's handler skips this action while other
    // receivers still get it.
    m_bActionDeclined = true;
    emit ProcessPageAction(action);
}

// Whatever a page stores for one action, from its own OnAction() or from the base's save, lands whole or not at all.
bool CDlgBaseSubPage::HandleAction(const QString& action)
{
    // Reported as handled, so that RunAction() sends no signal for a page that is gone.
    if (sim::IsTakenAway(this))
        return true;
    // The pair holds the action's own result and whether the storing worked; only the first says
    // if the action was known.
    return StoreWhole([&] { return HandleActionInGroup(action); }).first;
}

bool CDlgBaseSubPage::HandleActionInGroup(const QString& action)
{
    // The page comes first, so it can replace even "Back" and "SaveData" by returning true.
    if (OnAction(action))
        return true;
    if (action == "Back") {
        BtnBackClick();
    } else if (action == "SaveData") {
        Save();
    } else if (action == "IME") {
        GetMainWndInstance()->SwitchNextIMEName(focusWidget());
    } else if (action == "IMEDELETE") {
        // The same softkey moves a switch or a combo box on, and deletes a character anywhere
        // else.
        if (!Step(focusWidget(), 1))
            qOnBackspaceClicked(this);
    } else {
        return false;
    }
    return true;
}

void CDlgBaseSubPage::Save()
{
    ReturnAllEdit();
    InputDataErrorInfo error;
    if (!IsInputDataValid(error)) {
        // Invalid input leaves the page open, with the focus in the field at fault, so that it can
        // be corrected.
        SetErrorFocus(error.widget);
        if (error.asWritten) {
            KeepFailureNote(error.message);
            MsgBox_PopupMessageBox(error.message, POPUPBOX_NOTE, NOTE_MS);
        } else {
            ShowFailure(error.message);
        }
    } else if (const auto [saved, stored] = StoreWhole([this] { return SavePageData(); }); saved && stored) {
        SaveCompleted();
        UIManager_PutPrivateDlg(this);
    }
}

void CDlgBaseSubPage::BtnBackClick()
{
    // The page may be closed already when a second "Back" arrives, and OnBack() must not run for
    // it again.
    if (!sim::IsOpen(this))
        return;
    OnBack();
    UIManager_PutPrivateDlg(this);
}

void CDlgBaseSubPage::OnBackButtonClick()
{
    RunAction("Back");
}

void CDlgBaseSubPage::OnSoftKeyAction(qSoftButton* button)
{
    if (button)
        RunAction(button->GetAction());
}

void CDlgBaseSubPage::OnItemAction(CFrameListBase* /*list*/, CListItem* item, int action)
{
    // A row without an action ignores the click.
    if (action == ITEM_ACTION_CLICK && !item->GetAction().isEmpty())
        RunAction(item->GetAction());
}

void CDlgBaseSubPage::ProcessSelectedLine()
{
    CListItem* item = m_pFrameList->GetSelectItem();
    if (!item)
        return;
    auto* box = qobject_cast<QComboBox*>(item->GetValueWidget());
    // An action given to the row goes before the list of choices, and a disabled box does not open
    // its list.
    if (box && box->isEnabled() && item->GetAction().isEmpty())
        sim::PickFromList(box);
    else
        item->DoAction(ITEM_ACTION_CLICK);
}

void CDlgBaseSubPage::UpdateWnd()
{
    if (sim::IsTakenAway(this))
        return;
    emit RefreshSoftkey();
    // The title bar belongs to the page in front, so a covered page leaves it alone.
    if (IsTopPage())
        GetMainWndInstance()->DrawTitle(UIManager_GetTopWindow());
}

void CDlgBaseSubPage::UpdateSoftkeyBySelectedItemType()
{
    emit RefreshSoftkey();
}

void CDlgBaseSubPage::RebuildSoftkeys()
{
    if (sim::IsTakenAway(this))
        return;
    // The order matters: the defaults are set first, then GetSoftkeyData() lets the page change
    // them, and the bar is redrawn last from the result.
    InitSoftKeyData();
    SetSoftkey(m_vecSoftKey[SOFTKEY_BACK], "Back", "Back", "softkey_back.png");
    SetSoftkey(m_vecSoftKey[SOFTKEY_IME], "IME", "", "softkey_ime.png");
    // The picture follows the focus, as the key switches a combo box but deletes in a field.
    SetSoftkey(m_vecSoftKey[SOFTKEY_DELETE], "IMEDELETE", "",
               qobject_cast<QComboBox*>(focusWidget()) ? "softkey_switch.png" : "ime_delete.png");
    SetSoftkey(m_vecSoftKey[SOFTKEY_SAVE], "SaveData", "Save", "save.png");
    GetSoftkeyData(m_vecSoftKey);
    if (IsTopPage())
        GetMainWndInstance()->RefreshSoftkey();
}

bool CDlgBaseSubPage::eventFilter(QObject* /*target*/, QEvent* event)
{
    return event && event->type() == QEvent::KeyPress && !sim::IsTakenAway(this) &&
           HandleKey(static_cast<QKeyEvent*>(event)->key());
}

bool CDlgBaseSubPage::HandleKey(int key)
{
    QWidget* focus = focusWidget();
    // True when the focus is on a widget beside the list, and not on the page, the list or
    // anything within a row.
    const bool onControl = focus && focus != this && focus != m_pFrameList && !m_pFrameList->isAncestorOf(focus);
    switch (key) {
    case KEY_CANCEL:
        RunAction("Back");
        return true;
    case KEY_OK:
        // OK acts on the selected row, or clicks a button beside the list. For any other control
        // it returns false, and the widget gets the key itself.
        if (!onControl)
            ProcessSelectedLine();
        else if (auto* button = qobject_cast<QAbstractButton*>(focus))
            button->click();
        else
            return false;
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (onControl && m_pFrameList->GetTotalDataCount() + Controls().size() <= 1)
            return false; // A control that has the page to itself has the arrow keys too.
        MoveFocus(key == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With a text field in focus nothing is stepped, so the key goes on to the field and can
        // move its cursor.
        return Step(focus, key == Qt::Key_Left ? -1 : 1);
    default:
        return false;
    }
}

// The widgets beside the list that the keypad can reach.
QList<QWidget*> CDlgBaseSubPage::Controls() const
{
    QList<QWidget*> controls;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only controls that accept the Tab focus count, so plain labels are passed over.
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            controls.append(child);
    }
    return controls;
}

// The keypad goes through the rows, then through the controls, then round again.
void CDlgBaseSubPage::MoveFocus(int step)
{
    const int control = Controls().indexOf(focusWidget());
    const int rows = m_pFrameList->GetTotalDataCount();
    // Rows and controls share one numbering, the rows first. With 5 rows and 2 controls the last
    // control is place 6: Down gives 7 and wraps to 0, and Up from row 0 gives -1 and wraps to 6.
    const int next = (control >= 0 ? rows + control : m_pFrameList->GetSelectIndex()) + step;
    if (next < 0)
        OnFirstPage();
    else if (next >= rows + Controls().size())
        OnLastPage();
    else
        MoveTo(next);
}

void CDlgBaseSubPage::OnLastPage()
{
    MoveTo(0);
}

void CDlgBaseSubPage::OnFirstPage()
{
    // On a page with neither rows nor controls this is -1, for which MoveTo() finds nothing to do.
    MoveTo(m_pFrameList->GetTotalDataCount() + Controls().size() - 1);
}

void CDlgBaseSubPage::MoveTo(int place)
{
    const int rows = m_pFrameList->GetTotalDataCount();
    if (place >= 0 && place < rows) {
        m_pFrameList->SelectByIndex(place);
        // On such a page, reaching a row with the keypad does the same as pressing OK on it.
        if (m_bActionOnMove)
            ProcessSelectedLine();
    } else if (QWidget* control = Controls().value(place - rows)) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void CDlgBaseSubPage::OnFocusChanged(bool focused)
{
    if (!focused || !isVisible() || sim::IsTakenAway(this))
        return;
    QWidget* last = focusWidget();
    CListItem* row = m_pFrameList->GetSelectItem();
    // The widget that had the focus keeps it only if it can still take it and is either beside the
    // list or inside the selected row. An editor in a row that is no longer selected would pull
    // the selection back.
    const bool stillRight = last && last != this && last != m_pFrameList && last->isVisible() && last->isEnabled() &&
                            (!m_pFrameList->isAncestorOf(last) || (row && last != row && row->isAncestorOf(last)));
    // Otherwise the selected row is next in turn, then the first control, and at last the page
    // itself.
    if (stillRight)
        last->setFocus(Qt::OtherFocusReason);
    else if (row)
        row->SetSelected(true);
    else
        Controls().value(0, this)->setFocus(Qt::OtherFocusReason);
}

void CDlgBaseSubPage::focusInEvent(QFocusEvent* /*event*/)
{
    sim::RestoreFocus();
}

void CDlgBaseSubPage::FollowFocus(QWidget* focus)
{
    // Moves during a rebuild, outside this page or under another page are ignored. hasFocus()
    // rules out a notice that is out of date because the focus has moved on since.
    if (m_bRebuilding || !isAncestorOf(focus) || !IsTopPage() || !focus->hasFocus())
        return;
    for (CListItem* item : m_pFrameList->GetItems()) {
        // A focus that arrives without the list's doing, as by a tap into an editor, selects the
        // row around it. A row already selected is left alone.
        if (item->isAncestorOf(focus) && !item->IsSelected()) {
            item->SetSelect(true);
            break;
        }
    }
    // While a control beside the list has the focus, the list keeps its selection but does not
    // show it, so only one place looks active.
    m_pFrameList->SetSelectionShown(m_pFrameList->isAncestorOf(focus));
    UpdateSoftkeyBySelectedItemType();
}

void CDlgBaseSubPage::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    sim::DrawPanel(painter, rect(), sim::PANEL);
}
