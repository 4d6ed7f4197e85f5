#include "bench/Floors.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

} // namespace

std::vector<bench::WidgetCopy> bench::CopyWidgets(const QWidget& shown)
{
    std::vector<WidgetCopy> copies;
    for (const QWidget* widget : shown.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QRect geometry(widget->mapTo(&shown, QPoint()), widget->size());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            copies.push_back({WidgetCopy::LABEL, label->text(), geometry});
        else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            copies.push_back({WidgetCopy::EDIT, edit->text(), geometry});
        else if (const auto* box = qobject_cast<const QComboBox*>(widget))
            copies.push_back({WidgetCopy::COMBO, box->currentText(), geometry});
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            copies.push_back({WidgetCopy::BUTTON, button->text(), geometry});
    }
    return copies;
}

std::unique_ptr<QWidget> bench::PaintBareCopy(const std::vector<WidgetCopy>& widgets)
{
    auto window = std::make_unique<QWidget>();
    window->resize(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (const WidgetCopy& copy : widgets)
        Create(copy, window.get())->setGeometry(copy.geometry);
    window->show();
    window->repaint();
    return window;
}

int bench::RunBareWindow(int argc, char** argv, const QString& pngFile)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(SCREEN_WIDTH, SCREEN_HEIGHT);
    window.show();
    return window.grab().save(pngFile, "PNG") ? 0 : 1;
}
