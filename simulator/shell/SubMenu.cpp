/*
 * Shows a menu's entries in a column and a stack of pages to the right of it. While m_pages holds
 * a page, the title, softkeys, focus, keys and actions are those of the one at its back; with no
 * page they are the menu's own. A page is given its parent by Adopt() and its place in the stack
 * by PushPage(). Opening an entry closes the pages of the one before.
 */
#include "simulator/shell/SubMenu.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Keypad.h"
#include "platform/SubPage.h"
#include "settings/frame/SettingItem.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/WindowStack.h"
#include "simulator/widgets/Look.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace sim {
namespace {

// The column ends at x 249 and the page begins at 256, which leaves a gap of 6 pixels.
constexpr QRect RECT_COLUMN(0, 0, 250, 336);
constexpr QRect RECT_PAGE(256, 0, 536, 336);
constexpr QRect RECT_PREVIEW_ICON(256, 110, 536, 50);
constexpr QRect RECT_PREVIEW_TITLE(276, 165, 496, 40);
constexpr int PREVIEW_POINTS = 22;

} // namespace

SubMenu::SubMenu(const Menu& menu) : CDlgSubMenu(nullptr), MenuWindow(menu), m_pList(new CFrameList(this))
{
    m_eWindowType = WT_SUB_MENU;
    m_strTitle = QString::fromStdString(menu.title);
    FillSoftkeys(m_vecSoftKey);
    m_pList->setGeometry(RECT_COLUMN);
    m_pList->SetFrameListDelegate(this);
    m_pList->SetNote(TranslateText("None"));
    // Only the preview depends on the selection here. The united rectangle spans y 110 to 204, so
    // the rest of the panel is not painted again.
    connect(m_pList, &CFrameList::CurrentIndexChanged, this,
            [this] { update(RECT_PREVIEW_ICON | RECT_PREVIEW_TITLE); });
}

void SubMenu::Init()
{
    ReloadEntries();
    m_pList->RefreshData(0);
}

void SubMenu::Uninit()
{
    CloseAllPages();
}

CDlgBaseSubPage* SubMenu::GetCurrentSubPage() const
{
    return m_pages.empty() ? nullptr : m_pages.back();
}

void SubMenu::SetCurrentItem(const std::string& clickAction)
{
    // The first entry with this action is taken; when there is none, the selection stays.
    const auto found = std::find_if(Entries().begin(), Entries().end(),
                                    [&](const MenuEntry& entry) { return entry.clickAction == clickAction; });
    if (found != Entries().end())
        SelectEntry(static_cast<int>(found - Entries().begin()));
}

void SubMenu::Adopt(CDlgBaseSubPage* page)
{
    page->setParent(this);
    // Qt shows the children along with their parent unless they were hidden explicitly, so a page
    // not yet pushed must be hidden.
    page->hide();
}

void SubMenu::PushPage(CDlgBaseSubPage* page)
{
    // The page in front has to be looked up before the push, which makes the new one current.
    CDlgBaseSubPage* covered = GetCurrentSubPage();
    m_pages.push_back(page);
    page->setGeometry(RECT_PAGE);
    if (covered) {
        // The covered page is told before it is hidden, since hiding a widget that has the focus
        // makes Qt move the focus by itself.
        covered->OnFocusChanged(false);
        covered->hide();
    }
    ShowCurrentPage();
}

void SubMenu::ClosePage(CBaseDialog* page)
{
    const bool wasCurrent = page == GetCurrentSubPage();
    // The page must be in the stack: erasing end() is undefined. It leaves the stack before it is
    // retired, so that GetCurrentSubPage() no longer finds it meanwhile.
    m_pages.erase(std::find(m_pages.begin(), m_pages.end(), page));
    Retire(page);
    // Closing a covered page changes nothing in front, so nothing needs to be shown anew.
    if (wasCurrent)
        ShowCurrentPage();
}

CDlgBaseSubPage* SubMenu::TakeCurrentPage()
{
    if (m_pages.empty())
        return nullptr;
    CDlgBaseSubPage* page = m_pages.back();
    m_pages.pop_back();
    return page;
}

void SubMenu::CloseAllPages()
{
    while (CDlgBaseSubPage* page = GetCurrentSubPage()) {
        m_pages.pop_back();
        Retire(page);
    }
}

void SubMenu::ShowCurrentPage()
{
    if (CDlgBaseSubPage* page = GetCurrentSubPage())
        page->show();
    UIManager_UpdateWnd(this);
}

void SubMenu::UpdateWnd()
{
    // The selection is remembered by action, because a reload can shift the indices: when the
    // first entry goes, the one at 3 moves to 2. If the selected entry itself is gone,
    // SetCurrentItem() finds nothing and the refreshed list's selection stands.
    const std::string selected = SelectedEntry() < 0 ? std::string() : Entries()[SelectedEntry()].clickAction;
    if (ReloadEntries()) {
        m_pList->RefreshData(0);
        SetCurrentItem(selected);
    }
    if (CDlgBaseSubPage* page = GetCurrentSubPage())
        page->UpdateWnd();
}

void SubMenu::OnFocusChanged(bool focused)
{
    if (CDlgBaseSubPage* page = GetCurrentSubPage())
        page->OnFocusChanged(focused);
    else if (focused)
        m_pList->setFocus(Qt::OtherFocusReason);
}

void SubMenu::GetSoftkey(std::vector<CSoftKeyBarData>& keys)
{
    if (CDlgBaseSubPage* page = GetCurrentSubPage())
        page->GetSoftkey(keys);
    else
        keys = m_vecSoftKey;
}

const QString& SubMenu::GetWindowTitle() const
{
    return m_pages.empty() ? m_strTitle : m_pages.back()->GetWindowTitle();
}

bool SubMenu::IsShowVolumeBar(int& type, int& minimum, int& maximum, QRect& rect, std::string& background) const
{
    return !m_pages.empty() && m_pages.back()->IsShowVolumeBar(type, minimum, maximum, rect, background);
}

bool SubMenu::IsRejectReturnToIdle(bool forced)
{
    return !m_pages.empty() && m_pages.back()->IsRejectReturnToIdle(forced);
}

bool SubMenu::OnAction(const QString& action)
{
    if (CDlgBaseSubPage* page = GetCurrentSubPage())
        page->RunAction(action);
    else if (action == "Back")
        UIManager_PutPrivateDlg(this);
    else if (action == "Enter")
        OpenSelectedEntry();
    // An action that the menu does not know counts as handled too.
    return true;
}

bool SubMenu::eventFilter(QObject* target, QEvent* event)
{
    // The page's answer is final: a key that it declines is not offered to the list.
    if (CDlgBaseSubPage* page = GetCurrentSubPage())
        return page->eventFilter(target, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == KEY_CANCEL)
        return OnAction("Back");
    return m_pList->eventFilter(target, event);
}

void SubMenu::OnLoadData(CFrameListBase* list, int /*current*/, int /*visibleCount*/)
{
    int index = 0;
    // The items are given pointers into Entries(), so Init() and UpdateWnd() refresh the list
    // after they reload the entries.
    for (const MenuEntry& entry : Entries())
        list->AddItem(new CSettingMenuItem(list, &entry, true, index++, false, false));
}

void SubMenu::OnItemAction(CFrameListBase* /*list*/, CListItem* /*item*/, int /*action*/)
{
    OpenSelectedEntry();
}

void SubMenu::OpenSelectedEntry()
{
    if (SelectedEntry() < 0)
        return;
    CloseAllPages();
    // When nothing opens, the pages closed above have still left the title and softkeys out of
    // date.
    if (!OpenEntry(Entries()[SelectedEntry()]))
        UIManager_UpdateWnd(this);
}

void SubMenu::paintEvent(QPaintEvent* event)
{
    if (!m_pages.empty() && !event->region().intersects(RECT_COLUMN))
        return; // The page covers the rest, and is painted itself.
    QPainter painter(this);
    DrawPanel(painter, RECT_COLUMN, PANEL);
    // The preview fills the place of a page, so it is drawn only when there is none. A negative
    // selection must not reach the index below.
    if (!m_pages.empty() || SelectedEntry() < 0)
        return;

    const MenuEntry& entry = Entries()[SelectedEntry()];
    DrawPanel(painter, RECT_PAGE, PANEL);
    DrawIcon(painter, RECT_PREVIEW_ICON, ThemePath("common/menu/" + entry.iconName));
    painter.setPen(MUTED_TEXT);
    painter.setFont(Font(PREVIEW_POINTS));
    DrawFittedText(painter, RECT_PREVIEW_TITLE, Qt::AlignCenter, QString::fromStdString(entry.displayText));
}

} // namespace sim
