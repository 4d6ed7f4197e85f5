/*
 * Lets the test program and Qt's event loop take turns on one thread, each on its own stack. The
 * test arranges when it will be resumed and then switches to the loop; the loop switches back once
 * it is idle. Both contexts are globals, so Do, Wait and WaitUntil work only from within a body
 * run by RunBesideEventLoop.
 */
#include "tests/support/TestLoop.h"

#include "simulator/shell/Idle.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <ucontext.h>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr size_t TEST_STACK_SIZE = 8 << 20;
constexpr int POLL_MS = 2;

struct Context
{
    ucontext_t registers = {};
    // Needed for AddressSanitizer. The loop's own bounds become known only when the test's stack
    // is first entered.
    const void* stack = nullptr;
    size_t stackSize = 0;
};

Context g_loop;
Context g_test;
std::function<void()> g_testProgram;

// AddressSanitizer must be told of each change of stack; it tells us where the one just left lies.
void BeginSwitch([[maybe_unused]] void** state, [[maybe_unused]] const Context& to)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_start_switch_fiber(state, to.stack, to.stackSize);
#endif
}

void EndSwitch([[maybe_unused]] void* state, [[maybe_unused]] Context& left)
{
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_finish_switch_fiber(state, &left.stack, &left.stackSize);
#endif
}

void Switch(Context& from, Context& to)
{
    void* state = nullptr;
    // getcontext returns a second time when the other side switches back, and this flag tells the
    // two returns apart. It is volatile so that it lives on the stack: a copy in a register would
    // be restored to false, and the switch would repeat forever.
    volatile bool back = false;
    getcontext(&from.registers);
    if (!back) {
        back = true;
        BeginSwitch(&state, to);
        setcontext(&to.registers);
    }
    EndSwitch(state, to);
}

// The test goes on when the event loop has nothing left to do, and so never from inside a processEvents() call.
void ResumeTestWhenIdle()
{
    sim::CallWhenIdle([] { Switch(g_loop, g_test); });
}

void TestEntry()
{
    // A new stack has no saved state to hand back, hence the null.
    EndSwitch(nullptr, g_loop);
    g_testProgram();
    // The body has ended and told the loop to quit; nothing resumes this stack afterwards.
    Switch(g_test, g_loop);
}

} // namespace

int test::RunBesideEventLoop(const std::function<int()>& body)
{
    QEventLoop loop;
    int result = 0;
    g_testProgram = [&] {
        result = body();
        loop.quit();
    };

    // Has to outlive loop.exec(), during which the test runs on it.
    std::vector<char> stack(TEST_STACK_SIZE);
    g_test.stack = stack.data();
    g_test.stackSize = stack.size();
    getcontext(&g_test.registers);
    g_test.registers.uc_stack = {stack.data(), 0, stack.size()};
    makecontext(&g_test.registers, TestEntry, 0);

    ResumeTestWhenIdle();
    loop.exec();
    return result;
}

void test::Do(const std::function<void()>& action)
{
    QTimer::singleShot(0, [action] {
        // Arranged before the action, which may open a box and not return until that closes. The
        // test could otherwise never go on to close it.
        ResumeTestWhenIdle();
        action();
    });
    Switch(g_test, g_loop);
}

void test::Wait(int ms)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, ResumeTestWhenIdle);
    Switch(g_test, g_loop);
}

bool test::WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Checked before the time-out, so a condition that already holds succeeds without a wait.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        Wait(POLL_MS);
    }
    return true;
}
