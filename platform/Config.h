// The shell's configuration store.
#pragma once

#include <functional>
#include <string>

// A key that is not set reads as 0 or as the empty text.
int configParser_GetConfigInt(const std::string& key);
std::string configParser_GetConfigString(const std::string& key);

// True once the value is safely stored.
[[nodiscard]] bool configParser_SetConfigString(const std::string& key, const std::string& value);

// The key under which one account keeps its value of an account key such as "AccountUserName".
std::string configParser_GetAccountConfigName(const std::string& key, int accountId);

// Writes that land together: a save of several records stores all of them or none, also across a power cut.
//
// While one of these lives, the shell holds back every write to the store, by configParser_SetConfigString and by
// every controller's setter, the clock's included, and reads give what is held back. A setter answers true when its
// write is held, false when it could not be. Commit() then stores all of it in one step that a power cut cannot
// split, and answers false, storing nothing, when that fails or any write inside failed. Whatever is not committed
// when the object goes is dropped. Requests to servers and devices are not held back. A group opened inside another
// joins it: its Commit() only says whether all went well so far, the outer one stores, and an inner one dropped
// uncommitted spoils the outer one. Once a write inside has failed, the group stays failed: every later write answers
// false and is not held. Whatever waits for events inside a group does so in a CConfigWriteGroupPause.
class CConfigWriteGroup
{
public:
    CConfigWriteGroup();
    ~CConfigWriteGroup();
    CConfigWriteGroup(const CConfigWriteGroup&) = delete;
    CConfigWriteGroup& operator=(const CConfigWriteGroup&) = delete;

    // Once; a second call answers false and stores nothing.
    [[nodiscard]] bool Commit();
    // Whether a write inside has failed so far.
    [[nodiscard]] bool HasFailed() const;
    // Runs `then` once the writes made so far are stored: at once outside a group, else when the group that holds them
    // stores them, and never when it drops them. For what a page must believe only of stored values.
    static void WhenStored(std::function<void()> then);

private:
    bool m_bOpen = true;
};

// Lives while a box, or anything else that runs events, waits inside a group. The open group settles first: what it
// holds is stored in one step, or dropped if a write inside failed. Until this goes, writes by any part of the phone
// go straight to the store, or into a group opened meanwhile; then the open group goes on collecting, a failed one
// still failed. The box manager opens one around every box.
class CConfigWriteGroupPause
{
public:
    CConfigWriteGroupPause();
    ~CConfigWriteGroupPause();
    CConfigWriteGroupPause(const CConfigWriteGroupPause&) = delete;
    CConfigWriteGroupPause& operator=(const CConfigWriteGroupPause&) = delete;
};
