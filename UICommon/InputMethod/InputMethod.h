// Multi-tap keypad input for text fields, as pages and the shell use it. The input methods are "123", "abc", "Abc",
// "ABC", "2aB", "123_Dial", "123_Star_Only_Dial", "123_IP" and "Hebrew". Every function accepts a null widget and one
// without input methods.
#pragma once

#include "lib/ETLLib/_chString.h"

#include <QString>

class QDialog;
class QEvent;
class QObject;
class QWidget;
class qSoftButton;

// The list holds names separated by commas, in the order in which the user cycles through them. The first that can be
// installed becomes current. A second call appends to the first.
void qInstallIME(QWidget* widget, const char* list);
// Discards a pending character. A widget that is being destroyed needs no such call.
void qUninstallIME(QWidget* widget);

// A name that is not installed on the widget changes nothing.
void qSetCurrentIME(QWidget* widget, const char* name);
// Returns the title of the input method that is now current.
chString qShift2NextIME(QWidget* widget);
// The text for the softkey: "123" for every numeric input method, otherwise the name.
chString qGetCurrentIMETitle(QWidget* widget);
chString qGetCurrentIMEName(QWidget* widget);
// The titles of the other installed input methods in cycling order, each after a blank.
chString qGetAllIMEName(QWidget* widget);
// What one press of the key with this Qt code types.
QString qGetIMEFirstChar(const char* name, int key);

// Capitalises each word, as "Abc" does, until the input method changes.
void qSetNameFormat(QWidget* widget, bool on);

// The limit for keypad input into a multi-line edit. Without input methods these give -1 and false.
int qGetQTextEditMaxLength(QWidget* widget);
bool qSetQTextEditMaxLength(QWidget* widget, int length);

// Offers the event to the edit's input method. True when it was consumed.
bool qPassEventToEdit(QObject* object, QEvent* event);

// Commits a pending character and returns the edit's text.
QString qReturnEdit(QWidget* widget);
// Commits a pending character and returns what qIsPreedit said before.
bool InputPreeditContent(QWidget* widget);
// True while the multi-tap timer runs.
bool qIsPreedit(QWidget* widget);

// The "IMEDELETE" softkey: in the window's focus widget, drops the pending character or else the one before the cursor.
void qOnBackspaceClicked(QWidget* window);
// The "IME" softkey: switches the dialog's focus widget to its next input method and retitles the button.
void qOnIMEButtonClicked(QDialog* dialog, qSoftButton* button);
