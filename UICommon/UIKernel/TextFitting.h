// Fits text into a control of a given width in pixels.
#pragma once

#include <QString>

class QFontMetrics;

// The text if it fits, else its longest fitting beginning and "...". Unchanged when not even the dots fit.
QString CutOffText(const QString& text, const QFontMetrics& metrics, int width);

// How many letters 'a' fit, up to the length of the test text.
int CountMaxCharInCtrl(const QFontMetrics& metrics, int width);

// What CountMaxCharInCtrl measures; empty until InitTranTestText has run.
extern QString g_strTranTestText;
void InitTranTestText();
