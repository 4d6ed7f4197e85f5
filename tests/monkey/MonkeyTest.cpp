// A seeded run of random use that checks, after every step, the promises that the phone makes to its user:
// - the settings and the server's records change only on a save, a delete or a confirm; an untouched save, a save
//   that reports a failure, a late answer after the user cancelled the box that waited for it, and anything else
//   change nothing;
// - a save lands whole or not at all, so that a power cut at any write leaves the old settings or the new ones;
// - the network-change flag, which reboots the phone at the next timeout, is raised only by a changed network value;
// - the phone is never back on the idle screen within 60 s of the last key or touch;
// - Home always leads back to the idle screen, and nothing hangs or crashes (the sanitizers watch the rest).
//
// The steps are keys and touches on any window, boxes included, texts, the opening of any page, failing reads, writes
// and requests, slow and lost server replies, power cuts, also in the middle of a save, and the shell destroying the
// shown page while one of its edits has the focus. Simulated time passes between them: the run keeps the inactivity
// timer's deadline itself and fires it when a pause reaches it, so a minute costs nothing.
//
// MONKEY_SEED and MONKEY_EVENTS choose the run. A broken promise is shrunk to a short list of steps, printed one to a
// line; MONKEY_REPLAY=FILE runs such a list instead of a random one. MONKEY_TRACE prints each step as it starts, for a
// run that a sanitizer ends.
#include "platform/FileSystem.h"
#include "platform/SoftKeyBar.h"
#include "platform/SubPage.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/frame/ScreenLayout.h"
#include "simulator/services/KeyGuard.h"
#include "simulator/services/Requests.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/MenuCatalog.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"
#include "tests/monkey/Shrink.h"
#include "tests/support/PhoneTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <iostream>
#include <random>
#include <set>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int DEFAULT_EVENTS = 1500;
constexpr unsigned DEFAULT_SEED = 20261229;
constexpr int SHRINK_MS = 180000;
constexpr unsigned IDS_PER_RANGE = 64; // a range may span far more ids than anyone handles
constexpr int HOME_TRIES = 6;
constexpr int BOX_PATIENCE_MS = 300;
constexpr int INACTIVITY_MS = 60000;
// While the run keeps the inactivity deadline, the phone's timer runs with this interval: one that the phone never
// sets, so that a restart by the phone shows, and too long to ever fire by itself.
constexpr int UNTOUCHED_TIMER_MS = 24 * 3600 * 1000;
constexpr int SLOW_REPLY_MS = 400;
constexpr int LOST_REPLY_MS = 100'000'000;
constexpr int REQUEST_TIMEOUT_MS = 1500; // the services give up on a lost reply, sooner than on a phone
constexpr int STEPS_SHOWN_ON_A_CRASH = 60;
constexpr int CANCEL_ONE_IN = 4; // of the steps while a box is open
constexpr int SAVE_ONE_IN = 12;  // of the steps while a page is open

const char* const KEYS[] = {"0",    "1",     "2",  "3",  "4",      "5",       "6",       "7",        "8",
                            "9",    "*",     "#",  "F1", "F2",     "F3",      "F4",      "Up",       "Down",
                            "Left", "Right", "OK", "OK", "Cancel", "Message", "History", "VolumeUp", "VolumeDown"};
// Keys that store nothing by themselves: moving, leaving, and cancelling a box.
const char* const NEUTRAL_KEYS[] = {"Up", "Down", "Cancel"};
const char* const TEXTS[] = {"", "1", "10.0.0.1", "abc", "%1%s%n", "<b>x</b>", "0123456789012345678901234567890123"};
const int PARAMETERS[] = {-1, 0, 1, 2, 3, 401, 500};
const char* const FAULT_KEYS[] = {sim::FAIL_READS, sim::FAIL_WRITES, sim::FAIL_REQUESTS};
// What fails: everything, one record or family, or, for the empty text, nothing any more.
const char* const FAULT_PREFIXES[] = {"*",         "",        "",        "Network.", "Network.Vlan", "Network.IPv4",
                                      "Account1.", "LineKey", "Forward", "Sound",    "CallWaiting",  "Bluetooth"};
const int PAUSES_MS[] = {200, 2000, 12000, 25000, 61000};
// Values as a provisioning file may store them, which a page shows otherwise than they are stored.
const std::pair<const char*, const char*> PROVISIONED[] = {{"Network.WebServer.HttpPort", " 80"},
                                                           {"LineKey8.Type", "2"},
                                                           {"LineKey8.Value", "100"},
                                                           {"LineKey8.Label", "Tom?`s desk"}};

const char* const WILDCARD_NUMBERS[] = {"0", "1", "7"};
const char* const REPLIES[] = {"fast", "slow", "lost"};
// A return to idle, as the inactivity timer does, or the page in front destroyed at once, as another shell may, also
// under a box of its own.
const char* const DESTROYERS[] = {"idle", "page", "under-box"};

const char* const FAILURE_WORDS[] = {"fail", "fehlgeschlagen"};

enum class Kind { KEY, TAP, TEXT, WAIT, PAUSE, POST, FAULT, REPLY, OPEN, KILL, KILL_SAVING, DESTROY, HOME };

struct KindInfo
{
    Kind kind;
    const char* name; // the step's first word
    int weight;       // how often it comes, in parts of the whole
};

const KindInfo KINDS[] = {{Kind::KEY, "key", 60},
                          {Kind::TAP, "tap", 12},
                          {Kind::TEXT, "text", 5},
                          {Kind::WAIT, "wait", 6},
                          {Kind::PAUSE, "pause", 6},
                          {Kind::POST, "post", 5},
                          {Kind::FAULT, "fail", 4},
                          {Kind::REPLY, "reply", 3},
                          {Kind::OPEN, "open", 8},
                          {Kind::KILL, "kill", 1},
                          {Kind::KILL_SAVING, "kill-saving", 2},
                          {Kind::DESTROY, "destroy", 1},
                          {Kind::HOME, "home", 3}};

// The promises, by the name that a failure gives.
constexpr char UNCHANGED_WITHOUT_SAVE[] = "nothing changes without a save, a delete or a confirm";
constexpr char UNCHANGED_BY_UNTOUCHED_SAVE[] = "a save of what was loaded and not touched changes nothing";
constexpr char UNCHANGED_BY_FAILED_SAVE[] = "a failure changes nothing";
constexpr char SAVED_WHOLE[] = "a save lands whole or not at all, also when the power goes at any write";
constexpr char NETWORK_FLAG_BY_CHANGE[] = "only a changed network value sets the network-change flag";
constexpr char NO_IDLE_WHILE_IN_USE[] = "the phone is not back on the idle screen within 60 s of the last input";
constexpr char HOME_LEADS_TO_IDLE[] = "Home leads to the idle screen";
constexpr char NOTHING_LANDS_AFTER_CANCEL[] = "nothing lands after the user cancelled the box that waited for it";

// The pages on which OK saves as the Save softkey does.
const std::set<QString> SAVES_ON_OK = {"CDlgHotelingLogin", "CDlgHotDeskBase", "CDlgACDUnavailableReason",
                                       "CDlgACDDispositionCode", "CDlgACDEscalateTo"};

// Where a page writes outside a save, or a save writes in parts, or a save is a command, on purpose. Each is let pass
// for that page alone.
struct Exception
{
    const char* page;
    const char* promise;
    const char* reason;
};
const Exception EXCEPTIONS[] = {
    {"CDlgResetToFactory", UNCHANGED_WITHOUT_SAVE,
     "the reset question keeps the option shown when the reset is not confirmed"},
    {"CDlgBluetoothMenu", UNCHANGED_WITHOUT_SAVE,
     "as it loads, it forgets one by one the devices found and not paired"},
    {"CDlgBluetoothMenu", SAVED_WHOLE, "as it loads, it forgets one by one the devices found and not paired"},
    {"CDlgHotelingLogin", UNCHANGED_BY_UNTOUCHED_SAVE,
     "its save signs the agent in, with what the form was loaded with"},
    {"CDlgHotelingLogin", NOTHING_LANDS_AFTER_CANCEL,
     "the call centre cannot take a sign-in back: the wait box only stops the waiting, and what lands is shown"},
    {"CDlgACDUnavailableReason", NOTHING_LANDS_AFTER_CANCEL,
     "its request waits in no box of its own: a box cancelled while it goes is another's"},
    {"CDlgACDUnavailableReason", UNCHANGED_BY_UNTOUCHED_SAVE,
     "its save makes the agent unavailable for the reason shown"},
    {"CDlgDNDCustom", SAVED_WHOLE, "all lines on or off keeps the lines already written when a later one fails"},
    {"CDlgAlwaysForward", SAVED_WHOLE, "copied to all lines, the lines already written stay when a later one fails"},
    {"CDlgBusyForward", SAVED_WHOLE, "copied to all lines, the lines already written stay when a later one fails"},
    {"CDlgNoAnswerForward", SAVED_WHOLE, "copied to all lines, the lines already written stay when a later one fails"},
};

bool IsException(const QString& page, const char* promise)
{
    return std::any_of(std::begin(EXCEPTIONS), std::end(EXCEPTIONS), [&](const Exception& exception) {
        return page == exception.page && std::string(promise) == exception.promise;
    });
}

int EnvironmentInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

struct Step
{
    Kind kind = Kind::KEY;
    QString argument;

    QString Text() const
    {
        for (const KindInfo& info : KINDS) {
            if (info.kind == kind)
                return argument.isEmpty() ? info.name : info.name + (' ' + argument);
        }
        return {};
    }

    static std::optional<Step> Parse(const QString& line)
    {
        const QString name = line.section(' ', 0, 0);
        for (const KindInfo& info : KINDS) {
            if (name == info.name)
                return Step{info.kind, line.section(' ', 1)};
        }
        return std::nullopt;
    }
};

struct Failure
{
    size_t step = 0; // the number of steps run, the failing one included
    std::string promise;
    std::string detail;
};

// The settings that the promises are about: the phone's own, and the server's records, which the simulator keeps
// under Sim.Xsi. Its other keys are the simulated world, which the run itself sets.
bool IsWatched(const std::string& key)
{
    return !sim::StartsWith(key, "Sim.") || sim::StartsWith(key, "Sim.Xsi.");
}

sim::Settings ReadSettingsFile(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    return sim::ParseSettings(input.readAll().toStdString()).value_or(sim::Settings());
}

sim::Settings FactoryDefaults()
{
    sim::Settings defaults;
    for (const QFileInfo& file :
         QDir(MapPhonePath("/phone/factory/defaults")).entryInfoList({"*.ini"}, QDir::Files, QDir::Name))
        defaults.merge(ReadSettingsFile(file.filePath()));
    return defaults;
}

// A key without a value reads as blank or nought, so storing one of those in its place shows nothing new.
bool IsBlank(const std::optional<std::string>& value)
{
    return !value || value->empty() || *value == "0";
}

// Each watched key whose value differs, as "key: before -> after"; a key without a value is <none>.
QStringList Differences(const sim::Settings& defaults, const sim::Settings& before, const sim::Settings& after)
{
    const auto value = [&](const sim::Settings& stored, const std::string& key) -> std::optional<std::string> {
        for (const sim::Settings* layer : {&stored, &defaults}) {
            if (const auto found = layer->find(key); found != layer->end())
                return found->second;
        }
        return std::nullopt;
    };
    std::set<std::string> keys;
    for (const sim::Settings* settings : {&before, &after}) {
        for (const auto& [key, unused] : *settings) {
            if (IsWatched(key))
                keys.insert(key);
        }
    }
    QStringList differences;
    for (const std::string& key : keys) {
        const auto old = value(before, key);
        const auto now = value(after, key);
        if (old != now && !(old.value_or("") == "" && IsBlank(now)) && !(now.value_or("") == "" && IsBlank(old)))
            differences << QString("%1: \"%2\" -> \"%3\"")
                               .arg(QString::fromStdString(key), QString::fromStdString(old.value_or("<none>")),
                                    QString::fromStdString(now.value_or("<none>")));
    }
    return differences;
}

bool SaysItFailed(const QString& text)
{
    return std::any_of(std::begin(FAILURE_WORDS), std::end(FAILURE_WORDS),
                       [&](const char* word) { return text.contains(word, Qt::CaseInsensitive); });
}

QString ClassOf(const QObject* object)
{
    return object ? object->metaObject()->className() : QString();
}

std::vector<Step> g_crashSteps; // what an AddressSanitizer report is followed by

void PrintStepsOnCrash()
{
    std::cerr << "\nThe last steps before the crash:\n";
    const size_t first =
        g_crashSteps.size() > STEPS_SHOWN_ON_A_CRASH ? g_crashSteps.size() - STEPS_SHOWN_ON_A_CRASH : 0;
    for (size_t index = first; index < g_crashSteps.size(); ++index)
        std::cerr << g_crashSteps[index].Text().toStdString() << '\n';
}

class Monkey : public test::PhoneTest
{
protected:
    Monkey()
    {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(PrintStepsOnCrash);
#endif
        m_settingsFile = MapPhonePath(sim::SETTINGS_FILE);
        QObject::connect(&sim::Store(), &sim::SettingsStore::Changed, &m_receiver, [this](const QStringList& keys) {
            if (!keys.isEmpty())
                m_writes.push_back(ReadSettingsFile(m_settingsFile));
        });
    }

    // The random steps of the seed, each chosen with the phone as the steps before left it.
    std::optional<Failure> RunRandom(unsigned seed, int count, std::vector<Step>& steps)
    {
        m_random.seed(seed);
        Reset();
        for (int index = 0; index < count; ++index) {
            steps.push_back(NextStep());
            if (std::optional<Failure> failure = Run(steps.back(), steps.size()))
                return failure;
        }
        return RunFinalCheck(steps.size());
    }

    // Replays steps from a fresh phone.
    std::optional<Failure> Replay(const std::vector<Step>& steps)
    {
        Reset();
        for (size_t index = 0; index < steps.size(); ++index) {
            if (std::optional<Failure> failure = Run(steps[index], index + 1))
                return failure;
        }
        return RunFinalCheck(steps.size());
    }

    std::vector<Step> ShrinkTo(const std::vector<Step>& steps, const Failure& failure)
    {
        const std::vector<Step> upToIt(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(failure.step));
        return test::Shrink<Step>(
            upToIt,
            [&](const std::vector<Step>& candidate) {
                const std::optional<Failure> found = Replay(candidate);
                return found && found->promise == failure.promise;
            },
            EnvironmentInt("MONKEY_SHRINK_MS", SHRINK_MS));
    }

    void Report(const Failure& failure, const std::vector<Step>& shrunk, const std::string& run)
    {
        QStringList lines;
        for (const Step& step : shrunk)
            lines << step.Text();
        const std::optional<Failure> again = Replay(shrunk);
        ADD_FAILURE() << run << ": broken promise after step " << failure.step << ": " << failure.promise << "\n"
                      << failure.detail << "\nThe steps, shortened to " << shrunk.size()
                      << (again ? "" : " (which no longer fail alone: the timing mattered)")
                      << "; MONKEY_REPLAY=FILE replays them:\n"
                      << lines.join('\n').toStdString();
    }

private:
    template <typename T, size_t N>
    const T& AnyOf(const T (&values)[N])
    {
        return values[std::uniform_int_distribution<size_t>(0, N - 1)(m_random)];
    }

    int Between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    Kind NextKind()
    {
        int total = 0;
        for (const KindInfo& info : KINDS)
            total += info.weight;
        int pick = Between(0, total - 1);
        for (const KindInfo& info : KINDS) {
            if (pick < info.weight)
                return info.kind;
            pick -= info.weight;
        }
        return Kind::KEY;
    }

    Step NextStep()
    {
        // People cancel the boxes they wait in, and save pages, far more often than a key chosen at random would.
        if (MsgBox_GetPopupBoxCount() > 0 && Between(1, CANCEL_ONE_IN) == 1)
            return {Kind::KEY, "Cancel"};
        if (sim::TopPage() && Between(1, SAVE_ONE_IN) == 1)
            return {Kind::KEY, "F4"};
        const Kind kind = NextKind();
        switch (kind) {
        case Kind::KEY:
            return {kind, AnyOf(KEYS)};
        case Kind::TAP:
            return {kind, QString("%1 %2")
                              .arg(Between(RECT_MAIN_WND.left(), RECT_MAIN_WND.right()))
                              .arg(Between(RECT_MAIN_WND.top(), RECT_MAIN_WND.bottom()))};
        case Kind::TEXT:
            return {kind, AnyOf(TEXTS)};
        case Kind::WAIT:
            return {kind, QString::number(Between(0, 3) == 0 ? SLOW_REPLY_MS + 50 : Between(0, 30))};
        case Kind::PAUSE:
            return {kind, QString::number(AnyOf(PAUSES_MS))};
        case Kind::POST:
            return {kind, AnyMessage()};
        case Kind::FAULT:
            return {kind, QString("%1 %2").arg(AnyOf(FAULT_KEYS), AnyOf(FAULT_PREFIXES)).trimmed()};
        case Kind::REPLY:
            return {kind, AnyOf(REPLIES)};
        case Kind::OPEN:
            return {kind, AnyPage()};
        case Kind::KILL:
            return {kind, {}};
        case Kind::KILL_SAVING:
            return {kind, QString::number(Between(1, 3))};
        case Kind::DESTROY:
            return {kind, AnyOf(DESTROYERS)};
        case Kind::HOME:
            return {kind, {}};
        }
        return {};
    }

    QString AnyMessage()
    {
        const auto ranges = sim::HandledRanges();
        if (ranges.empty())
            return "0 0 0";
        const auto& [first, last] = ranges[Between(0, static_cast<int>(ranges.size()) - 1)];
        const unsigned span = std::min(last - first, IDS_PER_RANGE);
        unsigned id = first + static_cast<unsigned>(Between(0, static_cast<int>(span)));
        if (id == MSG_FIRMWARE_UPDATE) // it holds the phone until a restart that the simulator does not do
            id = 0;
        return QString("%1 %2 %3").arg(id).arg(Between(0, 5)).arg(AnyOf(PARAMETERS));
    }

    QString AnyPage()
    {
        if (m_pages.empty()) {
            const auto add = [this](const std::string& target) {
                const QString name = QString::fromStdString(target);
                if (!target.empty() && sim::TargetProblem(target).empty() && !m_pages.contains(name))
                    m_pages << name;
            };
            const sim::MenuCatalog& catalog = sim::MenuCatalog::Instance();
            for (const sim::PageInfo& page : catalog.Pages()) {
                add(page.className);
                // A page for one of several accounts or keys: the first, and one further on.
                if (const size_t star = page.name.find('*'); star != std::string::npos) {
                    for (const char* number : WILDCARD_NUMBERS)
                        add(sim::PageAction(std::string(page.name).replace(star, 1, number)));
                }
            }
            catalog.FindEntry([&](const sim::MenuEntry& entry) {
                add(entry.clickAction);
                return false;
            });
        }
        return m_pages.value(Between(0, static_cast<int>(m_pages.size()) - 1));
    }

    // A fresh phone, with a few values stored as provisioning stores them, and a fresh model of its clock.
    void Reset()
    {
        do
            test::Do(sim::StopShell);
        while (MsgBox_GetPopupBoxCount() > 0);
        test::ResetServices();
        EXPECT_TRUE(sim::SetKeypadLocked(false));
        for (const auto& [key, value] : PROVISIONED)
            test::Set(key, value);
        test::Set(sim::REQUEST_TIMEOUT, REQUEST_TIMEOUT_MS);
        Restart();
        GetNetworkChangeObjectInstance()->ClearChangeFlag();
        if (m_defaults.empty())
            m_defaults = FactoryDefaults();
        m_stored = ReadSettingsFile(m_settingsFile);
        m_now = 0;
        m_lastInput = 0;
        m_page = nullptr;
        m_touchedPages.clear();
        m_touched = false;
        m_savePage.clear();
        m_commandPending = false;
        m_landingAllowed = false;
        m_deadline.reset();
        TakeOverTimer();
        g_crashSteps.clear();
    }

    QTimer* InactivityTimer()
    {
        if (!m_timer) {
            for (QTimer* timer : GetMainWndInstance()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (timer->interval() == INACTIVITY_MS)
                    m_timer = timer;
            }
        }
        return m_timer;
    }

    // Notes whether the phone restarted or stopped its timer in the step, and takes it over again.
    void TakeOverTimer()
    {
        QTimer* timer = InactivityTimer();
        if (!timer || !timer->isActive()) {
            m_deadline.reset();
            return;
        }
        if (timer->interval() == INACTIVITY_MS) {
            m_deadline = m_now + INACTIVITY_MS;
            timer->start(UNTOUCHED_TIMER_MS);
        }
    }

    bool IsSave() const
    {
        if (MsgBox_GetPopupBoxCount() > 0)
            return false;
        const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
        const qSoftButton* button = bar ? bar->GetButton(qSoftKeyBar::BUTTON_COUNT - 1) : nullptr;
        return button && button->isVisible() && button->GetAction() == "SaveData";
    }

    // The page in front before the step or after it may be the one that writes.
    bool Excepted(const char* promise) const
    {
        return IsException(m_stepPage, promise) || IsException(FrontClass(), promise);
    }

    static QString FrontClass()
    {
        return ClassOf(sim::TopPage() ? static_cast<QObject*>(sim::TopPage()) : UIManager_GetTopWindow());
    }

    static bool InIdle()
    {
        return sim::ReadScreen().window == "CDlgIdleScreen";
    }

    std::optional<Failure> Fail(size_t number, const char* promise, const QString& detail) const
    {
        return Failure{
            number, promise,
            (detail + "\non " + m_stepPage + ", the screen now: " + QString::fromUtf8(sim::ToJson(sim::ReadScreen())))
                .toStdString()};
    }

    // Lifts every fault first: a box that is only answered by a working store could otherwise stay. A locked keypad
    // asks for the PIN instead of going home, and the run may have changed the PIN, so it is unlocked as by the PIN.
    bool GoHome()
    {
        for (const char* key : FAULT_KEYS)
            test::Set(key, "");
        EXPECT_TRUE(sim::SetKeypadLocked(false));
        // What the run itself stored is no step of the phone's.
        m_stored = ReadSettingsFile(m_settingsFile);
        m_writes.clear();
        // A box takes every key, and many boxes end by themselves a moment later, as a person would wait for.
        // A box that waits for an answer, such as a save's, ends with the answer or when the service gives up, which
        // after a factory reset is at the phone's own timeout again.
        for (int tries = 0; tries < HOME_TRIES && !InIdle(); ++tries) {
            if (!Popup().isEmpty())
                test::Wait(sim::IsRequestPending() ? sim::Store().GetInt(sim::REQUEST_TIMEOUT) + BOX_PATIENCE_MS
                                                   : BOX_PATIENCE_MS);
            Keys(Popup().isEmpty() ? "Home" : "Cancel");
        }
        return InIdle();
    }

    std::optional<Failure> RunFinalCheck(size_t number)
    {
        if (!GoHome())
            return Fail(number, HOME_LEADS_TO_IDLE, "at the end of the run");
        return std::nullopt;
    }

    // A power cut after the given number of writes of a save, and the start that follows: what the writes after it
    // would have stored is lost.
    void CutPowerAfter(size_t writes)
    {
        if (writes < m_writes.size()) {
            QSaveFile file(m_settingsFile);
            const QByteArray text = QByteArray::fromStdString(sim::FormatSettings(m_writes[writes - 1]));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit());
        }
        Restart();
    }

    // Runs the step and checks every promise that it could break.
    std::optional<Failure> Run(const Step& step, size_t number)
    {
        g_crashSteps.push_back(step);
        if (m_trace)
            std::cerr << "step " << number << ": " << step.Text().toStdString() << std::endl;
        const QStringList words = step.argument.split(' ');
        const QString popupBefore = Popup();
        const bool idleBefore = InIdle();
        const bool flagBefore = GetNetworkChangeObjectInstance()->GetNetworkChangeFlag();
        // Whether the work of an earlier step may still go on: a request, or code that waits in a box.
        const bool requestBefore = sim::IsRequestPending();
        const bool pendingBefore = requestBefore || MsgBox_GetPopupBoxCount() > 0;
        const bool save = (step.kind == Kind::KEY && step.argument == "F4") || step.kind == Kind::KILL_SAVING ||
                                  (step.kind == Kind::KEY && step.argument == "OK" && SAVES_ON_OK.count(FrontClass()))
                              ? IsSave()
                              : false;
        const bool untouchedSave = save && !m_touched;
        m_stepPage = FrontClass();
        m_writes.clear();

        bool input = false;    // a key or touch, which restarts the inactivity timer
        bool touching = false; // what may change a field, or confirm
        bool moves = false;    // what writes nothing, yet picks the value on a page whose rows are the choices
        bool timerFired = false;
        qint64 firedAt = 0;
        switch (step.kind) {
        case Kind::KEY: {
            input = true;
            touching = std::none_of(std::begin(NEUTRAL_KEYS), std::end(NEUTRAL_KEYS),
                                    [&](const char* key) { return step.argument == key; }) &&
                       !untouchedSave;
            moves = step.argument == "Up" || step.argument == "Down";
            Keys(step.argument);
            break;
        }
        case Kind::TAP:
            input = touching = true;
            Tap(words.value(0).toInt(), words.value(1).toInt());
            break;
        case Kind::TEXT:
            touching = true;
            test::Do([text = step.argument] { sim::TypeText(text); });
            break;
        case Kind::WAIT:
            test::Wait(step.argument.toInt());
            m_now += step.argument.toInt();
            break;
        case Kind::PAUSE:
            m_now += step.argument.toInt();
            if (m_deadline && *m_deadline <= m_now) {
                timerFired = true;
                firedAt = *m_deadline;
                test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
                // A timer that nobody restarted fires again a minute later.
                m_deadline = *m_deadline + INACTIVITY_MS;
            }
            break;
        case Kind::POST:
            // The rest of the phone may change settings, as a reset or provisioning does: the step is not judged.
            touching = true;
            sim::PostMessage(words.value(0).toUInt(), words.value(1).toUInt(), words.value(2).toInt());
            test::Wait();
            break;
        case Kind::FAULT:
            test::Set(words.value(0).toStdString(), words.value(1).toStdString());
            break;
        case Kind::REPLY:
            test::Set(sim::REPLY_DELAY, step.argument == "fast"   ? 0
                                        : step.argument == "slow" ? SLOW_REPLY_MS
                                                                  : LOST_REPLY_MS);
            break;
        case Kind::OPEN:
            Open(step.argument.toStdString());
            break;
        case Kind::KILL:
            Restart();
            break;
        case Kind::KILL_SAVING:
            input = true;
            touching = !untouchedSave;
            Keys("F4");
            CutPowerAfter(static_cast<size_t>(std::max(step.argument.toInt(), 1)));
            break;
        case Kind::DESTROY:
            // A shell destroys a page at once only while none of the page's own code runs, which it cannot survive:
            // so not while a box is open, in which that code may wait. A box of the shell's own may be over it.
            if (step.argument != "idle" && MsgBox_GetPopupBoxCount() > 0)
                break;
            test::Do([] {
                if (CDlgBaseSubPage* shown = sim::TopPage()) {
                    if (auto* edit = shown->findChild<QLineEdit*>(); edit && edit->isVisible())
                        edit->setFocus();
                }
            });
            if (step.argument == "idle") {
                test::Do([] { UIManager_ReturnToIdle(true); });
                break;
            }
            if (step.argument == "under-box")
                test::Do([] { MsgBox_PopupMessageBox("Note", POPUPBOX_NOTE, NO_TIMEOUT); });
            test::Do(sim::DestroyShownPage);
            if (step.argument == "under-box")
                test::Do([] { MsgBox_RemoveAllPopupBox(POPUPBOX_NONE); });
            break;
        case Kind::HOME:
            if (!GoHome())
                return Fail(number, HOME_LEADS_TO_IDLE, {});
            break;
        }
        if (input)
            m_lastInput = m_now;
        TakeOverTimer();

        const sim::Settings before = std::exchange(m_stored, ReadSettingsFile(m_settingsFile));
        const QStringList changes = Differences(m_defaults, before, m_stored);
        const bool cancelledBox = step.kind == Kind::KEY && step.argument == "Cancel" && requestBefore &&
                                  !popupBefore.isEmpty() && Popup() != popupBefore;
        if (std::optional<Failure> failure = Judge(step, number, before, changes, save, untouchedSave, touching,
                                                   pendingBefore && !cancelledBox, popupBefore))
            return failure;

        const bool flagAfter = GetNetworkChangeObjectInstance()->GetNetworkChangeFlag();
        if (flagAfter && !flagBefore && step.kind != Kind::POST &&
            std::none_of(changes.begin(), changes.end(),
                         [](const QString& change) { return change.startsWith("Network."); }))
            return Fail(number, NETWORK_FLAG_BY_CHANGE, "changed: " + changes.join("; "));

        if (!idleBefore && InIdle()) {
            if (timerFired && firedAt - m_lastInput < INACTIVITY_MS)
                return Fail(number, NO_IDLE_WHILE_IN_USE,
                            QString("the inactivity timer ended the use %1 ms after the last input")
                                .arg(firedAt - m_lastInput));
            if (step.kind == Kind::WAIT)
                return Fail(number, NO_IDLE_WHILE_IN_USE, "the phone went back to idle while it waited");
        }

        // The page in front, and whether anything was typed or chosen on it since it opened. A page that another
        // covered keeps what was typed on it, so it is known by its own pointer until it goes.
        CDlgBaseSubPage* top = sim::TopPage();
        m_touchedPages.removeAll(nullptr);
        if (top != m_page)
            m_page = top;
        else if ((touching || moves) && top && !m_touchedPages.contains(top))
            m_touchedPages.append(top);
        m_touched = top && m_touchedPages.contains(top);
        // What a late answer may still store: nothing after an untouched save, nor after the user cancelled the box
        // that waited for it.
        if (!sim::IsRequestPending())
            m_commandPending = false;
        if (save && IsException(m_stepPage, NOTHING_LANDS_AFTER_CANCEL))
            m_commandPending = true;
        if (save) {
            m_savePage = m_stepPage;
            m_landingAllowed = !untouchedSave || Excepted(UNCHANGED_BY_UNTOUCHED_SAVE);
            m_landingRefusal = "a late answer to a save of what was loaded and not touched";
        } else if (cancelledBox) {
            m_landingAllowed =
                IsException(m_savePage, NOTHING_LANDS_AFTER_CANCEL) || Excepted(NOTHING_LANDS_AFTER_CANCEL);
            m_landingRefusal = "a late answer after the user cancelled the box that waited for it";
        } else if (touching) {
            m_landingAllowed = true;
        }
        return std::nullopt;
    }

    std::optional<Failure> Judge(const Step& step, size_t number, const sim::Settings& before,
                                 const QStringList& changes, bool save, bool untouchedSave, bool touching,
                                 bool pendingBefore, const QString& popupBefore) const
    {
        if (step.kind == Kind::POST)
            return std::nullopt;

        if (!m_writes.empty() && !Excepted(SAVED_WHOLE)) {
            const size_t last = step.kind == Kind::KILL_SAVING ? m_writes.size() : m_writes.size() - 1;
            const sim::Settings& whole = step.kind == Kind::KILL_SAVING ? m_writes.back() : m_stored;
            for (size_t index = 0; index < last; ++index) {
                const QStringList toOld = Differences(m_defaults, before, m_writes[index]);
                const QStringList toNew = Differences(m_defaults, m_writes[index], whole);
                if (!toOld.isEmpty() && !toNew.isEmpty())
                    return Fail(number, SAVED_WHOLE,
                                QString("after write %1 of %2 the store held neither the old settings nor the new:\n"
                                        "already changed: %3\nstill to change: %4")
                                    .arg(index + 1)
                                    .arg(m_writes.size())
                                    .arg(toOld.join("; "), toNew.join("; ")));
            }
        }

        if (changes.isEmpty())
            return std::nullopt;
        const QString changed = "changed: " + changes.join("; ");
        if (untouchedSave && !Excepted(UNCHANGED_BY_UNTOUCHED_SAVE))
            return Fail(number, UNCHANGED_BY_UNTOUCHED_SAVE, changed);
        const QString popup = Popup();
        if (save && popup != popupBefore && SaysItFailed(popup) && !Excepted(SAVED_WHOLE))
            return Fail(number, UNCHANGED_BY_FAILED_SAVE, "the phone says \"" + popup + "\", yet " + changed);
        // A command sent to the call centre lands whatever was saved or cancelled after it on another page.
        const bool commandLanding =
            m_commandPending && std::all_of(changes.begin(), changes.end(),
                                            [](const QString& change) { return change.startsWith("CallCenter."); });
        const bool landing = pendingBefore && (m_landingAllowed || commandLanding);
        if (!save && !touching && !landing && !Excepted(UNCHANGED_WITHOUT_SAVE))
            return Fail(number, UNCHANGED_WITHOUT_SAVE,
                        (pendingBefore ? m_landingRefusal : QString("a step that is no save (%1)").arg(step.Text())) +
                            ' ' + changed);
        return std::nullopt;
    }

    const bool m_trace = qEnvironmentVariableIsSet("MONKEY_TRACE");
    std::mt19937 m_random;
    QObject m_receiver;
    QString m_settingsFile;
    sim::Settings m_defaults;
    sim::Settings m_stored;              // the settings file after the last step
    std::vector<sim::Settings> m_writes; // the settings file after each write of the step
    QStringList m_pages;
    QPointer<QTimer> m_timer;
    qint64 m_now = 0; // simulated time, in milliseconds
    qint64 m_lastInput = 0;
    std::optional<qint64> m_deadline; // when the inactivity timer fires; none while it is stopped
    QPointer<CDlgBaseSubPage> m_page;
    QList<QPointer<CDlgBaseSubPage>> m_touchedPages; // the open pages that something was typed or chosen on
    bool m_touched = false;                          // whether the page in front is one of them
    QString m_savePage;                              // the page in front when the last save was pressed
    bool m_commandPending = false;                   // whether a command page's request may still land
    bool m_landingAllowed = false; // whether a late answer may still land what a save or a confirm sent
    QString m_landingRefusal;      // why not
    QString m_stepPage;
};

std::vector<Step> ReadSteps(const QString& file)
{
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly | QIODevice::Text)) << file.toStdString();
    std::vector<Step> steps;
    for (const QString& line : QString::fromUtf8(input.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const std::optional<Step> step = Step::Parse(line.trimmed());
        EXPECT_TRUE(step) << "not a step: " << line.toStdString();
        if (step)
            steps.push_back(*step);
    }
    return steps;
}

} // namespace

TEST_F(Monkey, RandomUseKeepsThePhonesPromises)
{
    const QString replay = qEnvironmentVariable("MONKEY_REPLAY");
    const auto seed = static_cast<unsigned>(EnvironmentInt("MONKEY_SEED", DEFAULT_SEED));
    const std::string run = replay.isEmpty() ? "seed " + std::to_string(seed) : replay.toStdString();

    QElapsedTimer clock;
    clock.start();
    std::vector<Step> steps = replay.isEmpty() ? std::vector<Step>() : ReadSteps(replay);
    const std::optional<Failure> failure =
        replay.isEmpty() ? RunRandom(seed, EnvironmentInt("MONKEY_EVENTS", DEFAULT_EVENTS), steps) : Replay(steps);
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    std::cout << run << ": " << (failure ? failure->step : steps.size()) << " steps in " << seconds << " s\n";
    if (failure)
        Report(*failure, ShrinkTo(steps, *failure), run);
}
