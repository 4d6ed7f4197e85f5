/*
 * Posts messages and checks which handlers get them, in what order and with what data. HandlerA
 * and HandlerB append their letter and the message number to g_calls, which Deliver returns and
 * empties after the event loop has run. Through g_alsoInA a test can make HandlerA do more in the
 * middle of a delivery.
 */
#include "simulator/services/Reset.h"
#include "tests/support/Services.h"
#include "tests/support/TestLoop.h"

#include <QEventLoop>

namespace {

using ETL_MsgQueueHelper::msgObject;

constexpr unsigned FIRST = 1;
constexpr unsigned LAST = 3;

std::string g_calls;
std::function<void(msgObject&)> g_alsoInA;

int HandlerA(msgObject& msg)
{
    g_calls += 'A' + std::to_string(msg.message);
    if (g_alsoInA)
        g_alsoInA(msg);
    // A result of 1 does not end the delivery: HandlerB still gets the message.
    return 1;
}

int HandlerB(msgObject& msg)
{
    g_calls += 'B' + std::to_string(msg.message);
    return 0;
}

// Like the library's singletons, this unregisters when the application is long gone.
const struct UnregistersAtExit
{
    ~UnregistersAtExit() { EtlMsgHandler_UnregisterMsgHandle(FIRST, LAST, HandlerA); }
} g_unregistersAtExit;

class MessageQueueTest : public test::ServiceTest
{
protected:
    MessageQueueTest()
    {
        // These globals outlive a test, so each one starts by resetting them. Registering A before
        // B gives the order seen in the results.
        g_calls.clear();
        g_alsoInA = {};
        for (MessageHandler handler : {HandlerA, HandlerB})
            EtlMsgHandler_RegisterMsgHandle(FIRST, LAST, handler);
    }

    ~MessageQueueTest() override
    {
        for (MessageHandler handler : {HandlerA, HandlerB})
            EtlMsgHandler_UnregisterMsgHandle(FIRST, LAST, handler);
    }

    static std::string Deliver(std::initializer_list<unsigned> ids)
    {
        for (const unsigned id : ids)
            sim::PostMessage(id);
        // Posting must not call a handler itself; the calls come while waiting.
        EXPECT_EQ(g_calls, "");
        test::Wait();
        return std::exchange(g_calls, {});
    }
};

TEST_F(MessageQueueTest, DeliversLaterAndInOrderToEveryHandlerOfTheRange)
{
    // 0 and 4 lie outside the range 1 to 3, so only 3 and 1 arrive, in the order of posting.
    EXPECT_EQ(Deliver({3, 0, 4, 1}), "A3B3A1B1");
}

TEST_F(MessageQueueTest, RegistrationsAreCounted)
{
    EtlMsgHandler_RegisterMsgHandle(FIRST, LAST, HandlerA);
    // Registered twice, HandlerA is still called once per message, but it takes two removals to
    // silence it.
    EXPECT_EQ(Deliver({1}), "A1B1");
    EtlMsgHandler_UnregisterMsgHandle(FIRST, LAST, HandlerA);
    EXPECT_NE(Deliver({1}).find("A1"), std::string::npos);
    EtlMsgHandler_UnregisterMsgHandle(FIRST, LAST, HandlerA);
    EXPECT_EQ(Deliver({1}), "B1");
}

TEST_F(MessageQueueTest, AHandlerUnregisteredDuringDeliveryIsNotCalled)
{
    // HandlerA removes both handlers during message 1, so neither B1 nor anything for message 2
    // follows.
    g_alsoInA = [](msgObject&) {
        for (MessageHandler handler : {HandlerA, HandlerB})
            EtlMsgHandler_UnregisterMsgHandle(FIRST, LAST, handler);
    };
    EXPECT_EQ(Deliver({1, 2}), "A1");
}

TEST_F(MessageQueueTest, KeepsItsOrderWhileAHandlerWaitsInANestedLoop)
{
    QEventLoop box;
    g_alsoInA = [&](msgObject& msg) {
        if (msg.message == 1) {
            // HandlerA stays in here while later messages are delivered, and B1 still comes before
            // A2. The message must remain valid, as its number is read again afterwards.
            box.exec();
            g_calls += "end" + std::to_string(msg.message);
        }
    };
    EXPECT_EQ(Deliver({1, 2}), "A1B1A2B2");
    EXPECT_EQ(Deliver({3}), "A3B3");
    // The handler refers to the local box, so its loop has to end before the test does.
    box.quit();
    EXPECT_TRUE(test::WaitUntil([] { return g_calls == "end1"; }));
}

TEST_F(MessageQueueTest, CarriesParametersAndExtraData)
{
    const test::MessageCapture capture;
    sim::PostMessage(8, 86, -1, "/a.png");
    EtlMsgHandler_NotifyApp(false, 9, 27, 0);
    // Message 9 was posted last, so once it is there 8 has arrived too.
    ASSERT_TRUE(capture.WaitFor(9));
    const msgObject& first = capture.Messages().front();
    // The extra size of 6 counts the characters of /a.png without the terminator, though the data
    // can be read as a C string.
    EXPECT_EQ(std::tuple(first.wParam, first.lParam, first.GetExtraSize()), std::tuple(86u, -1, 6));
    EXPECT_STREQ(static_cast<const char*>(first.GetExtraData()), "/a.png");
    EXPECT_EQ(capture.Messages().back().GetExtraData(), nullptr);
}

TEST_F(MessageQueueTest, AThreadGetsItsOwnCopyOfTheData)
{
    char data[] = "abc";
    EXPECT_TRUE(msgPostMsgToThreadEx(msgGetThreadByName("exp_draw_thead"), 1, 43, 0, 3, data));
    EXPECT_FALSE(msgSendMsgToThreadTimeoutEx(msgGetThreadByName("nobody"), 1, 0, 0, 0, nullptr, 10));
    // Changed after posting but before the message is taken, so abc below proves that the data was
    // copied.
    data[0] = 'x';
    const std::vector<msgObject> sent = sim::TakeThreadMessages("exp_draw_thead");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_STREQ(static_cast<const char*>(sent[0].GetExtraData()), "abc");
    // Message 1 went to the thread alone; the handlers registered for 1 must not see it.
    EXPECT_EQ(Deliver({}), "");
}

TEST_F(MessageQueueTest, AResetDropsTheMessagesAndKeepsTheHandlers)
{
    sim::PostMessage(1);
    // Drops the waiting message 1, while the handlers registered before the reset still receive 2.
    sim::ResetServices();
    EXPECT_EQ(Deliver({2}), "A2B2");
}

} // namespace
