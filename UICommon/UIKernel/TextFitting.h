// Fits text into a control of a given width in pixels.
#pragma once

#include <QString>

class QFontMetrics;

// The text if it fits, else its longest fitting beginning and "...". Unchanged when not even the dots fit.
QString CutOffText(const QString& text, const QFontMetrics& metrics, int width);

// The text if it fits, else its longest fitting beginning and an ellipsis that stands at the cut, whichever way the
// letters before it run: the ellipsis takes their direction, where it would otherwise take the line's and could stand
// beside the start of a right-to-left text in a left-to-right line.
QString ElideAtCut(const QString& text, const QFontMetrics& metrics, int width);

// How many letters 'a' fit, up to the length of the test text.
int CountMaxCharInCtrl(const QFontMetrics& metrics, int width);

// What CountMaxCharInCtrl measures; empty until InitTranTestText has run.
extern QString g_strTranTestText;
void InitTranTestText();
