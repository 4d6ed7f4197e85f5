// A seeded run of random use that checks, after every step, the promises that the phone makes to its user:
// - the settings and the server's records change only on a save, the confirm of a question, or the late answer to
//   one; an untouched save, a save that reports a failure, a late answer after the user cancelled the box that waited
//   for it, a message from the rest of the phone, and anything else change nothing;
// - a save lands whole or not at all, so that a power cut or a failing write at any of its writes leaves the old
//   settings or the new ones;
// - what a save leaves is what the user saw: a phone restarted from its files afterwards shows, on that page, what the
//   user changed as it was shown when Save was pressed and every other row as a phone restarted before the visit showed
//   it, or, when the phone said that the save failed, all of it as before;
// - nothing that the user typed or chose on a shown page changes or vanishes there without a note of failure or
//   refusal, also when the page comes back from under another;
// - a box never takes a key that was held down since before it opened;
// - whenever no page that set one is shown, the backlight, the contrast and the key clicks are as stored;
// - the network-change flag, which reboots the phone at the next timeout, is raised only by a changed network value;
// - the phone is never back on the idle screen within 60 s of the last key or touch;
// - Home always leads back to the idle screen, and nothing hangs or crashes (the sanitizers watch the rest).
//
// The steps are keys, also held down with their auto-repeat, and touches on any window, boxes included, texts, the
// opening of any page with real data (hosted-PBX pages for a concrete account often), failing reads, writes and
// requests, a save whose k-th write fails, slow and lost server replies, power cuts, also in the middle of a save,
// and the shell destroying the shown page, also while a box of its own is open or it waits in one. Values are stored
// that a page must show otherwise than they are stored. Simulated time passes between the steps: the run keeps the
// inactivity timer's deadline itself and fires it when a pause reaches it, so a minute costs nothing; a pause ends
// the open boxes whose time-out it reaches too. A held key, while no request waits for its answer, and a pause of the
// library pass in simulated time too.
//
// MONKEY_SEED and MONKEY_EVENTS choose the run. A broken promise is shrunk to a short list of steps, printed one to a
// line; MONKEY_REPLAY=FILE runs such a list instead of a random one. MONKEY_TRACE prints each step as it starts, for a
// run that a sanitizer ends, and MONKEY_TRACE=2 the screen after it too; MONKEY_PROFILE prints the time that each
// kind of step took. MONKEY_SKIP leaves out the steps whose text starts with one of its comma-separated
// prefixes, to look past a fault already found; MONKEY_KEEP_GOING=DIR does not stop at a broken promise but writes
// the steps that led to it into DIR, made if missing, for a replay, starts a fresh phone and goes on.
#include "UICommon/UIKernel/LanguageHelper.h"
#include "platform/Anywhere.h"
#include "platform/Bluetooth.h"
#include "platform/Display.h"
#include "platform/FileSystem.h"
#include "platform/SimultaneousRing.h"
#include "platform/SoftKeyBar.h"
#include "platform/SubPage.h"
#include "platform/XsiServices.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "settings/frame/NetworkChangeObject.h"
#include "settings/frame/ScreenLayout.h"
#include "settings/pages/common/Notes.h"
#include "simulator/etl/Sleep.h"
#include "simulator/services/Display.h"
#include "simulator/services/Faults.h"
#include "simulator/services/KeyGuard.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/services/Requests.h"
#include "simulator/services/Sound.h"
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
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStyleHints>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include <cstring>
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
constexpr int CLOCK_DRIFT_S = 5;       // how far the clock may run between a Save and its judgement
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
constexpr size_t SLOWEST_SHOWN = 20;      // of the steps, by MONKEY_PROFILE
constexpr int CANCEL_ONE_IN = 4;          // of the boxes, as each opens
constexpr int DESTROY_BOX_ONE_IN = 40;    // of the steps while a box is open over a page
constexpr int SAVE_ONE_IN = 12;           // of the steps while a page is open
constexpr int FAIL_SAVE_ONE_IN = 6;       // of those saves
constexpr int COVER_ONE_IN = 8;           // of the steps while a page waits for its server
constexpr int WAIT_FOR_ANSWER_ONE_IN = 4; // of the steps while a box waits for the server
constexpr int MENU_ONE_IN = 4;            // of the other openings, how many open a menu
constexpr int VISIT_ONE_IN = 2; // of the pages opened, how many are the hosted-PBX pages of a concrete account
// Of those visits, how many go to a slow server, under whose wait box the user may cancel the load, type before the
// answer, or see the page covered while its change is on its way.
constexpr int SLOW_VISIT_ONE_IN = 2;
// How long a freshly restarted phone may take to show a page whose records answer at once.
constexpr int FRESH_LOAD_MS = 400;
// Held keys repeat as Qt's own auto-repeat does on a desktop: after a delay, then at its rate.
constexpr int AUTO_REPEAT_DELAY_MS = 500;
const int HOLDS_MS[] = {550, 650, 800};
const char* const HELD_KEYS[] = {"OK", "F4", "F1", "F2", "F3", "Right", "5", "Cancel"};
constexpr int CONTRAST_PER_LEVEL = 10; // an expansion module's contrast, for a level of the contrast page

const char* const KEYS[] = {"0",    "1",     "2",  "3",  "4",      "5",       "6",       "7",        "8",
                            "9",    "*",     "#",  "F1", "F2",     "F3",      "F4",      "Up",       "Down",
                            "Left", "Right", "OK", "OK", "Cancel", "Message", "History", "VolumeUp", "VolumeDown"};
// Keys that neither change what a page shows in its rows nor store anything by themselves: moving, leaving, and
// cancelling a box.
const char* const NEUTRAL_KEYS[] = {"Up", "Down", "Cancel", "Message", "History", "VolumeUp", "VolumeDown"};
const char* const TEXTS[] = {"", "1", "10.0.0.1", "abc", "%1%s%n", "<b>x</b>", "0123456789012345678901234567890123"};
const int PARAMETERS[] = {-1, 0, 1, 2, 3, 401, 500};
const char* const FAULT_KEYS[] = {sim::FAIL_READS, sim::FAIL_WRITES, sim::FAIL_REQUESTS};
// What fails: everything, one record or family, or, for the empty text, nothing any more.
const char* const FAULT_PREFIXES[] = {"*",         "",        "",        "Network.", "Network.Vlan", "Network.IPv4",
                                      "Account1.", "LineKey", "Forward", "Sound",    "CallWaiting",  "Bluetooth",
                                      "KeyGuard",  "General", "Sim.Xsi", "Backlight"};
const int PAUSES_MS[] = {200, 2000, 12000, 25000, 61000};

// A value as a provisioning file may store it, which its page cannot show as it is, and must show in place of
// another; a save of the page that does not fail stores what it showed, so the stored value does not stay.
struct InPlace
{
    const char* key;
    const char* value;
    const char* page; // the page that shows it, opened as its menu entry does
};
const InPlace IN_PLACE[] = {
    {"Forward.NoAnswer.RingTimes", "25", "OpenSubPage(call_forward_no_answer_forward)"},
    {"General.KeyAsSend", "7", "OpenSubPage(call_feature_general)"},
    {"Backlight.Time", "23", "OpenSubPage(display_backlight)"},
    {"LineKey9.Type", "6", "OpenSubPage(line_key_item_8)"}, // a BLF List key while the hosted-PBX features are off
};
constexpr int IN_PLACE_ONE_IN = 4; // of the other pages opened, how many are the pages of those values
// Values as a provisioning file may store them, which a page shows otherwise than they are stored, yet keeps.
const std::pair<const char*, const char*> PROVISIONED[] = {{"Network.WebServer.HttpPort", " 80"},
                                                           {"LineKey8.Type", "2"},
                                                           {"LineKey8.Value", "100"},
                                                           {"LineKey8.Label", "Tom?`s desk"},
                                                           {"Sim.ExpansionModules", "1"}};

const char* const WILDCARD_NUMBERS[] = {"0", "1", "7", "8"};
// The hosted-PBX pages that their line select opens for one account, with the account's id.
const char* const ACCOUNT_PAGES[] = {"Mobility",          "remote_office",     "anywhere",
                                     "simultaneous_ring", "GroupNightForward", "anonymous_call_account_1"};
const int ACCOUNT_IDS[] = {0, 0, 1, 2, 3};
const char* const REPLIES[] = {"fast", "slow", "lost"};
// A return to idle, as the inactivity timer does, or the page in front destroyed at once, as another shell may, also
// under a box of the shell's own, or under one of the page's own, in which its code may wait.
const char* const DESTROYERS[] = {"idle", "page", "under-box"};

// The pages that set a temporary state: a previewed backlight or contrast, silenced key clicks.
const char* const TEMPORARY_STATE_PAGES[] = {"CDlgDisplayGeneral", "CDlgContrast", "CDlgRingtone"};

enum class Kind {
    KEY,
    HOLD,
    TAP,
    TEXT,
    WAIT,
    PAUSE,
    POST,
    FAULT,
    REPLY,
    OPEN,
    VISIT,
    SAVE,
    FAIL_SAVE,
    KILL,
    KILL_SAVING,
    DESTROY,
    HOME
};

struct KindInfo
{
    Kind kind;
    const char* name; // the step's first word
    int weight;       // how often it comes, in parts of the whole
};

const KindInfo KINDS[] = {{Kind::KEY, "key", 60},
                          {Kind::HOLD, "hold", 1},
                          {Kind::TAP, "tap", 12},
                          {Kind::TEXT, "text", 5},
                          {Kind::WAIT, "wait", 6},
                          {Kind::PAUSE, "pause", 6},
                          {Kind::POST, "post", 5},
                          {Kind::FAULT, "fail", 4},
                          {Kind::REPLY, "reply", 3},
                          {Kind::OPEN, "open", 8},
                          {Kind::VISIT, "visit", 0}, // as one of the openings
                          {Kind::SAVE, "save", 0},   // as one of the saves
                          {Kind::FAIL_SAVE, "fail-save", 0},
                          {Kind::KILL, "kill", 1},
                          {Kind::KILL_SAVING, "kill-saving", 2},
                          {Kind::DESTROY, "destroy", 1},
                          {Kind::HOME, "home", 3}};

// The promises, by the name that a failure gives.
constexpr char UNCHANGED_WITHOUT_SAVE[] = "nothing changes without a save, a confirm or the answer to one";
constexpr char UNCHANGED_BY_UNTOUCHED_SAVE[] = "a save of what was loaded and not touched changes nothing";
constexpr char UNCHANGED_BY_FAILED_SAVE[] = "a failure changes nothing";
constexpr char UNCHANGED_BY_MESSAGE[] = "a message changes only what it is for";
constexpr char SAVED_WHOLE[] = "a save lands whole or not at all, also when the power goes or a write fails";
constexpr char SAVED_AS_SHOWN[] = "a save stores what the page showed, and keeps what the user left alone";
constexpr char IN_PLACE_SAVED_AS_SHOWN[] = "a value shown in place of a stored one is saved as shown";
constexpr char NOTHING_TYPED_VANISHES[] = "nothing typed or chosen on a shown page changes without a note";
constexpr char BOXES_END_WITH_THEIR_PAGE[] = "a page's boxes end when it is covered, closed or destroyed";
constexpr char HELD_KEY_CONFIRMS_NOTHING[] = "a box takes no key held since before it opened";
constexpr char TEMPORARY_STATES_END[] = "the backlight, contrast and key clicks are as stored when no page sets them";
constexpr char NETWORK_FLAG_BY_CHANGE[] = "only a changed network value sets the network-change flag";
constexpr char NO_IDLE_WHILE_IN_USE[] = "the phone is not back on the idle screen within 60 s of the last input";
constexpr char HOME_LEADS_TO_IDLE[] = "Home leads to the idle screen";
constexpr char NOTHING_LANDS_AFTER_CANCEL[] = "nothing lands after the user cancelled the box that waited for it";

// The call centre's forms, which send a command and store nothing that they show.
const std::set<QString> COMMAND_FORMS = {"CDlgHotelingLogin", "CDlgHotDeskBase", "CDlgACDUnavailableReason",
                                         "CDlgACDDispositionCode", "CDlgACDEscalateTo"};

// The pages on which OK saves as the Save softkey does: the forms, and the simultaneous ring list, whose OK sends
// its status wherever the selection is, and the account page, whose edits save on OK.
bool SavesOnOk(const QString& page)
{
    return COMMAND_FORMS.count(page) || page == "CDlgSimultaneousRingNumbers" || page == "CDlgAccount";
}

// The hosted-PBX changes that go on when their page goes: once a save or a confirm has sent one, its answer may land
// at any later step until it has come. By the requests that carry it, and the server's records that its answer writes.
struct SentChange
{
    const char* requests;
    const char* keys; // a regular expression for the settings that its answer writes
};
const SentChange SENT_CHANGES[] = {
    {"Xsi.RemoteOffice.Set", R"(Sim\.Xsi\.Account\d+\.RemoteOffice(\..*)?)"},
    {"Xsi.GroupNightForward.Set", R"(Sim\.Xsi\.Account\d+\.GroupNightForward(\..*)?)"},
    {"Xsi.Mobility.Set", R"(Sim\.Xsi\.Account\d+\.Mobility(\..*)?)"},
    {"Xsi.CallerId.AnonymousCall.Set", R"(Sim\.Xsi\.Account\d+\.CallerId\.AnonymousCall(\..*)?)"},
    {"Xsi.CallerId.Rejection.Set", R"(Sim\.Xsi\.Account\d+\.CallerId\.Rejection(\..*)?)"},
    {"Xsi.SimultaneousRing.Set", R"(Sim\.Xsi\.Account\d+\.SimultaneousRing(\..*)?)"},
    {"Xsi.Anywhere", R"(Sim\.Xsi\.Account\d+\.Anywhere(\..*)?)"},
    // the call centre's commands, which it cannot take back
    {"CallCenter.Status", R"(CallCenter\.(State|Reason))"},
    {"CallCenter.Login", R"(CallCenter\..*)"}};

// The messages by which a service tells a page that the record it asked for has come.
const std::set<unsigned> RECORD_ANSWERS = {
    MSG_ANYWHERE_LIST_RESULT, MSG_ANYWHERE_DETAIL_RESULT, AC_STATE_RESULT,          ACR_STATE_RESULT,
    RO_MESSAGE_QUERY_RESULT,  MBLT_MESSAGE_QUERY_RESULT,  GNF_MESSAGE_QUERY_RESULT, MSG_SIMULTANEOUS_RING_QUERY_RESULT};

// Whether a row shows a time of day a few seconds after the one shown earlier, at Save or on the phone that read the
// page before the visit: the clock runs on between them and the phone that reads the page again.
bool IsLaterClock(const QString& now, const QString& earlier)
{
    // The hour shows with one digit or two, as the user typed it or as the page shows it.
    const auto clock = [](const QString& text) { return QTime::fromString(text, "h:mm:ss"); };
    const QTime later = clock(now);
    const QTime then = clock(earlier);
    return later.isValid() && then.isValid() && then.secsTo(later) >= 0 && then.secsTo(later) <= CLOCK_DRIFT_S;
}

// Whether a row shows the text shown at Save without its surrounding blanks. A masked password is as long as its text,
// blanks included, so it may show fewer of its marks.
bool IsTrimmed(const QString& now, const QString& atSave)
{
    const auto masked = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c == '*'; });
    };
    return now == atSave.trimmed() || (masked(atSave) && masked(now) && now.size() < atSave.size());
}

// A change on its way, with the box that waits for its answer, if any.
struct Waiting
{
    QPointer<CDlgBasePopupBox> box;
};

// The pages whose Save hands what they show on and that open blank again whatever is stored: the password prompts
// give it to whoever opened them (the provisioning's login to the provisioning), the new Anywhere location and the
// simultaneous ring editor opened to add a number add it to their list as an entry of its own. The screen oracle has
// nothing to compare on them.
bool HandsOn(const QString& pageClass, const QString& title)
{
    static const std::set<QString> pages = {"CDlgAskPassword", "CDlgAutoPCodeAuthorized", "CDlgAnyWhereLocationNew"};
    return pages.count(pageClass) ||
           (pageClass == "CDlgSimultaneousRingNew" && title == ParseLangText(TranslateText("Add Number")));
}

// What a step did, as far as the exceptions care.
enum class Action {
    SAVE,           // Save, or OK where it saves, with something touched
    UNTOUCHED_SAVE, // the same with nothing touched since the page opened
    CONFIRM,        // a question answered with yes
    MESSAGE,        // a message from the rest of the phone
    VOLUME_KEY,     // a volume key, which sets the volume at once
    TITLE_BAR_TAP,  // a touch of the title bar, whose account menu chooses the default account at once
    SOFTKEY,        // a softkey other than Save, which may be a command of the page
    IDLE_POUND,     // # on the idle screen, which locks the keypad when its lock is on
    OTHER,          // anything else, a late answer included
    LATE_ANSWER,    // for an exception: what an answer to a request of an earlier step stores, whatever the step
};

// Where writes break a promise on purpose: each is let pass for the action, when every key that changed matches the
// pattern, and, for a message, when it is that message.
struct Exception
{
    const char* promise;
    Action action;
    const char* keys; // a regular expression that each changed key matches whole
    const char* reason;
    unsigned message = 0;
};
const Exception EXCEPTIONS[] = {
    {UNCHANGED_BY_UNTOUCHED_SAVE, Action::UNTOUCHED_SAVE,
     R"(((Account\d+\.)?Forward\.NoAnswer\.RingTimes|General\.KeyAsSend|Backlight\.Time|LineKey9\..*))",
     "a value shown in place of a stored one that the page cannot show is saved as shown"},
    {UNCHANGED_WITHOUT_SAVE, Action::VOLUME_KEY, R"(Volume\..*)", "the volume keys set the volume at once"},
    {UNCHANGED_WITHOUT_SAVE, Action::TITLE_BAR_TAP, "DefaultAccount",
     "the account chosen in the title bar's menu becomes the default at once"},
    {UNCHANGED_WITHOUT_SAVE, Action::SOFTKEY, R"(Account\d+\.Dnd\.Enabled)",
     "the softkeys of do not disturb for every line switch all lines at once"},
    {SAVED_WHOLE, Action::SOFTKEY, R"(Account\d+\.Dnd\.Enabled)",
     "all lines on or off writes line after line, and keeps the lines already written when a later one fails"},
    {UNCHANGED_BY_MESSAGE, Action::MESSAGE, ".*", "a factory reset brings every setting back to its default",
     BROAD_MSG_SPHONE_RESETFACTORY},
    {UNCHANGED_WITHOUT_SAVE, Action::OTHER, R"(Bluetooth\..*)",
     "as it loads, the Bluetooth page forgets one by one the devices found and not paired"},
    {SAVED_WHOLE, Action::OTHER, R"(Bluetooth\..*)",
     "as it loads, the Bluetooth page forgets one by one the devices found and not paired"},
    {UNCHANGED_BY_UNTOUCHED_SAVE, Action::UNTOUCHED_SAVE, R"(CallCenter\..*|Sim\.Xsi\..*\.(Hoteling|ACD)\..*)",
     "a sign-in or an unavailable reason is a command: its save sends what the form was loaded with"},
    {NOTHING_LANDS_AFTER_CANCEL, Action::LATE_ANSWER, R"(CallCenter\..*|Sim\.Xsi\..*\.(Hoteling|ACD)\..*)",
     "the call centre cannot take a command back: the wait box only stops the waiting, and what lands is shown"},
    {UNCHANGED_WITHOUT_SAVE, Action::LATE_ANSWER, R"(CallCenter\..*)",
     "a call centre command lands whatever another page saved or cancelled after it"},
    {UNCHANGED_WITHOUT_SAVE, Action::IDLE_POUND, R"(KeyGuard\.Locked)",
     "with the keypad lock on, # on the idle screen locks the keypad at once"},
    {UNCHANGED_WITHOUT_SAVE, Action::SOFTKEY, R"(Bluetooth\.Device\.(\d+\..*|Count))",
     "the Bluetooth page's Scan softkey keeps the devices that the scan found, which is what it is for"},
    {UNCHANGED_BY_MESSAGE, Action::MESSAGE, R"(Bluetooth\.Device\.(\d+\..*|Count))",
     "the adapter, once switched on, has the Bluetooth page scan, and the scan keeps the devices that it found",
     BLUETOOTH_MSG_POWER_ON},
    {SAVED_AS_SHOWN, Action::SAVE, R"(AutoProvision\.(Url|UserName|Password))",
     "the provisioning page stores its texts trimmed of blanks at both ends, so a row shows them so after the save"},
    {SAVED_AS_SHOWN, Action::SAVE, R"((LineKey\d+|Module\d+\.Key\d+)\..*)",
     "a key's page stores its value, extension and label trimmed of blanks at both ends"},
    {SAVED_AS_SHOWN, Action::SAVE, R"(Account\d+\..*)",
     "the account page stores every text trimmed of blanks at both ends, the password too"},
    {SAVED_AS_SHOWN, Action::SAVE, R"(Network\..*)",
     "the network pages store their texts trimmed of blanks at both ends, the 802.1x password too"},
    {SAVED_AS_SHOWN, Action::SAVE, R"(Hotline\..*)",
     "the hotline page stores its number trimmed of blanks at both ends"},
    {UNCHANGED_WITHOUT_SAVE, Action::OTHER, R"(ResetToFactory\.Option)",
     "the reset question, declined or left unanswered as its page goes, stores the option chosen on the page"},
    {SAVED_WHOLE, Action::SAVE, R"(Sim\.Xsi\.Account\d+\.CallerId\..*)",
     "hide number and anonymous rejection send each account's switch to its server in a request of its own"},
    {SAVED_WHOLE, Action::LATE_ANSWER, R"(Sim\.Xsi\.Account\d+\.CallerId\..*)",
     "hide number and anonymous rejection send each account's switch to its server in a request of its own"},
};

// Number fields whose page stores an empty text as 0, so that a restarted phone shows "0" where the user left the field
// empty; keyed, as the exceptions are, by the keys that the save wrote.
const Exception EMPTY_AS_ZERO[] = {
    {SAVED_AS_SHOWN, Action::SAVE, R"(Hotline\..*)", "the hotline page stores an empty delay as no delay, 0 s"},
};

bool Matches(const char* pattern, const QStringList& keys)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return std::all_of(keys.begin(), keys.end(), [&](const QString& key) { return expression.match(key).hasMatch(); });
}

// The keys of differences as Differences() gives them.
QStringList KeysOf(const QStringList& differences)
{
    QStringList keys;
    for (const QString& difference : differences)
        keys << difference.section(':', 0, 0);
    return keys;
}

// An exception for a late answer holds for a step of its own kind and, while a request of an earlier step was
// pending (late), for any step.
template <size_t N>
const Exception* FindIn(const Exception (&table)[N], const char* promise, Action action, const QStringList& differences,
                        unsigned message = 0, bool late = false)
{
    const QStringList keys = KeysOf(differences);
    for (const Exception& exception : table) {
        const bool forAction = action == exception.action ||
                               (exception.action == Action::LATE_ANSWER && (action == Action::OTHER || late));
        if (std::string(promise) == exception.promise && forAction && exception.message == message && !keys.isEmpty() &&
            Matches(exception.keys, keys))
            return &exception;
    }
    return nullptr;
}

const Exception* FindException(const char* promise, Action action, const QStringList& differences, unsigned message = 0,
                               bool late = false)
{
    return FindIn(EXCEPTIONS, promise, action, differences, message, late);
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

// The phone says that what the user asked for did not happen, or refuses it, by the notes that the pages say as
// failures.
bool SaysItFailed(const QString& text)
{
    return IsFailureNote(text);
}

// Of those, the notes that only a save shows: another page that opens meanwhile may show the others.
bool SaysASaveFailed(const QString& text)
{
    return IsFailureNote(text, true);
}

// The notes of the rest of the phone, which the shell shows on its own.
bool IsShellNote(const QString& text)
{
    return text.endsWith(": " + ParseLangText(TranslateText("not part of the simulator"))) ||
           text.startsWith(ParseLangText(TranslateText("Calling")) + ' ');
}

// An entry that a page offers in place of a list that it could not read, such as the default account's "No Account":
// choosing it chooses nothing, and a save of it stores nothing.
bool IsStandIn(const QString& shown)
{
    return shown == ParseLangText(TranslateText("No Account"));
}

// A page's rows by label, with a second row of the same label told apart by its number.
using ShownRows = std::map<QString, QString>;

ShownRows RowsOf(const sim::Screen& screen)
{
    ShownRows rows;
    for (const sim::ScreenRow& row : screen.rows) {
        QString label = row.label;
        for (int number = 2; rows.count(label); ++number)
            label = row.label + " #" + QString::number(number);
        rows[label] = row.value;
    }
    return rows;
}

// The rows whose value is a field's, by their labels as RowsOf() gives them.
std::set<QString> FieldRowsOf(const sim::Screen& screen)
{
    std::set<QString> fields;
    std::map<QString, int> seen;
    for (const sim::ScreenRow& row : screen.rows) {
        const int number = ++seen[row.label];
        if (row.field)
            fields.insert(number == 1 ? row.label : row.label + " #" + QString::number(number));
    }
    return fields;
}

QString Shown(const ShownRows& rows)
{
    QStringList shown;
    for (const auto& [label, value] : rows)
        shown << label + "=" + value;
    return shown.join("; ");
}

QString ClassOf(const QObject* object)
{
    return object ? object->metaObject()->className() : QString();
}

std::vector<Step> g_crashSteps; // what an AddressSanitizer report is followed by
size_t g_stepNumber = 0;        // of the whole run

void PrintStepsOnCrash()
{
    std::cerr << "\nThe last steps before the crash at step " << g_stepNumber << " of the run, " << g_crashSteps.size()
              << " of the fresh phone:\n";
    const size_t first =
        g_crashSteps.size() > STEPS_SHOWN_ON_A_CRASH ? g_crashSteps.size() - STEPS_SHOWN_ON_A_CRASH : 0;
    for (size_t index = first; index < g_crashSteps.size(); ++index)
        std::cerr << g_crashSteps[index].Text().toStdString() << '\n';
}

// A visit to a page that the run opened itself, which the screen oracle may judge when it ends in a save.
struct Visit
{
    QPointer<CDlgBaseSubPage> page;
    Step opening;
    sim::Settings before;            // the settings file before the page opened
    std::optional<ShownRows> loaded; // what the page showed once loaded, before anything was touched
};

// A save that the screen oracle judges once its answer is in.
struct Judgement
{
    Visit visit;
    ShownRows atSave;
    QString page;
    bool saidFailed = false;
    QString failure; // the note that said so
    size_t step = 0;
};

// The texts of the boxes that open during a step: a note may come and go within one, as a failure said just as the
// user goes home.
class ShownNotes : public QObject
{
public:
    ShownNotes() { qApp->installEventFilter(this); }
    ~ShownNotes() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ShownNotes)

    QStringList Take() { return std::exchange(m_texts, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (const auto* box = qobject_cast<CDlgBasePopupBox*>(watched))
                m_texts << ParseLangText(box->GetText());
        }
        return false;
    }

private:
    QStringList m_texts;
};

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
        for (const QString& skipped : qEnvironmentVariable("MONKEY_SKIP").split(',', Qt::SkipEmptyParts))
            m_skipped << skipped.trimmed();
        // A pause of the library blocks everything, so it passes in simulated time: nothing could happen meanwhile
        // but the timers that come due, which fire a little later instead.
        sim::SetSleepHandler([this](int ms) { m_now += ms; });
    }
    ~Monkey() override
    {
        sim::SetSleepHandler({});
    }

    // The random steps of the seed, each chosen with the phone as the steps before left it. With a folder to keep
    // them in, a broken promise is noted there and the run goes on from a fresh phone.
    std::optional<Failure> RunRandom(unsigned seed, int count, std::vector<Step>& steps)
    {
        m_random.seed(seed);
        const QString keepGoing = qEnvironmentVariable("MONKEY_KEEP_GOING");
        if (!keepGoing.isEmpty()) {
            EXPECT_TRUE(QDir().mkpath(keepGoing)) << "cannot make " << keepGoing.toStdString();
        }
        Reset();
        size_t sinceReset = 0;
        for (int index = 0; index < count; ++index) {
            steps.push_back(NextStep());
            QElapsedTimer stepClock;
            stepClock.start();
            std::optional<Failure> failure = Run(steps.back(), steps.size() - sinceReset);
            m_time[steps.back().Text().section(' ', 0, 0)] += stepClock.elapsed();
            m_slowest.emplace(stepClock.elapsed(), steps.back().Text());
            if (m_slowest.size() > SLOWEST_SHOWN)
                m_slowest.erase(m_slowest.begin());
            if (failure && !keepGoing.isEmpty()) {
                const QString file = QString("%1/seed%2-step%3.txt").arg(keepGoing).arg(seed).arg(steps.size());
                QFile output(file);
                EXPECT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Text));
                for (size_t step = sinceReset; step < steps.size(); ++step)
                    output.write((steps[step].Text() + '\n').toUtf8());
                std::cout << "seed " << seed << " step " << steps.size() << " (" << failure->step
                          << " since the fresh phone): " << failure->promise << "\n"
                          << failure->detail << "\nthe steps: " << file.toStdString() << std::endl;
                ++m_keptGoing;
                Reset();
                sinceReset = steps.size();
                continue;
            }
            if (failure)
                return failure;
        }
        if (std::optional<Failure> failure = RunFinalCheck(steps.size()); failure && keepGoing.isEmpty())
            return failure;
        EXPECT_EQ(m_keptGoing, 0) << "broken promises, noted in " << keepGoing.toStdString();
        return std::nullopt;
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

    std::map<QString, qint64> m_time;         // milliseconds spent on each kind of step
    std::multimap<qint64, QString> m_slowest; // the slowest steps, by their milliseconds

    // How many saves the screen oracle judged, and how many it had to leave.
    int m_judged = 0;
    int m_unjudged = 0;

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
        for (;;) {
            Step step = AnyStep();
            const QString text = step.Text();
            if (std::none_of(m_skipped.begin(), m_skipped.end(),
                             [&](const QString& skipped) { return text.startsWith(skipped); }))
                return step;
        }
    }

    Step AnyStep()
    {
        const bool boxOpen = MsgBox_GetPopupBoxCount() > 0;
        // People cancel the boxes they wait in, and save pages, far more often than a key chosen at random would.
        if (boxOpen && sim::TopPage() && Between(1, DESTROY_BOX_ONE_IN) == 1)
            return {Kind::DESTROY, "box"};
        // Whether to cancel a box is decided once, when it has opened: a box cancelled at any step would hardly ever
        // see its answer, since a slow answer takes real time and many steps.
        if (CDlgBasePopupBox* box = MsgBox_GetTopPopupBox(); box && box != m_boxSeen) {
            m_boxSeen = box;
            if (Between(1, CANCEL_ONE_IN) == 1)
                return {Kind::KEY, "Cancel"};
        }
        // The shell may open a page of its own over one that waits for its server.
        if (sim::TopPage() && sim::IsRequestPending() && Between(1, COVER_ONE_IN) == 1)
            return {Kind::OPEN, AnyPage()};
        // A person waits for the box that waits for the server, so that a slow answer comes within a few steps.
        if (boxOpen && sim::IsRequestPending() && Between(1, WAIT_FOR_ANSWER_ONE_IN) == 1)
            return {Kind::WAIT, QString::number(SLOW_REPLY_MS + 50)};
        const bool onVisit = sim::TopPage() && sim::TopPage() == m_visit.page && m_visit.loaded;
        if (sim::TopPage() && Between(1, onVisit ? SAVE_ONE_IN / 2 : SAVE_ONE_IN) == 1) {
            if (!boxOpen && Between(1, FAIL_SAVE_ONE_IN) == 1)
                return {Kind::FAIL_SAVE, QString::number(Between(1, 3))};
            if (!boxOpen && onVisit)
                return {Kind::SAVE, {}};
            return {Kind::KEY, "F4"};
        }
        const Kind kind = NextKind();
        switch (kind) {
        case Kind::KEY:
            return {kind, AnyOf(KEYS)};
        case Kind::HOLD:
            return {kind, QString("%1 %2").arg(AnyOf(HELD_KEYS)).arg(AnyOf(HOLDS_MS))};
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
            if (Between(1, VISIT_ONE_IN) == 1)
                return {Kind::VISIT, QString("%1 %2%3")
                                         .arg(AnyOf(ACCOUNT_PAGES))
                                         .arg(AnyOf(ACCOUNT_IDS))
                                         .arg(Between(1, SLOW_VISIT_ONE_IN) == 1 ? " slow" : "")};
            if (Between(1, IN_PLACE_ONE_IN) == 1)
                return {kind, AnyOf(IN_PLACE).page};
            return {kind, AnyPage()};
        case Kind::KILL:
            return {kind, {}};
        case Kind::KILL_SAVING:
            return {kind, QString::number(Between(1, 3))};
        case Kind::DESTROY:
            return {kind, AnyOf(DESTROYERS)};
        case Kind::VISIT:
        case Kind::SAVE:
        case Kind::FAIL_SAVE:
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

    // The pages by their entries and names, the numbered ones for concrete accounts and keys. A bare class name is
    // taken only for a page that has neither, since it opens with nothing to show.
    QString AnyPage()
    {
        if (m_pages.empty()) {
            const auto add = [this](const std::string& target) {
                const QString name = QString::fromStdString(target);
                if (!target.empty() && sim::TargetProblem(target).empty() && !m_pages.contains(name))
                    m_pages << name;
            };
            const sim::MenuCatalog& catalog = sim::MenuCatalog::Instance();
            catalog.FindEntry([&](const sim::MenuEntry& entry) {
                add(entry.clickAction);
                return false;
            });
            for (const sim::PageInfo& page : catalog.Pages()) {
                if (const size_t star = page.name.find('*'); star != std::string::npos) {
                    for (const char* number : WILDCARD_NUMBERS)
                        add(sim::PageAction(std::string(page.name).replace(star, 1, number)));
                } else {
                    add(sim::PageAction(page.name));
                }
            }
        }
        // Menus are reached from the pages' own keys too, so a page is chosen far more often.
        const bool menu = Between(1, MENU_ONE_IN) == 1;
        QStringList chosen;
        for (const QString& target : m_pages) {
            if (!sim::MenuFileOf(target.toStdString()).empty() == menu)
                chosen << target;
        }
        return chosen.value(Between(0, static_cast<int>(chosen.size()) - 1));
    }

    // Opens the page as its line select does, for the account: from the hosted-PBX menu.
    static void OpenForAccount(const QString& argument)
    {
        const std::string page = argument.section(' ', 0, 0).toStdString();
        int account = argument.section(' ', 1, 1).toInt();
        if (sim::StartsWith(page, "anonymous_call_account_")) {
            Open(sim::PageAction(page));
            return;
        }
        Open("OpenSubPage(call_control)");
        test::Do([&] { BaseUI_CreateSubPage(SubMenuData(sim::PageAction(page), &account)); });
    }

    static void OpenStep(const Step& step)
    {
        if (step.kind == Kind::VISIT)
            OpenForAccount(step.argument);
        else
            Open(step.argument.toStdString());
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
        for (const InPlace& value : IN_PLACE)
            test::Set(value.key, value.value);
        test::Set(sim::REQUEST_TIMEOUT, REQUEST_TIMEOUT_MS);
        Restart();
        GetNetworkChangeObjectInstance()->ClearChangeFlag();
        if (m_defaults.empty())
            m_defaults = FactoryDefaults();
        m_stored = ReadSettingsFile(m_settingsFile);
        m_now = 0;
        m_lastInput = 0;
        m_savePage.clear();
        m_landingAllowed = false;
        m_sent.clear();
        m_deadline.reset();
        Forget();
        TakeOverTimer();
        g_crashSteps.clear();
    }

    // What the run knows of the pages, which a restart ends.
    void Forget()
    {
        m_page = nullptr;
        m_touchedPages.clear();
        m_touched = false;
        m_typed.clear();
        m_visit = {};
        m_opening.reset();
        m_judgement.reset();
        m_contrast.clear();
        sim::TakeThreadMessages(EXP_DRAW_THREAD);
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

    // Which softkey saves: the one whose action saves, which most pages put last and a form may put elsewhere.
    static int SaveIndex()
    {
        const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
        for (int index = 0; bar && index < qSoftKeyBar::BUTTON_COUNT; ++index) {
            const qSoftButton* button = bar->GetButton(index);
            if (button && button->isVisible() && button->GetAction() == "SaveData")
                return index;
        }
        return qSoftKeyBar::BUTTON_COUNT - 1;
    }

    static QString SaveKey()
    {
        return 'F' + QString::number(SaveIndex() + 1);
    }

    static const qSoftButton* SaveButton()
    {
        const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
        const qSoftButton* button = bar ? bar->GetButton(SaveIndex()) : nullptr;
        return button && button->isVisible() ? button : nullptr;
    }

    bool IsSave() const
    {
        if (MsgBox_GetPopupBoxCount() > 0)
            return false;
        const qSoftButton* button = SaveButton();
        return button && button->GetAction() == "SaveData";
    }

    // Whether a touch there lands on one of the softkeys but Save.
    static bool TouchesOtherSoftkey(const QStringList& position)
    {
        const auto* bar = GetMainWndInstance()->findChild<qSoftKeyBar*>(QString(), Qt::FindDirectChildrenOnly);
        const QPoint point(position.value(0).toInt(), position.value(1).toInt());
        const int save = SaveIndex();
        for (int index = 0; bar && index < qSoftKeyBar::BUTTON_COUNT; ++index) {
            if (index == save)
                continue;
            const qSoftButton* button = bar->GetButton(index);
            if (button && button->isVisible() &&
                QRect(button->mapTo(GetMainWndInstance(), QPoint(0, 0)), button->size()).contains(point))
                return true;
        }
        return false;
    }

    static bool TouchesSave(const QStringList& position)
    {
        const qSoftButton* button = SaveButton();
        const QPoint point(position.value(0).toInt(), position.value(1).toInt());
        return button && MsgBox_GetPopupBoxCount() == 0 &&
               QRect(button->mapTo(GetMainWndInstance(), QPoint(0, 0)), button->size()).contains(point);
    }

    static QString FrontClass()
    {
        return ClassOf(sim::TopPage() ? static_cast<QObject*>(sim::TopPage()) : UIManager_GetTopWindow());
    }

    static bool InIdle(const sim::Screen& screen)
    {
        return screen.window == "CDlgIdleScreen";
    }
    static bool InIdle()
    {
        return InIdle(sim::ReadScreen());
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
            if (!Popup().isEmpty()) {
                const QString box = Popup();
                const int patience = sim::IsRequestPending()
                                         ? sim::Store().GetInt(sim::REQUEST_TIMEOUT) + BOX_PATIENCE_MS
                                         : BOX_PATIENCE_MS;
                (void)test::WaitUntil([&] { return Popup() != box; }, patience);
            }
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

    void WriteSettingsFile(const sim::Settings& settings)
    {
        QSaveFile file(m_settingsFile);
        const QByteArray text = QByteArray::fromStdString(sim::FormatSettings(settings));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit());
    }

    // A power cut after the given number of writes of a save, and the start that follows: what the writes after it
    // would have stored is lost.
    void CutPowerAfter(size_t writes)
    {
        if (writes < m_writes.size())
            WriteSettingsFile(m_writes[writes - 1]);
        Restart();
    }

    // A pause lets the time of the open boxes pass too: a note that would have gone meanwhile goes now.
    static void PassBoxTime(int ms)
    {
        for (int passed = 0; passed < HOME_TRIES; ++passed) {
            CDlgBasePopupBox* box = MsgBox_GetTopPopupBox();
            const QList<QTimer*> timers =
                box ? box->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly) : QList<QTimer*>();
            const auto due = std::find_if(timers.begin(), timers.end(), [ms](const QTimer* timer) {
                return timer->isActive() && timer->isSingleShot() && timer->remainingTime() <= ms;
            });
            if (due == timers.end())
                return;
            (*due)->start(0);
            const QPointer<CDlgBasePopupBox> ending = box;
            if (!test::WaitUntil([&] { return !ending || MsgBox_GetTopPopupBox() != ending; }, BOX_PATIENCE_MS))
                return;
        }
    }

    // A key held down: its press, Qt's auto-repeat of it after the delay and at the rate, and its release. Each box
    // that opens meanwhile is watched for whether the held key answered it.
    QString Hold(const QString& name, int ms)
    {
        const std::optional<int> key = sim::KeyByName(name);
        if (!key)
            return {};
        QString answered;
        std::vector<QPointer<CDlgBasePopupBox>> watched;
        const QPointer<CDlgBasePopupBox> before = MsgBox_GetTopPopupBox();
        const auto watch = [&] {
            CDlgBasePopupBox* box = MsgBox_GetTopPopupBox();
            if (!box || box == before ||
                std::any_of(watched.begin(), watched.end(), [&](const auto& seen) { return seen == box; }))
                return;
            watched.emplace_back(box);
            QObject::connect(box, &CDlgBasePopupBox::PopupBoxSignal, &m_receiver,
                             [&answered, text = Popup()](POPUPBOX_SIGNAL signal) {
                                 if (signal == POPUPBOX_SIGNAL_OK || signal == POPUPBOX_SIGNAL_OTHER ||
                                     signal == POPUPBOX_SIGNAL_CANCEL)
                                     answered = text;
                             });
        };
        const auto send = [&](QEvent::Type type, bool repeat) {
            test::Do([=] {
                QKeyEvent event(type, *key, Qt::NoModifier, *key < Qt::Key_Escape ? QString(QChar(*key)) : QString(),
                                repeat);
                QCoreApplication::sendEvent(GetMainWndInstance()->windowHandle(), &event);
            });
            watch();
        };
        // The library reads no clock for a held key whose repeats are flagged, so the hold takes the run's simulated
        // time, as a pause does. Only while a request is pending does it take real time, so that an answer that comes
        // during the hold, and the box it may open, comes between the same events as on a phone.
        const auto hold = [](int time) { test::Wait(sim::IsRequestPending() ? time : 0); };
        send(QEvent::KeyPress, false);
        const int interval = 1000 / std::max(QGuiApplication::styleHints()->keyboardAutoRepeatRate(), 1);
        hold(std::min(ms, AUTO_REPEAT_DELAY_MS));
        for (int held = AUTO_REPEAT_DELAY_MS; held < ms; held += interval) {
            send(QEvent::KeyPress, true);
            hold(interval);
        }
        send(QEvent::KeyRelease, false);
        for (const auto& box : watched) {
            if (box)
                QObject::disconnect(box, nullptr, &m_receiver, nullptr);
        }
        return answered;
    }

    // The rows that a phone started afresh from the settings shows on the page of the visit, with every fault
    // lifted and the server answering at once; none when the page does not settle.
    std::optional<ShownRows> FreshRows(const sim::Settings& settings, const Step& opening)
    {
        WriteSettingsFile(settings);
        Restart();
        OpenStep(opening);
        const bool settled =
            test::WaitUntil([] { return !sim::IsRequestPending() && MsgBox_GetPopupBoxCount() == 0; }, FRESH_LOAD_MS);
        const sim::Screen screen = sim::ReadScreen();
        if (!settled || !screen.page || ClassOf(sim::TopPage()) != m_judgement->page)
            return std::nullopt;
        return RowsOf(screen);
    }

    // The judgement of a save, once its answer is in: D0 is what a fresh phone showed before the visit, L what the
    // page showed once loaded, S what it showed at Save, U the rows where S differs from L, and D2 what a fresh phone
    // shows now. The rows in U show in D2 what they showed in S, the others what they showed in D0; after the phone
    // said that the save failed, D2 is D0. The phone is left on the page as a fresh one shows it.
    std::optional<Failure> JudgeScreen(size_t number)
    {
        const Judgement judgement = *m_judgement;
        sim::Settings world; // the simulated world, with every fault lifted
        for (const auto& [key, value] : m_stored) {
            if (sim::StartsWith(key, "Sim.") && !sim::StartsWith(key, "Sim.Xsi."))
                world[key] = value;
        }
        const sim::Settings faults = world;
        for (const char* key : FAULT_KEYS)
            world.erase(key);
        world[sim::REPLY_DELAY] = "0";
        const auto withWorld = [&](sim::Settings settings) {
            for (auto entry = settings.begin(); entry != settings.end();) {
                const bool simulated =
                    sim::StartsWith(entry->first, "Sim.") && !sim::StartsWith(entry->first, "Sim.Xsi.");
                entry = simulated ? settings.erase(entry) : std::next(entry);
            }
            settings.insert(world.begin(), world.end());
            return settings;
        };
        const sim::Settings after = m_stored;
        const std::optional<ShownRows> before = FreshRows(withWorld(judgement.visit.before), judgement.visit.opening);
        const std::optional<ShownRows> now =
            before ? FreshRows(withWorld(after), judgement.visit.opening) : std::nullopt;
        // The simulated world as the run had it, and the phone as it starts from the files.
        WriteSettingsFile(after);
        for (const auto& [key, value] : faults)
            test::Set(key, value);
        m_stored = ReadSettingsFile(m_settingsFile);
        m_writes.clear();
        const QPointer<CDlgBaseSubPage> shown = sim::TopPage();
        Forget();
        if (now && shown) {
            m_page = shown;
            m_visit = {shown, judgement.visit.opening, m_stored, now};
            m_visitClass = ClassOf(shown);
        }
        if (!now) {
            ++m_unjudged;
            return std::nullopt;
        }
        ++m_judged;

        const ShownRows& loaded = *judgement.visit.loaded;
        // A text trimmed to what was stored already leaves nothing changed to key an exception by.
        const QStringList saved = Differences(m_defaults, judgement.visit.before, after);
        const bool trimmedOnSave = saved.isEmpty() || FindException(SAVED_AS_SHOWN, Action::SAVE, saved);
        const bool zeroForEmpty = saved.isEmpty() || FindIn(EMPTY_AS_ZERO, SAVED_AS_SHOWN, Action::SAVE, saved);
        QStringList wrong;
        for (const auto& [label, shownAfter] : *now) {
            const auto atSave = judgement.atSave.find(label);
            const auto atLoad = loaded.find(label);
            const bool changed = !judgement.saidFailed && atSave != judgement.atSave.end() &&
                                 (atLoad == loaded.end() || atLoad->second != atSave->second) &&
                                 !IsStandIn(atSave->second);
            if (changed) {
                if (shownAfter != atSave->second && !IsLaterClock(shownAfter, atSave->second) &&
                    !(IsTrimmed(shownAfter, atSave->second) && trimmedOnSave) &&
                    !(atSave->second.isEmpty() && shownAfter == "0" && zeroForEmpty))
                    wrong << QString("%1 shows \"%2\", though the user saved \"%3\"")
                                 .arg(label, shownAfter, atSave->second);
            } else if (const auto old = before->find(label);
                       old != before->end() && old->second != shownAfter && !IsLaterClock(shownAfter, old->second)) {
                wrong << QString("%1 shows \"%2\" where it showed \"%3\" before the visit%4")
                             .arg(label, shownAfter, old->second,
                                  judgement.saidFailed
                                      ? ", though the phone said \"" + judgement.failure + '"'
                                      : QString(", and the user left it at \"%1\"")
                                            .arg(atSave != judgement.atSave.end() ? atSave->second : QString()));
            }
        }
        if (!judgement.saidFailed) {
            for (const InPlace& value : IN_PLACE) {
                if (judgement.visit.opening.argument == value.page && m_stored.count(value.key) &&
                    m_stored.at(value.key) == value.value)
                    return Fail(number, IN_PLACE_SAVED_AS_SHOWN,
                                QString("%1=%2 stayed, though the page saved what it showed: %3")
                                    .arg(value.key, value.value, Shown(judgement.atSave)));
            }
        }
        if (wrong.isEmpty())
            return std::nullopt;
        return Fail(number, SAVED_AS_SHOWN,
                    QString("after the save of step %1 on %2, a phone restarted from its files shows:\n%3\n"
                            "before the visit: %4\nloaded: %5\nat Save: %6\nnow: %7")
                        .arg(judgement.step)
                        .arg(judgement.page, wrong.join('\n'), Shown(*before), Shown(loaded), Shown(judgement.atSave),
                             Shown(*now)));
    }

    // Whether a temporary state outlives the pages that set it.
    std::optional<Failure> CheckTemporaryStates(size_t number)
    {
        for (const auto& message : sim::TakeThreadMessages(EXP_DRAW_THREAD)) {
            if (message.message == MSG_EXP_DRAW && message.wParam == EXP_DRAW_CONTRAST &&
                message.GetExtraSize() == static_cast<int>(sizeof(ExpContrastData))) {
                ExpContrastData contrast;
                std::memcpy(&contrast, message.GetExtraData(), sizeof(contrast));
                m_contrast[contrast.module] = contrast.contrast;
            }
        }
        // A phone that restarted by itself, as a factory reset restarts it, starts its modules afresh.
        if (sim::RebootCount() != m_reboots) {
            m_reboots = sim::RebootCount();
            m_contrast.clear();
        }
        const QString front = FrontClass();
        if (std::any_of(std::begin(TEMPORARY_STATE_PAGES), std::end(TEMPORARY_STATE_PAGES),
                        [&](const char* page) { return front == page; }))
            return std::nullopt;
        QStringList wrong;
        const int level = std::clamp(sim::Store().GetInt("Backlight.ActiveLevel"), 1, 10);
        if (!sim::BacklightEventsOpen() || sim::BacklightLevel() != level)
            wrong << QString("the backlight is at %1 with its events %2, where %3 is stored")
                         .arg(sim::BacklightLevel())
                         .arg(sim::BacklightEventsOpen() ? "open" : "closed")
                         .arg(level);
        const int contrast = sim::Store().GetInt("Contrast.Level") * CONTRAST_PER_LEVEL;
        for (const auto& [module, shown] : m_contrast) {
            if (shown != contrast)
                wrong << QString("expansion module %1 has the contrast %2, where %3 is stored")
                             .arg(module)
                             .arg(shown)
                             .arg(contrast);
        }
        const bool clicks = sim::Store().GetInt("Sound.KeypressSound") != 0;
        if (sim::KeyClicksSound() != clicks)
            wrong << QString("key clicks are %1, where %2 is stored")
                         .arg(sim::KeyClicksSound() ? "on" : "off", clicks ? "on" : "off");
        if (wrong.isEmpty())
            return std::nullopt;
        return Fail(number, TEMPORARY_STATES_END, wrong.join("; "));
    }

    // Runs the step and checks every promise that it could break.
    std::optional<Failure> Run(const Step& step, size_t number)
    {
        g_crashSteps.push_back(step);
        ++g_stepNumber;
        if (m_trace)
            std::cerr << "step " << number << ": " << step.Text().toStdString() << std::endl;
        const QStringList words = step.argument.split(' ');
        const sim::Screen screenBefore = sim::ReadScreen();
        const QString popupBefore = screenBefore.popup.value_or(QString());
        const bool idleBefore = InIdle(screenBefore);
        const bool flagBefore = GetNetworkChangeObjectInstance()->GetNetworkChangeFlag();
        const int rebootsBefore = sim::RebootCount();
        const QPointer<CDlgBaseSubPage> pageBefore = sim::TopPage();
        const bool pageWasShown = pageBefore;
        const QString pageClassBefore = ClassOf(pageBefore);
        const QPointer<CDlgBasePopupBox> boxBefore = MsgBox_GetTopPopupBox();
        const bool hadBox = boxBefore;
        const QString saveKey = SaveKey();
        m_shownNotes.Take();
        // The changes on their way whose box is the one in front: a Cancel now takes them back.
        std::set<const SentChange*> waitedFor;
        for (const auto& [change, waiting] : m_sent) {
            if (waiting.box && waiting.box == boxBefore)
                waitedFor.insert(change);
        }
        const POPUPBOX_TYPE boxTypeBefore = boxBefore ? boxBefore->GetType() : POPUPBOX_NOTE;
        // A list to pick from, such as the directory that a key's value is picked from, whatever its type. The
        // Bluetooth box lists what to do with a device, and what it does shows the device's state, not a choice.
        const bool boxOffersChoices =
            dynamic_cast<const CDlgListPopBox*>(boxBefore.data()) && boxTypeBefore != POPUPBOX_BLUETOOTH;
        bool confirmed = false;
        // The user ends a box with its Cancel softkey or a touch as well as with the Cancel key.
        bool cancelledByUser = false;
        if (boxBefore)
            QObject::connect(boxBefore, &CDlgBasePopupBox::PopupBoxSignal, &m_receiver,
                             [&confirmed, &cancelledByUser, boxTypeBefore](POPUPBOX_SIGNAL signal) {
                                 cancelledByUser = cancelledByUser || signal == POPUPBOX_SIGNAL_CANCEL;
                                 if (boxTypeBefore != POPUPBOX_NOTE && boxTypeBefore != POPUPBOX_WAIT)
                                     confirmed =
                                         confirmed || signal == POPUPBOX_SIGNAL_OK || signal == POPUPBOX_SIGNAL_OTHER;
                             });
        // Whether the work of an earlier step may still go on: a request, or code that waits in a box.
        const bool requestBefore = sim::IsRequestPending();
        const bool pendingBefore = requestBefore || hadBox;
        const bool tapsSoftkey = step.kind == Kind::TAP && TouchesOtherSoftkey(words);
        const bool savePress =
            step.kind == Kind::SAVE || step.kind == Kind::FAIL_SAVE || step.kind == Kind::KILL_SAVING ||
            ((step.kind == Kind::KEY || step.kind == Kind::HOLD) && words.value(0) == saveKey) ||
            (step.kind == Kind::TAP && TouchesSave(words)) ||
            ((step.kind == Kind::KEY || step.kind == Kind::HOLD) && words.value(0) == "OK" && SavesOnOk(FrontClass()));
        bool save = savePress && IsSave();
        bool untouchedSave = save && !m_touched;
        // The screen oracle judges every save of a page that the run opened itself and saw loaded. Each judgement
        // restarts the phone twice and opens the page twice, about what six steps cost; with a judged save every 75
        // steps or so that is under a tenth of the run, which buys a judged save of each visited page.
        // The call centre's forms send a command and store nothing that they show, and a form that hands what it
        // shows to whoever opened it stores nothing either, so they are not judged.
        const bool judged = (step.kind == Kind::SAVE || step.kind == Kind::FAIL_SAVE) && save && pageBefore &&
                            pageBefore == m_visit.page && m_visit.loaded && !m_judgement &&
                            !COMMAND_FORMS.count(pageClassBefore) && !HandsOn(pageClassBefore, screenBefore.title);
        m_stepPage = FrontClass();
        m_writes.clear();
        if (judged)
            m_judgement = Judgement{m_visit, RowsOf(screenBefore), m_stepPage, false, {}, number};
        // A later save, a power cut or a message makes what the files hold no longer the answer to the judged save,
        // and a box cancelled while it waits leaves the answer to the rules for late answers.
        if (m_judgement && !judged &&
            (save || step.kind == Kind::KILL || step.kind == Kind::KILL_SAVING || step.kind == Kind::POST ||
             (step.kind == Kind::KEY && step.argument == "Cancel" && hadBox))) {
            m_judgement.reset();
            ++m_unjudged;
        }

        // A page may save on a key of its own, such as OK: whatever asks the page base to save is a save.
        bool savedByPage = false;
        if (pageBefore && !save)
            QObject::connect(
                pageBefore, &CDlgBaseSubPage::ProcessPageAction, &m_receiver,
                [&savedByPage](const QString& action) { savedByPage = savedByPage || action == "SaveData"; });

        bool input = false; // a key or touch, which restarts the inactivity timer
        bool edit = false;  // what may change what the page's rows show
        bool timerFired = false;
        qint64 firedAt = 0;
        QString heldAnswer;
        switch (step.kind) {
        case Kind::KEY:
            input = true;
            edit = std::none_of(std::begin(NEUTRAL_KEYS), std::end(NEUTRAL_KEYS),
                                [&](const char* key) { return step.argument == key; }) &&
                   !save;
            Keys(step.argument);
            break;
        case Kind::HOLD:
            input = edit = true;
            heldAnswer = Hold(words.value(0), words.value(1).toInt());
            m_now += words.value(1).toInt();
            break;
        case Kind::TAP:
            input = edit = true;
            Tap(words.value(0).toInt(), words.value(1).toInt());
            break;
        case Kind::TEXT:
            edit = true;
            test::Do([text = step.argument] { sim::TypeText(text); });
            break;
        case Kind::WAIT:
            test::Wait(step.argument.toInt());
            m_now += step.argument.toInt();
            break;
        case Kind::PAUSE:
            m_now += step.argument.toInt();
            PassBoxTime(step.argument.toInt());
            if (m_deadline && *m_deadline <= m_now) {
                timerFired = true;
                firedAt = *m_deadline;
                test::Do([] { QMetaObject::invokeMethod(GetMainWndInstance(), "CheckStateTimer"); });
                // A timer that nobody restarted fires again a minute later.
                m_deadline = *m_deadline + INACTIVITY_MS;
            }
            break;
        case Kind::POST:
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
        case Kind::VISIT:
            if (step.kind == Kind::VISIT && words.value(2) == "slow")
                test::Set(sim::REPLY_DELAY, SLOW_REPLY_MS);
            OpenStep(step);
            break;
        case Kind::SAVE:
            input = true;
            Keys(saveKey);
            break;
        case Kind::FAIL_SAVE:
            input = true;
            sim::FailWriteAfter(std::max(step.argument.toInt(), 1));
            Keys(saveKey);
            sim::FailWriteAfter(0);
            break;
        case Kind::KILL:
            Restart();
            break;
        case Kind::KILL_SAVING:
            input = true;
            Keys(saveKey);
            CutPowerAfter(static_cast<size_t>(std::max(step.argument.toInt(), 1)));
            break;
        case Kind::DESTROY:
            // The page destroyed at once, as another shell may: without a box, under one of the shell's own, or, for
            // "box", under the one that is open, in which the page's own code may wait, since whatever a page has
            // open ends when the page goes.
            test::Do([] {
                if (CDlgBaseSubPage* shown = sim::TopPage()) {
                    if (auto* field = shown->findChild<QLineEdit*>(); field && field->isVisible())
                        field->setFocus();
                }
            });
            if (step.argument == "idle") {
                test::Do([] { UIManager_ReturnToIdle(true); });
                break;
            }
            if (step.argument != "box" && MsgBox_GetPopupBoxCount() > 0)
                break;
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
        if (boxBefore)
            QObject::disconnect(boxBefore, nullptr, &m_receiver, nullptr);
        if (pageBefore)
            QObject::disconnect(pageBefore, &CDlgBaseSubPage::ProcessPageAction, &m_receiver, nullptr);
        const bool userInput = step.kind == Kind::KEY || step.kind == Kind::HOLD || step.kind == Kind::TAP;
        cancelledByUser = cancelledByUser && userInput;
        if (cancelledByUser && m_judgement && !judged) {
            m_judgement.reset();
            ++m_unjudged;
        }
        if (savedByPage && userInput) {
            save = true;
            untouchedSave = !m_touched;
            if (m_judgement && !judged) {
                m_judgement.reset();
                ++m_unjudged;
            }
        }
        if (input)
            m_lastInput = m_now;
        TakeOverTimer();

        if (!heldAnswer.isEmpty())
            return Fail(
                number, HELD_KEY_CONFIRMS_NOTHING,
                QString("the held %1 answered \"%2\", which opened while it was held").arg(words.value(0), heldAnswer));

        const sim::Screen screen = sim::ReadScreen();
        const QString popup = screen.popup.value_or(QString());
        if (m_traceScreens)
            std::cerr << sim::ToJson(screen).constData() << std::endl;
        const sim::Settings before = std::exchange(m_stored, ReadSettingsFile(m_settingsFile));
        const QStringList changes = Differences(m_defaults, before, m_stored);
        const bool cancelledBox =
            requestBefore && !popupBefore.isEmpty() &&
            (cancelledByUser || (step.kind == Kind::KEY && step.argument == "Cancel" && popup != popupBefore));
        // What changes sent earlier may land now: not those whose box the user cancelled.
        std::map<const SentChange*, Waiting> sent = m_sent;
        for (auto entry = sent.begin(); entry != sent.end();)
            entry = cancelledBox && waitedFor.count(entry->first) ? sent.erase(entry) : std::next(entry);
        const QStringList judgedChanges = WithoutLanded(changes, sent);
        const Action action =
            step.kind == Kind::POST                                                ? Action::MESSAGE
            : untouchedSave                                                        ? Action::UNTOUCHED_SAVE
            : save                                                                 ? Action::SAVE
            : confirmed                                                            ? Action::CONFIRM
            : step.kind == Kind::KEY && step.argument.startsWith("Volume")         ? Action::VOLUME_KEY
            : step.kind == Kind::TAP && words.value(1).toInt() < RECT_DSSKEY.top() ? Action::TITLE_BAR_TAP
            : (step.kind == Kind::KEY || step.kind == Kind::HOLD) &&
                    QStringList{"F1", "F2", "F3", "F4"}.contains(words.value(0)) && words.value(0) != saveKey
                ? Action::SOFTKEY
            : step.kind == Kind::TAP && tapsSoftkey                        ? Action::SOFTKEY
            : step.kind == Kind::KEY && step.argument == "#" && idleBefore ? Action::IDLE_POUND
                                                                           : Action::OTHER;
        if (std::optional<Failure> failure =
                Judge(step, number, before, judgedChanges, action, pendingBefore && !cancelledBox, popupBefore, popup,
                      screenBefore, requestBefore))
            return failure;

        const bool flagAfter = GetNetworkChangeObjectInstance()->GetNetworkChangeFlag();
        if (flagAfter && !flagBefore && step.kind != Kind::POST &&
            std::none_of(changes.begin(), changes.end(),
                         [](const QString& change) { return change.startsWith("Network."); }))
            return Fail(number, NETWORK_FLAG_BY_CHANGE, "changed: " + changes.join("; "));

        if (!idleBefore && InIdle(screen)) {
            if (timerFired && firedAt - m_lastInput < INACTIVITY_MS)
                return Fail(number, NO_IDLE_WHILE_IN_USE,
                            QString("the inactivity timer ended the use %1 ms after the last input")
                                .arg(firedAt - m_lastInput));
            if (step.kind == Kind::WAIT)
                return Fail(number, NO_IDLE_WHILE_IN_USE, "the phone went back to idle while it waited");
        }

        // A restart starts the expansion modules afresh, as stored, and drops what was on its way to them, such as a
        // page's undoing of its preview as the restart closed it.
        if (sim::RebootCount() != rebootsBefore || step.kind == Kind::KILL || step.kind == Kind::KILL_SAVING)
            m_contrast.clear();
        if (std::optional<Failure> failure = CheckTemporaryStates(number))
            return failure;

        // A page's boxes end when it is covered, closed or destroyed.
        if (boxBefore && boxBefore->IsOpen() && pageWasShown && pageBefore != sim::TopPage() &&
            !IsShellNote(ParseLangText(boxBefore->GetText())))
            return Fail(number, BOXES_END_WITH_THEIR_PAGE,
                        QString("\"%1\" is still open after %2 went, over %3")
                            .arg(ParseLangText(boxBefore->GetText()), pageClassBefore, FrontClass()));

        // A save that went through stores a value shown in place of another as it was shown.
        if (save && pageBefore == m_visit.page && pageClassBefore == m_visitClass && pageBefore != sim::TopPage() &&
            !SaysItFailed(popup)) {
            for (const InPlace& value : IN_PLACE) {
                if (m_visit.opening.argument == value.page && m_stored.count(value.key) &&
                    m_stored.at(value.key) == value.value)
                    return Fail(number, IN_PLACE_SAVED_AS_SHOWN,
                                QString("%1=%2 stayed, though the page saved what it showed: %3")
                                    .arg(value.key, value.value, Shown(RowsOf(screenBefore))));
            }
        }

        // The page in front, and whether anything was typed or chosen on it since it opened. A page that another
        // covered keeps what was typed on it, so it is known by its own pointer until it goes.
        CDlgBaseSubPage* top = sim::TopPage();
        m_touchedPages.removeAll(nullptr);
        if (top != m_page)
            m_page = top;
        else if ((edit || (step.kind == Kind::KEY && (step.argument == "Up" || step.argument == "Down"))) && top &&
                 !m_touchedPages.contains(top))
            m_touchedPages.append(top);
        m_touched = top && m_touchedPages.contains(top);

        // What the user typed or chose stays on the page unless a note says otherwise. Input that reaches the page,
        // or a box that offers choices, is the user's; what a note, a wait box, the answer of a server or time does
        // to the rows is the page's.
        const bool userEdit = edit && !save &&
                              (!hadBox || boxOffersChoices ||
                               (boxTypeBefore != POPUPBOX_NOTE && boxTypeBefore != POPUPBOX_WAIT &&
                                boxTypeBefore != POPUPBOX_CONFIRM && boxTypeBefore != POPUPBOX_BLUETOOTH));
        // Only a note that says what happened, a failure or a refusal, tells the user why the rows change: a wait
        // box, such as a reload's, says nothing of what was typed.
        const bool noted = popup != popupBefore && SaysItFailed(popup);
        m_typed.erase(std::remove_if(m_typed.begin(), m_typed.end(), [](const auto& entry) { return !entry.first; }),
                      m_typed.end());
        if (top) {
            auto typed =
                std::find_if(m_typed.begin(), m_typed.end(), [&](const auto& entry) { return entry.first == top; });
            const ShownRows rows = RowsOf(screen);
            if (typed != m_typed.end() && !(userEdit && top == pageBefore)) {
                for (auto entry = typed->second.begin(); entry != typed->second.end();) {
                    const auto now = rows.find(entry->first);
                    if (now == rows.end() || now->second == entry->second) {
                        ++entry;
                    } else if (noted) {
                        entry = typed->second.erase(entry); // the note that shows now says so
                    } else {
                        return Fail(number, NOTHING_TYPED_VANISHES,
                                    QString("%1 shows \"%2\", where the user had \"%3\"%4")
                                        .arg(entry->first, now->second, entry->second,
                                             top == pageBefore ? QString() : QString(" before the page was covered")));
                    }
                }
            }
            if (userEdit && top == pageBefore && !screen.popup) {
                if (typed == m_typed.end())
                    typed = m_typed.insert(m_typed.end(), {top, {}});
                // A choice made in a box shows on the row once the box has closed.
                // A row without a field shows what the page says, such as a device's state.
                const ShownRows old = screenBefore.popup ? m_lastRows : RowsOf(screenBefore);
                const std::set<QString> fields = FieldRowsOf(screen);
                for (const auto& [label, value] : rows) {
                    if (const auto was = old.find(label);
                        was != old.end() && was->second != value && fields.count(label))
                        typed->second[label] = value;
                }
            }
        }
        if (top && !screen.popup)
            m_lastRows = RowsOf(screen);

        // The visit: what its page showed once loaded, before anything was touched.
        // A page that waits in a box as it opens shows once the box has closed, in the step that closes it: a page
        // that shows later, or after a restart or the shell's destroying, is another's.
        const bool endsOpening = !hadBox || step.kind == Kind::KILL || step.kind == Kind::KILL_SAVING ||
                                 step.kind == Kind::DESTROY || step.kind == Kind::HOME;
        if (step.kind == Kind::OPEN || step.kind == Kind::VISIT) {
            m_visit = {};
            m_opening.reset();
            if (top && top != pageBefore) {
                m_visit = {top, step, before, std::nullopt};
                m_visitClass = ClassOf(top);
            } else if (MsgBox_GetPopupBoxCount() > 0)
                m_opening = Visit{nullptr, step, before, std::nullopt};
        } else if (m_opening && endsOpening) {
            m_opening.reset();
        } else if (m_opening && top && top != pageBefore) {
            m_visit = *m_opening;
            m_visit.page = top;
            m_visitClass = ClassOf(top);
            m_opening.reset();
        } else if (m_opening && MsgBox_GetPopupBoxCount() == 0) {
            m_opening.reset();
        }
        if (m_visit.page && top == m_visit.page && !m_visit.loaded) {
            if (userEdit || std::any_of(m_typed.begin(), m_typed.end(),
                                        [&](const auto& entry) { return entry.first == top && !entry.second.empty(); }))
                m_visit.page = nullptr;
            else if (!screen.popup && !sim::IsRequestPending())
                m_visit.loaded = RowsOf(screen);
        } else if (m_visit.page && top == m_visit.page && !userEdit && !screen.popup && !sim::IsRequestPending()) {
            // A page that loads again, such as one whose first load was cancelled, shows what it loaded then in the
            // rows that the user has not changed: that is what the user left alone.
            const auto typed =
                std::find_if(m_typed.begin(), m_typed.end(), [&](const auto& entry) { return entry.first == top; });
            for (const auto& [label, value] : RowsOf(screen)) {
                if (typed == m_typed.end() || !typed->second.count(label))
                    (*m_visit.loaded)[label] = value;
            }
        }
        // A message that the run made up can tell a page that a record came which no server sent: what the page
        // shows and saves then is no read of the server, so the visit's save is not judged by the screen.
        if (step.kind == Kind::POST && RECORD_ANSWERS.count(words.value(0).toUInt())) {
            m_visit.page = nullptr;
            m_opening.reset();
        }

        // The judged save: whether the phone said that it failed, and its judgement once its answer is in.
        if (m_judgement) {
            // Once its page has gone, only a note that a save failed can be of this save: another page's load may fail.
            const bool ownNote = m_judgement->visit.page && sim::TopPage() == m_judgement->visit.page;
            QStringList notes = m_shownNotes.Take();
            notes << popup;
            for (const QString& note : notes) {
                if (!m_judgement->saidFailed && (ownNote ? SaysItFailed(note) : SaysASaveFailed(note))) {
                    m_judgement->saidFailed = true;
                    m_judgement->failure = note;
                }
            }
            if (!sim::IsRequestPending() && MsgBox_GetPopupBoxCount() == 0) {
                std::optional<Failure> failure = JudgeScreen(number);
                TakeOverTimer();
                if (failure)
                    return failure;
            }
        }

        // What a late answer may still store: nothing after an untouched save, nor after the user cancelled the box
        // that waited for it.
        for (auto entry = m_sent.begin(); entry != m_sent.end();) {
            const bool gone =
                !sim::IsRequestPending(entry->first->requests) || (cancelledBox && waitedFor.count(entry->first));
            entry = gone ? m_sent.erase(entry) : std::next(entry);
        }
        if (action == Action::SAVE || action == Action::CONFIRM) {
            for (const SentChange& change : SENT_CHANGES) {
                if (sim::IsRequestPending(change.requests))
                    m_sent.emplace(&change, Waiting{MsgBox_GetTopPopupBox()});
            }
        }
        if (save) {
            m_savePage = m_stepPage;
            m_landingAllowed = !untouchedSave;
            m_landingRefusal = "a late answer to a save of what was loaded and not touched";
        } else if (cancelledBox) {
            m_landingAllowed = false;
            m_landingRefusal = "a late answer after the user cancelled the box that waited for it";
        } else if (confirmed) {
            m_landingAllowed = true;
        }
        return std::nullopt;
    }

    std::optional<Failure> Judge(const Step& step, size_t number, const sim::Settings& before,
                                 const QStringList& changes, Action action, bool pendingBefore,
                                 const QString& popupBefore, const QString& popup, const sim::Screen& screenBefore,
                                 bool requestBefore) const
    {
        const unsigned message = step.kind == Kind::POST ? step.argument.section(' ', 0, 0).toUInt() : 0;
        if (!m_writes.empty()) {
            const size_t last = step.kind == Kind::KILL_SAVING ? m_writes.size() : m_writes.size() - 1;
            const sim::Settings& whole = step.kind == Kind::KILL_SAVING ? m_writes.back() : m_stored;
            for (size_t index = 0; index < last; ++index) {
                // A change sent earlier that lands in the same step is a write of its own.
                const QStringList toOld = WithoutLanded(Differences(m_defaults, before, m_writes[index]), m_sent);
                const QStringList toNew = WithoutLanded(Differences(m_defaults, m_writes[index], whole), m_sent);
                if (!toOld.isEmpty() && !toNew.isEmpty() &&
                    !FindException(SAVED_WHOLE, action, toOld, message, requestBefore) &&
                    !CopiedToAllLines(screenBefore, toOld))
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
        if (action == Action::UNTOUCHED_SAVE && !FindException(UNCHANGED_BY_UNTOUCHED_SAVE, action, changes))
            return Fail(number, UNCHANGED_BY_UNTOUCHED_SAVE, changed);
        const bool saving = action == Action::SAVE || action == Action::UNTOUCHED_SAVE;
        if (saving && popup != popupBefore && SaysItFailed(popup) && !CopiedToAllLines(screenBefore, changes))
            return Fail(number, UNCHANGED_BY_FAILED_SAVE, "the phone says \"" + popup + "\", yet " + changed);
        // A save that waits in a box may finish while a message is handled: what it stores is judged as any late
        // work is.
        if (action == Action::MESSAGE && !(pendingBefore && m_landingAllowed && !popupBefore.isEmpty())) {
            // The answer to an earlier request may come while the message is handled.
            if (!FindException(UNCHANGED_BY_MESSAGE, action, changes, message) &&
                !FindException(UNCHANGED_WITHOUT_SAVE, action, changes, 0, requestBefore))
                return Fail(number, UNCHANGED_BY_MESSAGE, QString("message %1: %2").arg(step.argument, changed));
            return std::nullopt;
        }
        // A command sent to the call centre lands whatever was saved or cancelled after it on another page.
        const bool landing = pendingBefore && m_landingAllowed;
        if (!saving && action != Action::CONFIRM && !landing &&
            !FindException(UNCHANGED_WITHOUT_SAVE, action, changes, 0, requestBefore)) {
            if (pendingBefore && !m_landingAllowed &&
                FindException(NOTHING_LANDS_AFTER_CANCEL, action, changes, 0, requestBefore))
                return std::nullopt;
            return Fail(number, UNCHANGED_WITHOUT_SAVE,
                        (pendingBefore ? m_landingRefusal : QString("a step that is no save (%1)").arg(step.Text())) +
                            ' ' + changed);
        }
        return std::nullopt;
    }

    // The changes but those that a change sent earlier may have landed.
    static QStringList WithoutLanded(const QStringList& changes, const std::map<const SentChange*, Waiting>& sent)
    {
        QStringList left;
        for (const QString& change : changes) {
            const QString key = change.section(':', 0, 0);
            if (std::none_of(sent.begin(), sent.end(),
                             [&](const auto& entry) { return Matches(entry.first->keys, {key}); }))
                left << change;
        }
        return left;
    }

    // A save of a forwarding or do-not-disturb page with its switch for all lines on writes line after line, and
    // keeps the lines already written when a later one fails.
    static bool CopiedToAllLines(const sim::Screen& screen, const QStringList& changes)
    {
        const bool allLines = std::any_of(screen.rows.begin(), screen.rows.end(), [](const sim::ScreenRow& row) {
            return row.label.contains("All Lines", Qt::CaseInsensitive) && row.value != "Off" &&
                   row.value != "Disabled";
        });
        return allLines && Matches(R"(Account\d+\.(Forward|Dnd)\..*)", KeysOf(changes));
    }

    const bool m_trace = qEnvironmentVariableIsSet("MONKEY_TRACE");
    const bool m_traceScreens = qEnvironmentVariableIntValue("MONKEY_TRACE") > 1; // and the screen after each
    QStringList m_skipped;
    int m_keptGoing = 0;
    std::mt19937 m_random;
    QObject m_receiver;
    ShownNotes m_shownNotes;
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
    // What the user typed or chose on each open page, by row, as the row showed it then.
    std::vector<std::pair<QPointer<CDlgBaseSubPage>, ShownRows>> m_typed;
    ShownRows m_lastRows; // the rows of the page in front after the last step without a box
    Visit m_visit;
    std::optional<Visit> m_opening; // a visit whose page waits in a box before it shows
    QString m_visitClass;           // the class of the visit's page as it opened
    std::optional<Judgement> m_judgement;
    std::map<int, int> m_contrast;        // the contrast last sent to each expansion module since the start
    int m_reboots = 0;                    // the phone's restarts by itself, as the last check counted them
    QPointer<CDlgBasePopupBox> m_boxSeen; // the last box that the random steps decided whether to cancel
    QString m_savePage;                   // the page in front when the last save was pressed
    bool m_landingAllowed = false;        // whether a late answer may still land what a save or a confirm sent
    QString m_landingRefusal;             // why not
    // The hosted-PBX changes that a save or a confirm sent, whose answer has not come, with the page that sent them.
    std::map<const SentChange*, Waiting> m_sent;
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
    std::cout << run << ": " << (failure ? failure->step : steps.size()) << " steps in " << seconds << " s, "
              << m_judged << " saves judged by the screen, " << m_unjudged << " left unjudged\n";
    if (qEnvironmentVariableIsSet("MONKEY_PROFILE")) {
        for (const auto& [kind, ms] : m_time)
            std::cout << kind.toStdString() << ": " << ms << " ms\n";
        std::cout << "the slowest steps:\n";
        for (auto step = m_slowest.rbegin(); step != m_slowest.rend(); ++step)
            std::cout << step->first << " ms: " << step->second.toStdString() << '\n';
    }
    if (failure)
        Report(*failure, ShrinkTo(steps, *failure), run);
}

// Steps after which the phone keeps its promises, and which a checker that misread the screen took for broken ones.
TEST_F(Monkey, KeptPromisesAreJudgedAsKept)
{
    const char* const runs[][10] = {
        // A refusal that no list of failure notes named: nothing was stored, and the phone said why.
        {"open OpenSubPage(network_vpn)", "key Left", "save", "destroy box"},
        // A number and a label picked from the directory in its list box are the user's choice.
        {"open OpenSubPage(line_key_item_8)", "key Right", "save", "key Cancel", "key *", "key OK", "key OK"},
        // The Bluetooth page's scan keeps the devices that it found.
        {"open OpenSubPage(bluetooth_menu)", "key F2"},
        // So does the scan that the adapter's switching on starts.
        {"open OpenSubPage(bluetooth_menu)", "post 2663 5 1", "wait 450"},
        // A label of blanks is stored as none, as a key's page trims its texts.
        {"open OpenSubPage(line_key_item_8)", "key Left", "key Down", "key #", "key #", "save"},
        // A level tapped in the list box of its row is the user's choice.
        {"open OpenSubPage(display_backlight)", "key F3", "key OK", "tap 572 203"},
        // OK on the simultaneous ring list saves, though its Save softkey is elsewhere.
        {"visit simultaneous_ring 0", "key Left", "key OK"},
        // An answer that the run made up leaves what the page then shows and saves unjudged.
        {"reply slow", "visit Mobility 0", "key Cancel", "key F3", "save", "reply fast", "post 2689 4 0", "key Cancel",
         "key #", "save"},
        // A password of a blank is stored as none, as the account page trims its texts; its mask is one mark.
        {"open OpenSubPage(account_16)", "tap 449 314", "key 0", "save"},
        // A device's state on its row is the page's note, not the user's choice, though a touch of the row set it.
        {"visit Mobility 3 slow", "open OpenSubPage(bluetooth_menu)", "tap 481 209", "open OpenMenu(message_list.xml)",
         "key Cancel", "key F2", "key Cancel"},
        // A power cut while a change is on its way to the server leaves no answer to judge the save by.
        {"reply slow", "visit Mobility 0", "wait 450", "key Down", "key 4", "save", "kill-saving 2"},
        // A change taken back with the Cancel softkey of its saving box is no save to judge.
        {"open OpenSubPage(hide_numbers)", "reply lost", "key F3", "save", "key F1"},
        // A call centre command lands late, whatever key the user holds as it comes.
        {"reply slow", "open OpenSubPage(unavailable_reason)", "key OK", "wait 30", "hold F1 800"},
        // The hotline page stores an empty delay as 0 s.
        {"open OpenSubPage(hotline)", "key Down", "hold F3 800", "save"},
    };
    for (const auto& run : runs) {
        std::vector<Step> steps;
        for (const char* line : run) {
            if (line)
                steps.push_back(*Step::Parse(line));
        }
        const std::optional<Failure> failure = Replay(steps);
        EXPECT_FALSE(failure) << run[0] << ": " << (failure ? failure->promise + "\n" + failure->detail : "");
    }
}
