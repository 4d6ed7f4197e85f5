// A seeded run of random keys, taps, texts, waits and queue messages, with failing reads, writes and requests mixed
// in. Under the sanitizers it finds crashes, leaks and misuse of memory; by itself it checks that the phone never hangs
// and that Home always leads back to the idle screen.
//
// MONKEY_SEED and MONKEY_EVENTS choose the run; a failure prints the seed and the last events, which replay it.
#include "settings/frame/MainWnd.h"
#include "settings/frame/ScreenLayout.h"
#include "simulator/services/KeyGuard.h"
#include "simulator/shell/Input.h"
#include "tests/support/PhoneTest.h"

#include <deque>
#include <random>

namespace {

constexpr int DEFAULT_EVENTS = 1500;
constexpr unsigned DEFAULT_SEED = 20261229;
constexpr int EVENTS_REMEMBERED = 40;
constexpr unsigned IDS_PER_RANGE = 64; // a range may span far more ids than anyone handles
constexpr int HOME_TRIES = 6;
constexpr int BOX_PATIENCE_MS = 300;

const char* const KEYS[] = {"0",    "1",     "2",  "3",  "4",      "5",       "6",       "7",        "8",
                            "9",    "*",     "#",  "F1", "F2",     "F3",      "F4",      "Up",       "Down",
                            "Left", "Right", "OK", "OK", "Cancel", "Message", "History", "VolumeUp", "VolumeDown"};
const char* const TEXTS[] = {"", "1", "10.0.0.1", "abc", "%1%s%n", "<b>x</b>", "0123456789012345678901234567890123"};
const int PARAMETERS[] = {-1, 0, 1, 2, 3, 401, 500};
const char* const FAULT_KEYS[] = {sim::FAIL_READS, sim::FAIL_WRITES, sim::FAIL_REQUESTS};

enum class Kind { KEY, TAP, TEXT, WAIT, MESSAGE, FAULT, INACTIVITY, HOME };

// How often each kind comes, in parts of the whole.
const std::pair<Kind, int> WEIGHTS[] = {{Kind::KEY, 50},     {Kind::TAP, 20},  {Kind::TEXT, 5},       {Kind::WAIT, 8},
                                        {Kind::MESSAGE, 10}, {Kind::FAULT, 3}, {Kind::INACTIVITY, 1}, {Kind::HOME, 3}};

int EnvironmentInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class Monkey : public test::PhoneTest
{
protected:
    template <typename T, size_t N>
    const T& AnyOf(const T (&values)[N])
    {
        return values[std::uniform_int_distribution<size_t>(0, N - 1)(m_random)];
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    Kind NextKind()
    {
        int total = 0;
        for (const auto& [kind, weight] : WEIGHTS)
            total += weight;
        int pick = Between(0, total - 1);
        for (const auto& [kind, weight] : WEIGHTS) {
            if (pick < weight)
                return kind;
            pick -= weight;
        }
        return Kind::KEY;
    }

    void Remember(const QString& event)
    {
        m_events.push_back(event);
        if (m_events.size() > EVENTS_REMEMBERED)
            m_events.pop_front();
    }

    QString Recent() const
    {
        QStringList events(m_events.begin(), m_events.end());
        return events.join(", ");
    }

    void PostAnyMessage()
    {
        const auto ranges = sim::HandledRanges();
        if (ranges.empty())
            return;
        const auto& [first, last] = ranges[Between(0, static_cast<int>(ranges.size()) - 1)];
        const unsigned span = std::min(last - first, IDS_PER_RANGE);
        const unsigned id = first + static_cast<unsigned>(Between(0, static_cast<int>(span)));
        if (id == MSG_FIRMWARE_UPDATE)
            return;
        const auto wParam = static_cast<unsigned>(Between(0, 5));
        const int lParam = AnyOf(PARAMETERS);
        Remember(QString("post %1 %2 %3").arg(id).arg(wParam).arg(lParam));
        sim::PostMessage(id, wParam, lParam);
        test::Wait();
    }

    void ToggleFault()
    {
        const char* key = AnyOf(FAULT_KEYS);
        const bool failing = Between(0, 1) == 1;
        Remember(QString("%1=%2").arg(key, failing ? "*" : ""));
        test::Set(key, failing ? "*" : "");
    }

    // Lifts every fault first: a box that is only answered by a working store could otherwise stay. A locked keypad
    // asks for the PIN instead of going home, and the run may have changed the PIN, so it is unlocked as by the PIN.
    void ExpectHomeLeadsToIdle()
    {
        for (const char* key : FAULT_KEYS)
            test::Set(key, "");
        ASSERT_TRUE(sim::SetKeypadLocked(false));
        // A box takes every key, and many boxes end by themselves a moment later, as a person would wait for.
        for (int tries = 0; tries < HOME_TRIES && Screen().window != "CDlgIdleScreen"; ++tries) {
            if (!Popup().isEmpty())
                test::Wait(BOX_PATIENCE_MS);
            Keys(Popup().isEmpty() ? "Home" : "Cancel");
        }
        ASSERT_EQ(Screen().window, "CDlgIdleScreen") << "after event " << m_count << ": " << Recent().toStdString()
                                                     << "\nthe screen: " << sim::ToJson(Screen()).toStdString();
    }

    void Step()
    {
        ++m_count;
        switch (NextKind()) {
        case Kind::KEY: {
            const char* key = AnyOf(KEYS);
            Remember(key);
            Keys(key);
            break;
        }
        case Kind::TAP: {
            const int x = Between(RECT_MAIN_WND.left(), RECT_MAIN_WND.right());
            const int y = Between(RECT_MAIN_WND.top(), RECT_MAIN_WND.bottom());
            Remember(QString("tap %1 %2").arg(x).arg(y));
            Tap(x, y);
            break;
        }
        case Kind::TEXT: {
            const QString text = AnyOf(TEXTS);
            Remember("text " + text);
            test::Do([text] { sim::TypeText(text); });
            break;
        }
        case Kind::WAIT: {
            const int ms = Between(0, 300);
            Remember(QString("wait %1").arg(ms));
            test::Wait(ms);
            break;
        }
        case Kind::MESSAGE:
            PostAnyMessage();
            break;
        case Kind::FAULT:
            ToggleFault();
            break;
        case Kind::INACTIVITY:
            Remember("inactivity");
            test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
            break;
        case Kind::HOME:
            Remember("home");
            ExpectHomeLeadsToIdle();
            break;
        }
    }

    std::mt19937 m_random{static_cast<unsigned>(EnvironmentInt("MONKEY_SEED", DEFAULT_SEED))};
    std::deque<QString> m_events;
    int m_count = 0;
};

} // namespace

TEST_F(Monkey, RandomUseNeverCrashesHangsOrStrandsThePhone)
{
    const int events = EnvironmentInt("MONKEY_EVENTS", DEFAULT_EVENTS);
    for (int event = 0; event < events && !HasFatalFailure(); ++event)
        Step();
    ExpectHomeLeadsToIdle();
}
