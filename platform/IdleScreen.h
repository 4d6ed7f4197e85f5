// The idle screen and the notes that the rest of the phone shows on it.
#pragma once

#include "settings/frame/BaseDialog.h"

#include <list>

template <typename T>
using VkList = std::list<T>;

// A line of text that the XML browser puts on the idle screen.
struct CustomNotify
{
    std::string text;
};

class CDlgIdleScreen : public CBaseDialog
{
    Q_OBJECT
public:
    using CBaseDialog::CBaseDialog;

    // There is one idle screen; the first call creates it.
    static CBaseDialog* CreateInstance();

    virtual void SetCustomData(VkList<CustomNotify>& notes) = 0;
    virtual void OnDssKeyPageAction() = 0;
};

enum IDLE_NOTE : int {
    IDLE_NOTE_ANY = 0,
    IDLE_NOTE_NETWORK = 10,
    IDLE_NOTE_MISSED_CALL = 12,
    IDLE_NOTE_VOICE_MAIL = 13,
    IDLE_NOTE_NEW_MESSAGE = 14,
    IDLE_NOTE_CALL_FORWARD = 15,
    IDLE_NOTE_REMOTE_FAILED = 18,
    IDLE_NOTE_REMOTE_CONTROL = 21,
    IDLE_NOTE_HOT_DESKING = 25,
    IDLE_NOTE_ADAPTER_ADDED = 26,
    IDLE_NOTE_ADAPTER_REMOVED = 27,
    IDLE_NOTE_PROVISIONING_LOGIN = 28,
};

class CIdleNoteManager
{
public:
    void ShowPopupBox(IDLE_NOTE note);
    // Takes the note off the idle screen if it is the one shown, or whichever is shown with `any`.
    void ClosePopupBox(IDLE_NOTE note, bool any);
};

CIdleNoteManager* GetIdleNoteManagerInstance();
