#include "bench/Floors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    static QStyle* const style = QStyleFactory::create("Fusion");
    return style;
}

} // namespace

std::vector<bench::WidgetCopy> bench::CopyWidgets(const QWidget& shown)
{
    std::vector<WidgetCopy> copies;
    for (const QWidget* widget : shown.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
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
