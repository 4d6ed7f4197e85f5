// The paged result list of a search as the user types. Until a key is typed it shows its owner's custom rows, if any.
#pragma once

#include "platform/Search.h"
#include "platform/TableWidgets.h"

#include <QTableWidget>
#include <QTimer>

#include <list>

class CSearchResultFrame;
class QLabel;

struct SearchItemData
{
    QString name;
    QString number;
    QString contactPicture;
    QString presencePicture;
    QVariant data;
};

// The row that becomes current once a page has been loaded.
enum SEARCH_SELECT_ITEM : int { SEARCH_SELECT_NONE = 0, SEARCH_SELECT_FIRST = 1, SEARCH_SELECT_LAST = 2 };

class CSearchTable : public QTableWidget, public NS_TA::CTaskActionCallbackBase, public IPageCtrlNotify
{
    Q_OBJECT

public:
    explicit CSearchTable(QWidget* parent = nullptr);

    // A delayed search waits for a pause in the typing. Keys are UTF-8.
    void Search(const char* key);
    void Search(const QString& key, int page, bool delayed);
    void ShowSearchPage(int page);

    // Both wrap around.
    void SetPageDown(SEARCH_SELECT_ITEM select);
    void SetPageUp(SEARCH_SELECT_ITEM select);

    // The first and the last of all matches, turning to their page if need be.
    void SelectFirstItem();
    void SelectLastItem();

    // Only SetCustomList and UpdateCustomListToTable refresh the table.
    void AddCustomItem(const QString& name, const QString& number, const QVariant& data);
    void SetCustomList(const std::list<SearchItemData>& items);
    void ClearCustomList();
    void UpdateCustomListToTable();
    // Compares what is shown, not the rows' data.
    bool IsCustomListChanged(const std::list<SearchItemData>& items) const;

    // ClearData forgets the search as well; ClearDisplayData only hides the rows.
    void ClearData();
    void ClearDisplayData();

    bool IsSelectItem() const;
    QVariant GetCurrentItemData() const;
    QString GetCurrentItemNum() const;
    SearchItemData GetCurrentItemContent() const;
    static std::string GetNumber(const SuperSearchItemData* item);

    void OnNotifyPrePage() override;
    void OnNotifyNextPage() override;
    void OnTaskActionCallback(NS_TA::CTaskAction* action) override;

signals:
    void clickItem(QString number, QVariant data);
    void enterItem(QString number, QVariant data);
    // The keypad has moved out of the table, above the first match or below the last.
    void SearchTableNoFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    void OnCellClicked(int row, int column);
    void OnTimeroutSearch();

private:
    bool ShowsCustomList() const;
    void LoadTable(const SuperSearchListData& result);
    // Both fill the rows from the given one up to the end, and return the number of items on all pages.
    int LoadCustomList(int row, int end);
    int LoadSearchData(const SuperSearchListData& result, int row, int end);
    void FillRow(int row, const SearchItemData& item);
    void HideRowsFrom(int row);
    void UpdatePageCtrl();

    // Null for a hidden row, whose contents belong to an earlier search.
    CSearchResultFrame* ResultRow(int row) const;
    int LastShownRow() const;
    void FocusRow(int row);
    void MoveUp();
    void MoveDown();
    void LeaveTable();

    std::list<SearchItemData> m_listCustom;
    int m_nCurrentPage = 0;
    int m_nPageCount = 0;
    int m_nItemCount = 0;
    QString m_strKey;
    QLabel* m_pSelectionBackground;
    CPageCtrl* m_pPageCtrl;
    SEARCH_SELECT_ITEM m_eSelect = SEARCH_SELECT_NONE;
    QTimer m_timerSearch;
};
