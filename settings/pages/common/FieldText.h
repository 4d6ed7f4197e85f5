// Stored texts in edits. An edit may be too short for a provisioned text; unless the user edits it, that text is
// written back whole.
#pragma once

#include <string>

class QLineEdit;
class QWidget;

void LoadFieldText(QLineEdit* edit, const std::string& utf8);
// For a stored text that the edit shows otherwise, translated for one: while the user leaves the edit as it is,
// FieldText() gives the stored text.
void LoadFieldText(QLineEdit* edit, const std::string& stored, const QString& shown);
// Has the edit show the start of its text while it is without the focus, however the text got there, and put the
// cursor at the end, where typing goes on, when it gets the focus. A long name would otherwise show only its tail.
void ShowStartWithoutFocus(QLineEdit* edit);
// What the user has typed, or the loaded text while the edit still shows what the load put there.
std::string FieldText(const QLineEdit* edit);
// The same, except that what the user has typed loses its leading and trailing blanks.
std::string TrimmedFieldText(const QLineEdit* edit);
// False while the edit still shows what the load put there.
bool IsFieldEdited(const QLineEdit* edit);
// The edit's text as a decimal number, blanks around it ignored; 0 when it is none.
int FieldNumber(const QLineEdit* edit);
// Shows that an editor holds no value that was read: an edit or a choice is emptied, and every editor is disabled,
// so that nothing can be typed or chosen there, until ShowRead() enables it again for what was read.
void ShowUnread(QWidget* editor);
void ShowRead(QWidget* editor);
