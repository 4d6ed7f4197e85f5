// What the shell offers to paged tables: their common look, and the strip with the page buttons.
#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

class QTableWidgetUtility
{
public:
    // Lets what lies behind the rows show through.
    static void SetTabWdtTransparent(QTableWidget* table, bool transparent);

    // No frame, no headers and no editing; the current item is a whole row.
    static void SetTabWgtNormalProperty(QTableWidget* table, bool showGrid);
};

class IPageCtrlNotify
{
public:
    virtual ~IPageCtrlNotify() = default;

    virtual void OnNotifyPrePage() = 0;
    virtual void OnNotifyNextPage() = 0;
};

// An upright strip: a button for the page before, the page number, a button for the next page.
class CPageCtrl : public QWidget
{
    Q_OBJECT

public:
    CPageCtrl(QWidget* parent, IPageCtrlNotify* notify);

    void SetRect(int x, int y, int width, int height);

    // Pages count from 0.
    void SetPageInfo(int pageCount, int currentPage);

private:
    QLabel* m_pPageNumber;
};
