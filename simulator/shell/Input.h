// The road of keys and touches. Real ones and scripted ones alike arrive at the main window's QWindow.
#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace sim {

void StartInputRouting();

// The code of a key named as in scripts, in any case.
std::optional<int> KeyByName(const QString& name);
// All the names, for a message.
QString KeyNames();

// Each returns when the event has been dealt with, and so not before a box that it opens has closed.
void SendKey(int key, bool pressed);
void SendTouch(const QPoint& position, bool pressed);

// Replaces the text of the focused field with the given one, as an assistive tool does through the field's accessible
// interface: nothing is typed, so the input method neither adds to it nor re-cases it. False, with nothing changed,
// when no field has the focus or the field cannot hold the text whole.
bool TypeText(const QString& text);
// Why the focused field cannot hold the text whole (none, longer than its maximum, refused by its check); empty when
// it can.
QString TextProblem(const QString& text);

} // namespace sim
