// The phone's keys as Qt key codes, and the hooks that see them before any window does.
#pragma once

#include "platform/Singleton.h"

#include <Qt>

constexpr int KEY_OK = Qt::Key_Return;
constexpr int KEY_CALL_LOG = Qt::Key_F9;
constexpr int KEY_CANCEL = Qt::Key_F13;
constexpr int KEY_VOLUME_DOWN = Qt::Key_F14;
constexpr int KEY_VOLUME_UP = Qt::Key_F15;
constexpr int KEY_MESSAGE = Qt::Key_F16;
constexpr int KEY_HANDSET_UP = 0x02000080;
constexpr int KEY_HANDSET_DOWN = 0x02000081;
constexpr int KEY_EXPANSION_FIRST = 0x03000000;
constexpr int KEY_EXPANSION_LAST = 0x030000FF;

// A hook returns true when it has used the key. The hooks see every press and release, held keys' repeats included.
using KeyPadHookProc = bool (*)(int key, bool pressed);

void inputHook_RegisterKeyPadHookProc(KeyPadHookProc hook);
void inputHook_UnRegisterKeyPadHookProc(KeyPadHookProc hook);
// While the hooks see a key: whether it is the auto-repeat of a key held down, a press or, where the system repeats
// in pairs, a release. A repeat that the shell does not flag is only recognised as a second press without a release.
bool inputHook_IsAutoRepeat();

// The keys of the expansion modules.
bool dsskey_IsEXPKey(int key);

class CDssKeyEXPLogic : public Singleton<CDssKeyEXPLogic>
{
public:
    void OnEXPKeyPress(int key);
    void OnEXPKeyRelease(int key);
};
