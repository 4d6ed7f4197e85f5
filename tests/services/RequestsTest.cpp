/*
 * Checks the life of simulated requests: answered after a delay, refused, cancelled, finished
 * early or timed out. Start gives each request a completion that appends "name=code " to
 * m_answers, so that one string shows who was answered, with which code and in which order.
 * AllAnswers waits until nothing is pending before it returns that string.
 */
#include "simulator/services/Reset.h"
#include "tests/support/Services.h"
#include "tests/support/TestLoop.h"

#include <QElapsedTimer>

namespace {

class RequestsTest : public test::ServiceTest
{
protected:
    // The completions capture this, so pending requests have to go before m_answers is destroyed.
    ~RequestsTest() override { sim::CancelRequests(); }

    bool Start(const std::string& name)
    {
        return sim::StartRequest(name,
                                 [this, name](int code) { m_answers += name + '=' + std::to_string(code) + ' '; });
    }

    std::string AllAnswers()
    {
        EXPECT_TRUE(test::WaitUntil([] { return !sim::IsRequestPending(); }));
        return m_answers;
    }

    std::string m_answers;
};

TEST_F(RequestsTest, AnswersAfterTheDelayWithTheCodeConfiguredAtTheStart)
{
    QElapsedTimer clock;
    clock.start();
    Start("Quick");
    // Changed after Quick has started, so Quick keeps its code 0 and only Slow gets the 80 ms
    // delay and the code 500.
    test::Set(sim::REPLY_DELAY, 80);
    test::Set(sim::REPLY_FAILURE, 500);
    Start("Slow");
    EXPECT_EQ(m_answers, "");
    EXPECT_EQ(AllAnswers(), "Quick=0 Slow=500 ");
    EXPECT_GE(clock.elapsed(), 80);
}

TEST_F(RequestsTest, CancelledRefusedAndResetRequestsAreNeverAnswered)
{
    Start("BeforeReboot");
    sim::ResetServices();
    const test::FailingRequests failing("Mobility");
    EXPECT_FALSE(Start("Mobility.Query"));
    for (const char* name : {"Office.1", "Office.1.Query", "Office.10"})
        EXPECT_TRUE(Start(name));
    // A name covers itself and what follows it after a dot: Office.1 and Office.1.Query go, while
    // Office.10 merely begins with the same letters and is answered.
    sim::CancelRequests("Office.1");
    EXPECT_FALSE(sim::IsRequestPending("Office.1"));
    EXPECT_EQ(AllAnswers(), "Office.10=0 ");
}

TEST_F(RequestsTest, FinishingEarlyAnswersOnceAndLetsCompletionsStartAndCancelRequests)
{
    // This completion runs inside FinishRequests. Second, though next in line, must then be
    // skipped, and Fourth, started meanwhile, is not finished early but waits for its own delay.
    sim::StartRequest("First", [this](int) {
        sim::CancelRequests("Second");
        Start("Fourth");
    });
    Start("Second");
    Start("Third");
    sim::FinishRequests();
    EXPECT_EQ(m_answers, "Third=0 ");
    EXPECT_EQ(AllAnswers(), "Third=0 Fourth=0 ");
}

} // namespace

// A reply that would come after the timeout never does: the service gives up at the timeout and reports a failure,
// so that nothing waits for it for ever. Finished earlier, the request still gets the code configured at its start.
TEST_F(RequestsTest, AReplyLaterThanTheTimeoutFailsAtTheTimeout)
{
    test::Set(sim::REQUEST_TIMEOUT, 60);
    test::Set(sim::REPLY_DELAY, 100'000'000);
    QElapsedTimer clock;
    clock.start();
    Start("Lost");
    EXPECT_EQ(AllAnswers(), "Lost=" + std::to_string(sim::REQUEST_TIMED_OUT) + ' ');
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_LT(clock.elapsed(), 10'000);

    m_answers.clear();
    Start("Finished");
    sim::FinishRequests();
    EXPECT_EQ(m_answers, "Finished=0 ");
}
