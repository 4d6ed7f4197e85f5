// The shell's scrolling list and the base class of its rows.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class CFrameListBase;
class CListItem;
class QScrollBar;

enum ITEM_ACTION : int { ITEM_ACTION_CLICK = 1, ITEM_ACTION_DETAIL = 3 };

// What a row needs of the list it is in.
class IListItemDelegate
{
public:
    virtual ~IListItemDelegate() = default;
    virtual QMargins GetContentMargins() const = 0;
    // The picture under a pressed row; empty when presses are not shown.
    virtual std::string GetItemClickBG() const = 0;
    // False while the keypad belongs to something else: another page, or a popup box.
    virtual bool CanTakeFocus() const = 0;
    virtual void OnItemSelect(CListItem* item) = 0;
    virtual void OnItemDrag(int rows) = 0;
};

class IListItemAction
{
public:
    virtual ~IListItemAction() = default;
    virtual void OnListItemAction(CListItem* item, int action) = 0;
};

class CListItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 46;

    CListItem(int type, QWidget* parent, IListItemAction* action);

    // Takes the row off the screen. It is deleted once none of its calls is running.
    virtual void Release();
    virtual void SetDelegate(IListItemDelegate* delegate);
    virtual void ClearContent();
    // Asks the list to select the row.
    virtual void SetSelect(bool select);
    // The list tells the row whether it is the selected one.
    virtual void SetSelected(bool selected);

    // What the row shows, with its translation markers.
    virtual QString GetLabelText() const { return {}; }
    virtual QString GetNoteText() const { return {}; }
    virtual QWidget* GetValueWidget() const { return nullptr; }
    virtual QString GetAction() const { return {}; }

    void SetItemAction(IListItemAction* action) { m_pAction = action; }
    int GetType() const { return m_iType; }
    int GetDataIndex() const { return m_iDataIndex; }
    void SetDataIndex(int index) { m_iDataIndex = index; }
    bool IsSelected() const { return m_bSelected; }
    bool IsDown() const;
    // Whether the list draws the pressed background under this row.
    void SetNeedDrawClickBG(bool need) { m_bNeedDrawClickBG = need; }
    bool NeedsClickBG() const { return m_bNeedDrawClickBG; }
    void DoAction(int action);

protected:
    void AddTypeBits(int bits) { m_iType |= bits; }
    QMargins ContentMargins() const;
    bool CanTakeFocus() const;
    // Draws nothing unless the row is down. A null picture means the list's, an empty rectangle the whole row.
    void PaintDownBg(QPainter& painter, const char* picture, const QRect& target) const;
    bool ProcessMousePress(QMouseEvent* event);
    // True for a click, which selects the row and, if asked, fires its action.
    bool ProcessMouseRelease(QMouseEvent* event, bool fireAction);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetPressed(bool pressed);

    int m_iType;
    int m_iDataIndex = -1;
    int m_iDragY = 0;
    IListItemAction* m_pAction;
    IListItemDelegate* m_pDelegate = nullptr;
    bool m_bSelected = false;
    bool m_bPressed = false;
    bool m_bNeedDrawClickBG = true;
};

// Supplies the rows of a list and is told what the user does with them.
class IFrameListDelegate
{
public:
    virtual ~IFrameListDelegate() = default;
    // Adds the rows with AddItem(). Up to `visibleCount` of them show at once; `current` will be selected.
    virtual void OnLoadData(CFrameListBase* list, int current, int visibleCount) = 0;
    virtual void OnItemAction(CFrameListBase* list, CListItem* item, int action) = 0;
    virtual void OnItemDetach(CFrameListBase* /*list*/, CListItem* /*item*/) {}
    virtual bool IsFrameListAttach(CFrameListBase* /*list*/) { return true; }
    virtual void OnFrameListAttach(CFrameListBase* /*list*/) {}
    virtual void OnFrameListDetach(CFrameListBase* /*list*/) {}
};

// Holds the rows, the selection and the scroll position. An "index" is a row's position, counted from 0.
class CFrameListBase : public QWidget, private IListItemDelegate, private IListItemAction
{
    Q_OBJECT
public:
    explicit CFrameListBase(QWidget* parent);

    void SetFrameListDelegate(IFrameListDelegate* delegate);
    void SetRect(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
    // Shown while the list has no rows.
    void SetNote(const QString& note);

    // Replaces the rows by the delegate's and selects the one nearest to the index.
    void RefreshData(int index);
    void AddItem(CListItem* item);
    // Removes all rows. Without `reset` the scroll position is kept for the next ones.
    virtual void Clear(bool reset);
    void DetachAllItem(bool reset) { Clear(reset); }

    const std::vector<CListItem*>& GetItems() const { return m_items; }
    int GetTotalDataCount() const { return static_cast<int>(m_items.size()); }
    // These three give -1 or null when no row is selected.
    int GetSelectIndex() const { return m_iSelected; }
    int GetSelectDataIndex() const;
    CListItem* GetSelectItem() const;

    // Selects the row and scrolls to it. An index without a row selects nothing.
    void SelectByIndex(int index);
    void SetSelectedIndex(int index) { SelectByIndex(index); }
    void SelectByDataIndex(int dataIndex);
    // The selection is not drawn while the focus is on a control beside the list.
    void SetSelectionShown(bool shown);

    // Up and Down move the selection, round the ends; OK fires the selected row.
    bool eventFilter(QObject* target, QEvent* event) override;

signals:
    void CurrentIndexChanged(int index);
    // The selected row was fired; the text is its action.
    void ProcessCurrentItem(const QString& action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    std::string m_strSelectBG;
    std::string m_strClickBG;

private:
    QMargins GetContentMargins() const override;
    std::string GetItemClickBG() const override { return m_strClickBG; }
    bool CanTakeFocus() const override;
    void OnItemSelect(CListItem* item) override;
    void OnItemDrag(int rows) override;
    void OnListItemAction(CListItem* item, int action) override;

    int VisibleRowCount() const;
    void PlaceRows();
    void ScrollToSelection();

    IFrameListDelegate* m_pDelegate = nullptr;
    QWidget* m_pViewport;
    QScrollBar* m_pScrollBar;
    std::vector<CListItem*> m_items;
    QString m_strNote;
    int m_iSelected = -1;
    bool m_bSelectionShown = true;
    bool m_bLoading = false;
};

// The list with the theme's pictures for the selected and the pressed row.
class CFrameList : public CFrameListBase
{
    Q_OBJECT
public:
    explicit CFrameList(QWidget* parent);

    void SetItemSelectBG(const char* picture) { m_strSelectBG = picture; }
    // An empty path switches the pressed look off.
    void SetItemClickBG(const char* picture) { m_strClickBG = picture; }
};
