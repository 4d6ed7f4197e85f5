#include "TalkUI/SearchWidget.h"

#include "TalkUI/SearchResultFrame.h"
#include "UICommon/ImageManager/ImageManager.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/EtlTrace.h"
#include "platform/Log.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int PAGE_SIZE = 6;
constexpr int NO_ROW = -1;
constexpr int ROW_HEIGHT = 56;
constexpr int COLUMN_WIDTH = 520;
constexpr QRect RECT_PAGE_CTRL(225, 1, 50, 335);
constexpr QRect RECT_SELECTION_IN_ROW(2, 0, 266, ROW_HEIGHT);

constexpr int DELAY_MS = 300;
constexpr int FIRST_CHARACTER_DELAY_MS = 400;

constexpr int LINE_BAD_PAGE = 563;

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::Text, colour);
    palette.setColor(QPalette::Inactive, QPalette::Text, colour);
    widget->setPalette(palette);
}

bool LookAlike(const SearchItemData& a, const SearchItemData& b)
{
    return a.name == b.name && a.number == b.number && a.contactPicture == b.contactPicture &&
           a.presencePicture == b.presencePicture;
}

} // namespace

CSearchTable::CSearchTable(QWidget* parent)
    : QTableWidget(PAGE_SIZE, 1, parent), m_pSelectionBackground(new QLabel(this)),
      m_pPageCtrl(new CPageCtrl(this, this))
{
    QTableWidgetUtility::SetTabWdtTransparent(this, true);
    QTableWidgetUtility::SetTabWgtNormalProperty(this, false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(NoSelection);
    SetTextColour(this, Qt::black);

    setColumnWidth(0, COLUMN_WIDTH);
    for (int row = 0; row < PAGE_SIZE; ++row) {
        setRowHeight(row, ROW_HEIGHT);
        setCellWidget(row, 0, new CSearchResultFrame(this));
    }
    HideRowsFrom(0);

    m_pPageCtrl->SetRect(RECT_PAGE_CTRL.x(), RECT_PAGE_CTRL.y(), RECT_PAGE_CTRL.width(), RECT_PAGE_CTRL.height());
    m_pPageCtrl->hide();

    m_pSelectionBackground->setPixmap(ThemeImage("Theme1/list_item_click_bg.png"));
    m_pSelectionBackground->setScaledContents(true);
    m_pSelectionBackground->lower();
    m_pSelectionBackground->hide();

    connect(this, &QTableWidget::currentCellChanged, this, &CSearchTable::OnCurrentCellChanged);
    connect(this, &QTableWidget::cellClicked, this, &CSearchTable::OnCellClicked);
    connect(&m_timerSearch, &QTimer::timeout, this, &CSearchTable::OnTimeroutSearch);
}

void CSearchTable::Search(const char* key)
{
    m_eSelect = SEARCH_SELECT_NONE;
    Search(QString::fromUtf8(key), 0, true);
}

void CSearchTable::Search(const QString& key, int page, bool delayed)
{
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchTable::Search [%s]\n", qUtf8Printable(key));
    if (page < 0) {
        ETL_TraceHelper::etlWarningMessage(false, "../TalkUI/SearchWidget", LINE_BAD_PAGE,
                                           "CSearchTable::Search parameter error!");
        return;
    }

    if (key != m_strKey)
        m_nItemCount = static_cast<int>(m_listCustom.size());
    m_strKey = key;
    m_nCurrentPage = page;
    if (delayed)
        m_timerSearch.start(key.size() == 1 ? FIRST_CHARACTER_DELAY_MS : DELAY_MS);
    else
        OnTimeroutSearch();
}

void CSearchTable::ShowSearchPage(int page)
{
    Search(m_strKey, page, false);
}

void CSearchTable::OnTimeroutSearch()
{
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchTable::OnTimeroutSearch begin\n");
    m_timerSearch.stop();

    int start = m_nCurrentPage * PAGE_SIZE;
    int count = PAGE_SIZE;
    if (ShowsCustomList()) {
        const int customCount = static_cast<int>(m_listCustom.size());
        app_log(LOG_SEARCH, LEVEL_TRACE, "Custom Size [%d]\n", customCount);
        LoadTable({});

        // The service is asked for the part of the page that the custom rows leave free.
        count -= std::clamp(customCount - start, 0, PAGE_SIZE);
        start = std::max(0, start - customCount);
    }

    const std::string key = m_strKey.toStdString();
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchTable::OnTimeroutSearch SuperSearch_SearchUnion [%s] [%d] [%d]\n",
            key.c_str(), start, count);
    if (!SuperSearch_SearchUnion(key, start, count, this))
        ClearDisplayData();
}

void CSearchTable::OnTaskActionCallback(NS_TA::CTaskAction* action)
{
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchTable::OnTaskActionCallback begin %p\n", static_cast<void*>(action));
    if (!isVisible() || !action || action->GetActionType() != NS_TA::TA_SUPER_SEARCH)
        return;

    const auto* answer = static_cast<NS_SS::CSuperSearchCBData*>(action);
    if (m_strKey.compare(toQString(answer->GetKey()), Qt::CaseInsensitive) != 0)
        return;

    const SuperSearchListData& result = answer->GetResultList();
    app_log(LOG_SEARCH, LEVEL_TRACE, "SuperSearch Result[%d]\n", static_cast<int>(result.items.size()));
    LoadTable(result);
}

bool CSearchTable::ShowsCustomList() const
{
    return !m_listCustom.empty() && m_strKey.isEmpty();
}

void CSearchTable::LoadTable(const SuperSearchListData& result)
{
    m_nItemCount = LoadCustomList(0, PAGE_SIZE);
    if (m_nItemCount == 0)
        m_nItemCount = LoadSearchData(result, 0, PAGE_SIZE);
    app_log(LOG_SEARCH, LEVEL_TRACE, "nItemCount [%d]\n", m_nItemCount);

    if (m_eSelect == SEARCH_SELECT_NONE)
        setCurrentIndex({});
    else
        FocusRow(m_eSelect == SEARCH_SELECT_FIRST ? 0 : LastShownRow());
    UpdatePageCtrl();
}

int CSearchTable::LoadCustomList(int row, int end)
{
    const int total = static_cast<int>(m_listCustom.size());
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchTable::LoadCustomList Size[%d]\n", total);
    if (!ShowsCustomList())
        return 0;

    const int start = m_nCurrentPage * PAGE_SIZE;
    if (start < total) {
        for (auto item = std::next(m_listCustom.begin(), start); item != m_listCustom.end() && row < end; ++item)
            FillRow(row++, *item);
        HideRowsFrom(row);
    }
    return total;
}

int CSearchTable::LoadSearchData(const SuperSearchListData& result, int row, int end)
{
    for (auto hit = result.items.begin(); hit != result.items.end() && row < end; ++hit) {
        FillRow(row++, {toQString(hit->displayName), toQString(GetNumber(&*hit)), toQString(hit->contactPicture),
                        PresenceTypeToPic(hit->presence), QVariant()});
    }
    HideRowsFrom(row);
    app_log(LOG_SEARCH, LEVEL_TRACE, "CSearchTable::LoadSearchData Size[%d]\n", result.total);
    return result.total;
}

void CSearchTable::FillRow(int row, const SearchItemData& item)
{
    auto* frame = qobject_cast<CSearchResultFrame*>(cellWidget(row, 0));
    if (!frame)
        return;

    showRow(row);
    frame->SetDisplayName(item.name);
    frame->SetNumber(item.number);
    frame->SetContactPic(item.contactPicture);
    frame->SetPresencePic(item.presencePicture);
    frame->m_varData = item.data;
    frame->update();
}

void CSearchTable::HideRowsFrom(int row)
{
    if (currentRow() >= row)
        setCurrentIndex({});
    for (; row < PAGE_SIZE; ++row)
        hideRow(row);
    // Qt would place the rows later, but the selection background takes its place from theirs.
    updateGeometries();
}

void CSearchTable::UpdatePageCtrl()
{
    m_nPageCount = (m_nItemCount + PAGE_SIZE - 1) / PAGE_SIZE;
    m_pPageCtrl->setVisible(m_nItemCount > 0);
    if (m_nItemCount == 0)
        return;

    app_log(LOG_SEARCH, LEVEL_TRACE, "nItemCount[%d]\n", m_nItemCount);
    app_log(LOG_SEARCH, LEVEL_TRACE, "nPageCount[%d]\n", m_nPageCount);
    if (m_nCurrentPage < m_nPageCount) {
        app_log(LOG_SEARCH, LEVEL_TRACE, "SetPageInfo\n");
        m_pPageCtrl->SetPageInfo(m_nPageCount, m_nCurrentPage);
    }
}

void CSearchTable::SetPageDown(SEARCH_SELECT_ITEM select)
{
    m_eSelect = select;
    if (m_nPageCount > 1)
        ShowSearchPage(m_nCurrentPage + 1 < m_nPageCount ? m_nCurrentPage + 1 : 0);
}

void CSearchTable::SetPageUp(SEARCH_SELECT_ITEM select)
{
    m_eSelect = select;
    if (m_nPageCount > 1)
        ShowSearchPage(m_nCurrentPage > 0 ? m_nCurrentPage - 1 : m_nPageCount - 1);
}

void CSearchTable::OnNotifyPrePage()
{
    SetPageUp(SEARCH_SELECT_NONE);
}

void CSearchTable::OnNotifyNextPage()
{
    SetPageDown(SEARCH_SELECT_NONE);
}

void CSearchTable::SelectFirstItem()
{
    if (!isVisible())
        return;
    if (m_nCurrentPage == 0) {
        FocusRow(0);
    } else {
        m_eSelect = SEARCH_SELECT_FIRST;
        ShowSearchPage(0);
    }
}

void CSearchTable::SelectLastItem()
{
    if (!isVisible())
        return;
    if (m_nPageCount <= 1 || m_nCurrentPage == m_nPageCount - 1) {
        FocusRow(LastShownRow());
    } else {
        m_eSelect = SEARCH_SELECT_LAST;
        ShowSearchPage(m_nPageCount - 1);
    }
}

void CSearchTable::AddCustomItem(const QString& name, const QString& number, const QVariant& data)
{
    m_listCustom.push_back({name, number, {}, {}, data});
}

void CSearchTable::SetCustomList(const std::list<SearchItemData>& items)
{
    m_listCustom = items;
    UpdateCustomListToTable();
}

void CSearchTable::ClearCustomList()
{
    m_listCustom.clear();
}

void CSearchTable::UpdateCustomListToTable()
{
    if (m_strKey.isEmpty())
        ShowSearchPage(0);
}

bool CSearchTable::IsCustomListChanged(const std::list<SearchItemData>& items) const
{
    return !std::equal(items.begin(), items.end(), m_listCustom.begin(), m_listCustom.end(), LookAlike);
}

void CSearchTable::ClearData()
{
    ClearDisplayData();
    m_nCurrentPage = 0;
    m_nPageCount = 0;
    m_nItemCount = 0;
    m_eSelect = SEARCH_SELECT_NONE;
    m_strKey.clear();
    m_timerSearch.stop();
    m_pPageCtrl->hide();
}

void CSearchTable::ClearDisplayData()
{
    HideRowsFrom(0);
}

bool CSearchTable::IsSelectItem() const
{
    return hasFocus() && ResultRow(currentRow());
}

QVariant CSearchTable::GetCurrentItemData() const
{
    return GetCurrentItemContent().data;
}

QString CSearchTable::GetCurrentItemNum() const
{
    return GetCurrentItemContent().number;
}

SearchItemData CSearchTable::GetCurrentItemContent() const
{
    const CSearchResultFrame* frame = ResultRow(currentRow());
    if (!frame)
        return {};
    return {frame->GetDisplayName(), frame->GetNumber(), {}, {}, frame->m_varData};
}

std::string CSearchTable::GetNumber(const SuperSearchItemData* item)
{
    return item ? item->number : std::string();
}

CSearchResultFrame* CSearchTable::ResultRow(int row) const
{
    return isRowHidden(row) ? nullptr : qobject_cast<CSearchResultFrame*>(cellWidget(row, 0));
}

int CSearchTable::LastShownRow() const
{
    int row = PAGE_SIZE - 1;
    while (row > NO_ROW && !ResultRow(row))
        --row;
    return row;
}

void CSearchTable::FocusRow(int row)
{
    if (!ResultRow(row))
        return;
    setFocus(Qt::OtherFocusReason);
    setCurrentCell(row, 0);
}

void CSearchTable::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        MoveUp();
        break;
    case Qt::Key_Down:
        MoveDown();
        break;
    case Qt::Key_Return:
        if (const CSearchResultFrame* frame = ResultRow(currentRow()))
            emit enterItem(frame->GetNumber(), frame->m_varData);
        break;
    default:
        event->ignore();
    }
}

void CSearchTable::MoveUp()
{
    if (currentRow() != 0)
        setCurrentCell(currentRow() - 1, 0);
    else if (m_nCurrentPage == 0)
        LeaveTable();
    else
        SetPageUp(SEARCH_SELECT_NONE);
}

void CSearchTable::MoveDown()
{
    if (currentRow() < LastShownRow())
        setCurrentCell(currentRow() + 1, 0);
    else if (m_nCurrentPage + 1 >= m_nPageCount)
        LeaveTable();
    else
        SetPageDown(SEARCH_SELECT_NONE);
}

void CSearchTable::LeaveTable()
{
    setCurrentIndex({});
    clearFocus();
    emit SearchTableNoFocus();
}

void CSearchTable::OnCurrentCellChanged(int row, int /*column*/, int previousRow, int previousColumn)
{
    if (QWidget* previous = cellWidget(previousRow, previousColumn))
        SetTextColour(previous, Qt::black);

    CSearchResultFrame* current = ResultRow(row);
    m_pSelectionBackground->setVisible(current && current->geometry().isValid());
    if (current) {
        m_pSelectionBackground->setGeometry(RECT_SELECTION_IN_ROW.translated(current->pos()));
        SetTextColour(current, Qt::white);
    }
}

void CSearchTable::OnCellClicked(int row, int /*column*/)
{
    if (const CSearchResultFrame* frame = ResultRow(row))
        emit clickItem(frame->GetNumber(), frame->m_varData);
}
