/*
 * Gives tables a plain look and provides a page control with two picture buttons around a page
 * number. The table helpers only change settings on a table that the caller passes in. The page
 * control does not turn pages itself: a click is passed to the IPageCtrlNotify given at
 * construction, and the number changes when SetPageInfo is called.
 */
#include "platform/TableWidgets.h"

#include "UICommon/ImageManager/ImageManager.h"
#include "settings/frame/WidgetUtility.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int BUTTON_HEIGHT = 56;
constexpr int PAGE_NUMBER_POINT_SIZE = 14;

class PageButton : public QAbstractButton
{
public:
    PageButton(std::string picture, QWidget* parent) : QAbstractButton(parent), m_strPicture(std::move(picture))
    {
        // A click on a page button leaves the focus, and with it the keys, where they were.
        setFocusPolicy(Qt::NoFocus);
        setFixedHeight(BUTTON_HEIGHT);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // The stored name has no ending: "common/widget/page_up" is drawn from page_up.png, and
        // from page_up_press.png while the button is held down.
        style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter,
                                ThemeImage(m_strPicture + (isDown() ? "_press.png" : ".png")));
    }

private:
    std::string m_strPicture;
};

// A table marks its current row itself, so the style's focus frame is left out.
class UnframedCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the option used for painting loses the flag; the table's focus and current cell
        // stay as they are.
        option->state.setFlag(QStyle::State_HasFocus, false);
    }
};

} // namespace

void QTableWidgetUtility::SetTabWdtTransparent(QTableWidget* table, bool transparent)
{
    // The viewport is the widget that lies behind the cells, so the fill is switched there and not
    // on the table.
    table->viewport()->setAutoFillBackground(!transparent);
}

void QTableWidgetUtility::SetTabWgtNormalProperty(QTableWidget* table, bool showGrid)
{
    table->setFrameShape(QFrame::NoFrame);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(showGrid);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A view does not take ownership of its delegate; the table given as parent is what deletes
    // it.
    table->setItemDelegate(new UnframedCellDelegate(table));
    table->setAutoScroll(false);
}

// notify is used in the click handlers without a check, so it must not be null and has to live as
// long as the buttons can be clicked.
CPageCtrl::CPageCtrl(QWidget* parent, IPageCtrlNotify* notify) : QWidget(parent), m_pPageNumber(new QLabel(this))
{
    qWidgetUtility::SetBackGround(this, ThemePath("common/widget/page_strip.png").c_str(), false);
    qWidgetUtility::setFontStyle(m_pPageNumber, PAGE_NUMBER_POINT_SIZE, QFont::Normal, false);
    m_pPageNumber->setAlignment(Qt::AlignCenter);

    auto* previous = new PageButton("common/widget/page_up", this);
    auto* next = new PageButton("common/widget/page_down", this);
    connect(previous, &PageButton::clicked, this, [notify] { notify->OnNotifyPrePage(); });
    connect(next, &PageButton::clicked, this, [notify] { notify->OnNotifyNextPage(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(previous);
    column->addWidget(m_pPageNumber);
    column->addWidget(next);
}

void CPageCtrl::SetRect(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void CPageCtrl::SetPageInfo(int pageCount, int currentPage)
{
    // currentPage counts from 0: SetPageInfo(3, 0) shows "1/3".
    m_pPageNumber->setText(QString("%1/%2").arg(currentPage + 1).arg(pageCount));
}
