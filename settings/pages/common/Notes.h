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
// Tells the user that nothing was saved. Always false, which is SavePageData()'s answer then.
bool SaveFailed(int ms = NOTE_MS);
// Tells the user that what the page shows is not what is stored, since it could not be read. Always false, which is
// LoadPageData()'s answer then.
bool LoadFailed();
