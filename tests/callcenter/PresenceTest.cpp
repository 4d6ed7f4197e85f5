/*
 * Opens the page for the user's own presence and compares its selection with the stored value,
 * before and after requests that are refused or accepted.
 */
#include "platform/Presence.h"
#include "platform/SubPage.h"
#include "simulator/shell/WindowStack.h"
#include "tests/support/PhoneTest.h"

namespace {

using Presence = test::PhoneTest;

} // namespace

TEST_F(Presence, EveryUnnamedPresenceShowsAsOffline)
{
    // None of these numbers has a row of its own, and each must fall back to Offline instead of
    // leaving no selection.
    for (const int stored : {1, 3, -1, 9}) {
        test::Set("Presence.Local", stored);
        Open("CDlgMyStatus");
        EXPECT_EQ(SelectedLabel(), "Offline") << stored;
    }
}

TEST_F(Presence, AChosenPresenceIsRequestedAndARefusedOneIsUndone)
{
    Open("CDlgMyStatus");
    EXPECT_EQ(SelectedLabel(), "Available");
    EXPECT_FALSE(sim::TopPage()->IsStatusChanged());
    Select("Busy");
    EXPECT_TRUE(sim::TopPage()->IsStatusChanged());
    {
        const test::FailingRequests refused("Presence");
        Keys("F4");
        EXPECT_EQ(Popup(), "Set failed!");
        Keys("OK");
    }
    // The refusal puts the selection back to the presence still in force, so Busy must not remain
    // selected.
    EXPECT_EQ(SelectedLabel(), "Available");
    Select("Away");
    Keys("F4");
    EXPECT_EQ(Page(), "");
    Restart();
    EXPECT_EQ(CUCContactData::GetInstance()->GetLocalPresence().ePresenceType, PT_AWAY);
}
