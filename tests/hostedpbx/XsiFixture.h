// The phone fixture for the hosted-PBX pages: a server whose answers wait until the test lets them come, and short
// names for its state and for the XSI passwords.
#pragma once

#include "platform/Config.h"
#include "settings/frame/MsgBox.h"
#include "simulator/services/XsiServer.h"
#include "tests/support/PhoneTest.h"

class XsiFixture : public test::PhoneTest
{
protected:
    static constexpr char LOADING[] = "Loading. Please wait...";
    static constexpr char SAVING[] = "Saving. Please wait...";
    static constexpr char WRONG_PASSWORD[] = "Web access password is wrong !";
    static constexpr char PASSWORD_BOX[] = "User ID: 1001@example.com\nPassword";
    static constexpr int LONG_MS = 600000;

    // Answers then wait for Answer().
    static void HoldAnswers() { test::Set(sim::REPLY_DELAY, LONG_MS); }
    static void Answer() { test::Do(sim::FinishRequests); }
    static bool IsPending() { return sim::IsRequestPending("Xsi"); }

    static std::string PhonePassword(int accountId)
    {
        return configParser_GetConfigString(
            configParser_GetAccountConfigName("AccountBroadsoftXSIPassword", accountId));
    }
    static void SetPhonePassword(int accountId, const std::string& password)
    {
        test::Set(configParser_GetAccountConfigName("AccountBroadsoftXSIPassword", accountId), password);
    }
    static void SetServer(int accountId, const std::string& key, const std::string& value)
    {
        test::Set(sim::XsiServerGroup(accountId) + '.' + key, value);
    }
    static std::string Server(int accountId, const std::string& key)
    {
        return sim::Store().Get(sim::XsiServerGroup(accountId) + '.' + key);
    }

    // Waits for the note, and lets it go.
    static bool Dismiss(const QString& note)
    {
        if (!test::WaitUntil([&] { return Popup() == note; }))
            return false;
        Keys("Cancel");
        return true;
    }

    // Gets past the note on a wrong password to the password box, types the password and submits it.
    static void EnterPassword(const QString& password, const QString& box = PASSWORD_BOX)
    {
        ASSERT_TRUE(Dismiss(WRONG_PASSWORD));
        ASSERT_EQ(Popup(), box);
        Type(password);
        Keys("OK");
    }
};
