#include "bench/Floors.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace {

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 480;

QWidget* Create(const bench::WidgetCopy& copy, QWidget* parent)
{
    switch (copy.kind) {
    case bench::WidgetCopy::LABEL:
        return new QLabel(copy.text, parent);
    case bench::WidgetCopy::EDIT:
        return new QLineEdit(copy.text, parent);
    case bench::WidgetCopy::COMBO: {
        auto* box = new QComboBox(parent);
        box->addItem(copy.text);
        return box;
    }
    case bench::WidgetCopy::BUTTON:
        return new QPushButton(copy.text, parent);
    }
    return nullptr;
}

// Qt's own style where no desktop chooses one, as for a bare Qt program here.
QStyle* QtStyle()
{
    // One instance serves all widgets, since setStyle() does not take ownership of the style.
    static QStyle* const style = QStyleFactory::create("Fusion");
    return style;
}

} // namespace

std::vector<bench::WidgetCopy> bench::CopyWidgets(const QWidget& shown)
{
    std::vector<WidgetCopy> copies;
    // The search is recursive and puts a parent before its children, so the copies are created in
    // an order that keeps nested widgets on top.
    for (const QWidget* widget : shown.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // Places are relative to the shown widget, however deep the nesting: a label at (10, 5) in
        // a row at (0, 60) is recorded at (10, 65).
        const QRect geometry(widget->mapTo(&shown, QPoint()), widget->size());
        const QFont& font = widget->font();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            copies.push_back({WidgetCopy::LABEL, label->text(), geometry, font});
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            copies.push_back({WidgetCopy::EDIT, edit->text(), geometry, font});
        else if (const auto* box = qobject_cast<const QComboBox*>(widget))
            copies.push_back({WidgetCopy::COMBO, box->currentText(), geometry, font});
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            copies.push_back({WidgetCopy::BUTTON, button->text(), geometry, font});
    }
    return copies;
}

// The application's style is the phone's. A style set on a widget is not passed on to its children.
void bench::SetFloorStyle(QWidget* widget, FloorStyle style)
{
    if (style == FloorStyle::QT)
        widget->setStyle(QtStyle());
}

std::unique_ptr<QWidget> bench::BareWindow(FloorStyle style)
{
    auto window = std::make_unique<QWidget>();
    SetFloorStyle(window.get(), style);
    window->resize(SCREEN_WIDTH, SCREEN_HEIGHT);
    window->show();
    return window;
}

// The copies are created before the page is shown, because children added to a visible parent stay
// hidden until shown themselves. The caller owns the page and must destroy it before the window,
// which would otherwise delete it as its child too.
std::unique_ptr<QWidget> bench::ShowBareCopy(QWidget* window, const std::vector<WidgetCopy>& widgets, FloorStyle style)
{
    auto page = std::make_unique<QWidget>(window);
    SetFloorStyle(page.get(), style);
    page->setGeometry(window->rect());
    for (const WidgetCopy& copy : widgets) {
        QWidget* widget = Create(copy, page.get());
        SetFloorStyle(widget, style);
        widget->setFont(copy.font);
        widget->setGeometry(copy.geometry);
    }
    page->show();
    return page;
}

class bench::BareList::Impl : public QObject
{
public:
    Impl(QWidget* window, const ListCopy& copy, FloorStyle style) : m_copy(copy), m_list(new QListWidget(window))
    {
        SetFloorStyle(m_list, style);
        m_list->setGeometry(copy.geometry);
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (const ListCopy::Row& row : copy.rows) {
            auto* item = new QListWidgetItem(m_list);
            // The list lays out its rows itself, so only the size of the recorded geometry counts
            // here.
            item->setSizeHint(row.geometry.size());
            auto* cell = new QWidget;
            SetFloorStyle(cell, style);
            for (const WidgetCopy& widgetCopy : row.widgets) {
                QWidget* widget = Create(widgetCopy, cell);
                SetFloorStyle(widget, style);
                widget->setFont(widgetCopy.font);
                widget->setGeometry(widgetCopy.geometry);
                widget->setFocusPolicy(Qt::NoFocus);
            }
            // The list takes ownership of the cell.
            m_list->setItemWidget(item, cell);
        }
        for (const QRect& geometry : copy.softkeys) {
            auto* button = new QPushButton(window);
            SetFloorStyle(button, style);
            button->setFont(copy.softkeyFont);
            button->setGeometry(geometry);
            button->setFocusPolicy(Qt::NoFocus);
            m_softkeys.push_back(button);
        }
        // Connected before the first row is selected, and after the buttons exist, so that
        // selecting it already sets their titles.
        connect(m_list, &QListWidget::currentRowChanged, this, &Impl::Retitle);
        m_list->installEventFilter(this);
        m_list->setCurrentRow(0);
        m_list->show();
        for (QPushButton* button : m_softkeys)
            button->show();
        m_list->setFocus();
    }
    // The list and the buttons are children of the window, which would otherwise keep them after
    // this object is gone.
    ~Impl() override
    {
        qDeleteAll(m_softkeys);
        delete m_list;
    }

    QListWidget* List() const { return m_list; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Only Down on the last row is handled here: of 5 rows, row 4 wraps to row 0, while row 3
        // is left to the list.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down ||
            m_list->currentRow() != m_list->count() - 1)
            return false;
        m_list->setCurrentRow(0);
        // Consumes the key, or the list would move on from row 0 as well.
        return true;
    }

private:
    void Retitle(int row)
    {
        // The row is -1 when nothing is selected, which must not index the rows.
        if (row < 0)
            return;
        const QStringList& titles = m_copy.rows[row].softkeys;
        for (size_t position = 0; position < m_softkeys.size(); ++position) {
            // value() gives an empty title past the end, so a row may have fewer titles than there
            // are buttons.
            const QString title = titles.value(static_cast<int>(position));
            m_softkeys[position]->setText(title);
            m_softkeys[position]->setVisible(!title.isEmpty());
        }
    }

    ListCopy m_copy;
    QListWidget* m_list;
    std::vector<QPushButton*> m_softkeys;
};

bench::BareList::BareList(QWidget* window, const ListCopy& copy, FloorStyle style)
    : m_impl(std::make_unique<Impl>(window, copy, style))
{}

// Defined here because unique_ptr needs the complete Impl to delete it.
bench::BareList::~BareList() = default;

QWidget* bench::BareList::FocusWidget() const
{
    return m_impl->List();
}
