// The colours and drawing steps that the shell's widgets share.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class QPainter;

namespace sim {

constexpr QColor ACCENT(0x1E, 0x7B, 0xC4);
constexpr QColor PANEL(0xF7, 0xF9, 0xFB);
constexpr QColor FIELD(0xFF, 0xFF, 0xFF);
constexpr QColor FIELD_DISABLED(0xEC, 0xEF, 0xF3);
constexpr QColor OUTLINE(0xC3, 0xCD, 0xD7);
constexpr QColor SEPARATOR(0xE1, 0xE7, 0xED);
constexpr QColor MUTED_TEXT(0x66, 0x75, 0x85);
constexpr QColor WHITE(0xFF, 0xFF, 0xFF);

constexpr int CORNER_RADIUS = 6;
// The accent outline of the selected tile or the field with the focus.
constexpr int SELECTED_OUTLINE_WIDTH = 2;
// The accent ring of a focused button or picture, which has no outline of its own.
constexpr int FOCUS_RING_WIDTH = 3;
constexpr QSize EDITOR_SIZE(246, 36);

// The interface font at the given size.
QFont Font(int pointSize, bool bold = false);

// Draws a text with the painter's pen and font, its markers expanded. A text that is too long is shrunk a little,
// then wrapped, and only then cut; none is drawn below a readable size.
void DrawFittedText(QPainter& painter, const QRect& rect, int alignment, const QString& markedText);

// A text as drawn, and how many pixels high its font was.
struct DrawnText
{
    int pixels = 0;
    QString text;
};
// The smallest of the texts drawn since the last call; none (0 pixels) when nothing was drawn. Tests read it to find
// tiny text.
DrawnText TakeSmallestTextDrawn();

// The same for a large text that is drawn again and again, such as the clock: glyphs of that size are not cached by
// Qt, so the drawn text is.
void DrawLargeText(QPainter& painter, const QRect& rect, int alignment, const QString& markedText);

// A rounded panel; an invalid outline colour means none.
void DrawPanel(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& outline = {}, int width = 1);
// The ring that marks a focused button or picture, drawn over it.
void DrawFocusRing(QPainter& painter, const QRect& rect);

// Draws a theme picture, given by its full path, stretched over the rectangle. An empty path draws nothing.
void DrawPicture(QPainter& painter, const QRect& rect, const std::string& path);
// The same at the picture's own size, centred.
void DrawIcon(QPainter& painter, const QRect& rect, const std::string& path);

} // namespace sim
