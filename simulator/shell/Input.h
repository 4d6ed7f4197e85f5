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
void SendKey(int key, bool pressed, bool autoRepeat = false);
void SendTouch(const QPoint& position, bool pressed);

// How Qt repeats a key held down: after a delay, presses flagged as auto-repeat at the style's rate.
constexpr int AUTO_REPEAT_DELAY_MS = 500;
int AutoRepeatIntervalMs();

// Replaces the text of the focused field with the given one, as an assistive tool does through the field's accessible
// interface: nothing is typed, so the input method neither adds to it nor re-cases it. A text that the field cannot
// hold whole changes nothing, where the field itself would cut it or drop it without a word; the answer then says why
// (no field has the focus, it takes no text, the text is longer than its maximum or fails its check), and is empty
// when the field holds the text.
QString TypeText(const QString& text);

} // namespace sim
