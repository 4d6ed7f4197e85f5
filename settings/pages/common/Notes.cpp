#include "settings/pages/common/Notes.h"

#include "UICommon/UIKernel/LanguageHelper.h"

#include <QHash>

namespace {

struct FailureNote
{
    QString english; // as a page shows it that gives it in English whatever the language
    bool ofASave = false;
};

// The failure notes, by their marked texts.
QHash<QString, FailureNote>& FailureNotes()
{
    static QHash<QString, FailureNote> notes;
    return notes;
}

} // namespace

void KeepFailureNote(const QString& text, bool ofASave)
{
    const QString marked = TranslateText(text);
    FailureNote& note = FailureNotes()[marked];
    note.english = CLanguageHelper().ParseLangText(marked);
    note.ofASave = note.ofASave || ofASave;
}

bool IsFailureNote(const QString& text, bool ofASave)
{
    const QHash<QString, FailureNote>& notes = FailureNotes();
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        if ((note->ofASave || !ofASave) &&
            (text == note.key() || text == note->english || text == ParseLangText(note.key())))
            return true;
    }
    return false;
}

bool ShowFailure(const QString& text, int ms)
{
    KeepFailureNote(text);
    ShowNote(text, ms);
    return false;
}

bool ShowSaveFailure(const QString& text, int ms)
{
    KeepFailureNote(text, true);
    ShowNote(text, ms);
    return false;
}

void ShowNote(const QString& text, int ms)
{
    MsgBox_PopupMessageBox(TranslateText(text), POPUPBOX_NOTE, ms);
}

void ShowMessage(const QString& text, int ms)
{
    MsgBox_PopupMessageBox(TranslateText(text), POPUPBOX_WAIT, ms);
}

bool Confirm(const QString& question)
{
    return MsgBox_PopupMessageBox(TranslateText(question), POPUPBOX_CONFIRM, NO_TIMEOUT) == POPUPBOX_OK;
}

bool SaveFailed(int ms)
{
    return ShowSaveFailure("Save Config Failed, Please Retry!", ms);
}

bool LoadFailed()
{
    return ShowFailure("Load Failed!");
}
