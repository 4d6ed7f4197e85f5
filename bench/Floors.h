// The floors that the phone's figures are measured against: bare Qt programs with the same widgets and no logic.
#pragma once

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

namespace bench {

// One widget of a page, by kind and text, so that a bare copy can be drawn.
struct WidgetCopy
{
    enum Kind { LABEL, EDIT, COMBO, BUTTON } kind;
    QString text;
    QRect geometry;
};

// The labels, edits, combo boxes and buttons that the widget shows, where it shows them.
std::vector<WidgetCopy> CopyWidgets(const QWidget& shown);

// A plain window of the screen's size with the copies in it, shown and painted.
std::unique_ptr<QWidget> PaintBareCopy(const std::vector<WidgetCopy>& widgets);

// Runs as a process of its own: shows a bare 800 x 480 window, saves it as PNG and ends.
int RunBareWindow(int argc, char** argv, const QString& pngFile);

} // namespace bench
