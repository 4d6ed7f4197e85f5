// The boxes that pages show. Texts are English and are marked for translation here. Each call returns when its box
// has closed, and by then the page may have been closed too.
#pragma once

#include "settings/frame/MsgBox.h"

constexpr int NOTE_MS = 1500;

void ShowNote(const QString& text, int ms = NOTE_MS);
// A message that the user can cancel. Without a time it stays until the user or the page closes it.
void ShowMessage(const QString& text, int ms = NO_TIMEOUT);
// True when the user agrees.
bool Confirm(const QString& question);

// The notes by which a page says that what the user asked for did not happen or is refused. Each text said through
// these, or through Refuse(), is kept as a failure note, so that whoever watches the screen (a log, a test) can tell
// such a note from any other wherever it shows, in any language.
// Says that something failed or is refused. Always false.
bool ShowFailure(const QString& text, int ms = NOTE_MS);
// Says that a save did not happen: a note that only a save shows. Always false, which is SavePageData()'s answer then.
bool ShowSaveFailure(const QString& text, int ms = NOTE_MS);
// Tells the user that nothing was saved. Always false.
bool SaveFailed(int ms = NOTE_MS);
// Tells the user that what the page shows is not what is stored, since it could not be read. Always false, which is
// LoadPageData()'s answer then.
bool LoadFailed();
// Keeps a text that another shows, such as the page base a refusal, as a failure note.
void KeepFailureNote(const QString& text, bool ofASave = false);
// Whether a box's text, marked or as drawn, is a failure note; with ofASave, one that only a save shows.
bool IsFailureNote(const QString& text, bool ofASave = false);
