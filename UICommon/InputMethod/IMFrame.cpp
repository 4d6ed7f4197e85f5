/*
 * Wraps characters in Qt input method events and sends them to the edit synchronously. The free
 * functions convert UTF-8 text and use the one shared frame.
 */
#include "UICommon/InputMethod/IMFrame.h"

#include "UICommon/UIKernel/TextConversion.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QWidget>

void IMFrame::sendPreeditString(QWidget* edit, const QString& text) const
{
    constexpr int CURSOR_VISIBLE = 1;
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    // The format covers the whole text. The second attribute puts the cursor behind the last
    // character, and its length, being other than 0, makes it visible.
    QInputMethodEvent event(text, {{QInputMethodEvent::TextFormat, 0, text.size(), underlined},
                                   {QInputMethodEvent::Cursor, text.size(), CURSOR_VISIBLE}});
    QCoreApplication::sendEvent(edit, &event);
}

void IMFrame::sendCommitString(QWidget* edit, const QString& text) const
{
    // The event's own preedit text is left empty, which removes the pending one.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
}

IMFrame* getInstanceIME()
{
    static IMFrame frame;
    return &frame;
}

void imeSendPreeditContent(QWidget* edit, const chString& text)
{
    getInstanceIME()->sendPreeditString(edit, toQString(text));
}

void imeSendCommitContent(QWidget* edit, const chString& text)
{
    getInstanceIME()->sendCommitString(edit, toQString(text));
}
