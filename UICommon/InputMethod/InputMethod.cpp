/*
 * Passes the calls of pages and the shell to the one manager, and adds the operations that touch
 * the edit itself, such as reading its text or deleting a character. These ask the manager for the
 * widget's item and treat a null answer as no input method. A pending character is dealt with
 * first, because it is not part of the edit's text yet.
 */
#include "UICommon/InputMethod/InputMethod.h"

#include "UICommon/InputMethod/IMEManager.h"
#include "UICommon/UIKernel/TextConversion.h"
#include "platform/SoftKeyBar.h"

#include <QDialog>
#include <QLineEdit>
#include <QTextEdit>

void qInstallIME(QWidget* widget, const char* list)
{
    getIMEManager().InstallIME(widget, list);
}

void qUninstallIME(QWidget* widget)
{
    getIMEManager().UninstallIME(widget);
}

void qSetCurrentIME(QWidget* widget, const char* name)
{
    getIMEManager().SetCurrentIME(widget, name);
}

chString qShift2NextIME(QWidget* widget)
{
    return getIMEManager().Shift2NextIME(widget);
}

chString qGetCurrentIMETitle(QWidget* widget)
{
    return getIMEManager().GetCurrentIMETitle(widget);
}

chString qGetCurrentIMEName(QWidget* widget)
{
    return getIMEManager().GetCurrentIMEName(widget);
}

chString qGetAllIMEName(QWidget* widget)
{
    return getIMEManager().GetAllIMEName(widget);
}

QString qGetIMEFirstChar(const char* name, int key)
{
    return toQString(getIMEManager().GetIMEFirstChar(name, key));
}

void qSetNameFormat(QWidget* widget, bool on)
{
    getIMEManager().SetNameFormat(widget, on);
}

int qGetQTextEditMaxLength(QWidget* widget)
{
    return getIMEManager().getQTextEditMaxLength(widget);
}

bool qSetQTextEditMaxLength(QWidget* widget, int length)
{
    return getIMEManager().setQTextEditMaxLength(widget, length);
}

bool qPassEventToEdit(QObject* object, QEvent* event)
{
    return getIMEManager().passEventToEdit(object, event);
}

QString qReturnEdit(QWidget* widget)
{
    // Without this the returned text would lack the pending character.
    InputPreeditContent(widget);
    if (const auto* lineEdit = qobject_cast<QLineEdit*>(widget))
        return lineEdit->text();
    if (const auto* textEdit = qobject_cast<QTextEdit*>(widget))
        return textEdit->toPlainText();
    return {};
}

bool InputPreeditContent(QWidget* widget)
{
    if (!qIsPreedit(widget))
        return false;
    // qIsPreedit is true only for a widget that has an item, so the pointer is not null. The
    // commit may find nothing pending, since another key may have committed the character while
    // the timer kept running.
    getIMEManager().findImeItem(widget)->commitInput();
    return true;
}

bool qIsPreedit(QWidget* widget)
{
    const imeItem* item = getIMEManager().findImeItem(widget);
    return item && pImeHighlighting(*item);
}

void qOnBackspaceClicked(QWidget* window)
{
    QWidget* focus = window ? window->focusWidget() : nullptr;
    imeItem* item = getIMEManager().findImeItem(focus);
    // Dropping the pending character counts as the whole deletion: with "hel" and a pending "p",
    // the first click removes "p" and the second "l".
    if (item && item->discardInput())
        return;
    // In both kinds of edit, selected text is deleted instead of the previous character.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(focus))
        lineEdit->backspace();
    else if (auto* textEdit = qobject_cast<QTextEdit*>(focus))
        textEdit->textCursor().deletePreviousChar();
}

void qOnIMEButtonClicked(QDialog* dialog, qSoftButton* button)
{
    // The input method is switched even if the button is null or has another action. Without input
    // methods on the focus widget the title is empty, and an "IME" button gets that empty title.
    const QString title = toQString(qShift2NextIME(dialog ? dialog->focusWidget() : nullptr));
    if (button && button->GetAction() == "IME")
        button->SetTitle(title);
}
