/*
 * Runs a script one step at a time on the application's event loop. RunNext() parses lines until a
 * command has queued closures in m_steps or set a pause, then runs one closure and has itself
 * called again through CallWhenIdle(). When no whole line is buffered, it turns on the notifier
 * and stops, and ReadMore() sets the cycle going again. A bad command, or a step that fails, ends
 * the application through Fail(); the end of the input ends it with 0.
 */
#include "simulator/shell/Script.h"

#include "settings/frame/ScreenLayout.h"
#include "simulator/services/MessageQueue.h"
#include "simulator/shell/Idle.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/Screen.h"
#include "simulator/shell/WindowStack.h"

#include <QCoreApplication>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <unistd.h>

namespace sim {
namespace {

constexpr int READ_SIZE = 4096;

QStringList Words(const QString& text)
{
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

// Exactly `count` numbers, decimal or with 0x, that fit 32 bits; else none.
std::vector<int> Numbers(const QString& text, int count)
{
    std::vector<int> numbers;
    const QStringList words = Words(text);
    for (const QString& word : words) {
        bool valid = false;
        const qlonglong number = word.toLongLong(&valid, word.startsWith("0x") ? 16 : 10);
        // The range joins the signed and the unsigned one, so 0xFFFFFFFF passes and becomes -1 in
        // the cast. Text without words also gives an empty list, as the loop does not run.
        if (!valid || number < INT_MIN || number > UINT_MAX || words.size() != count)
            return {};
        numbers.push_back(static_cast<int>(number));
    }
    return numbers;
}

} // namespace

bool Script::Start(const QString& file)
{
    m_input.setFileName(file);
    if (!(file == "-" ? m_input.open(STDIN_FILENO, QIODevice::ReadOnly) : m_input.open(QIODevice::ReadOnly)))
        return false;
    m_pReadable = std::make_unique<QSocketNotifier>(m_input.handle(), QSocketNotifier::Read);
    // The notifier would fire again and again while unread input waits, so it is on only when
    // RunNext() has run out of lines.
    m_pReadable->setEnabled(false);
    connect(m_pReadable.get(), &QSocketNotifier::activated, this, &Script::ReadMore);
    Continue();
    return true;
}

void Script::Continue()
{
    CallWhenIdle([this] { RunNext(); });
}

// The next step is arranged before this one runs, since this one may not return until a later one closes its box.
void Script::RunNext()
{
    // Blank lines and comments add neither a step nor a pause, so the loop goes straight on to the
    // next line.
    while (m_steps.empty() && m_iPauseMs == 0 && !m_bFailed) {
        const int end = m_unread.indexOf('\n');
        if (end < 0) {
            if (m_bAtEnd)
                QCoreApplication::exit(0);
            // Returning without Continue() leaves it to ReadMore() to go on. At the end the
            // notifier stays off, since the input would count as readable for ever.
            m_pReadable->setEnabled(!m_bAtEnd);
            return;
        }
        // Decoding waits for the whole line, so a character whose bytes were split between two
        // reads comes out right.
        const QString line = QString::fromUtf8(m_unread.left(end)).remove('\r');
        m_unread.remove(0, end + 1);
        ++m_iLine;
        if (const QString problem = Parse(line); !problem.isEmpty())
            Fail(problem + '.' + TRY_HELP);
    }
    if (m_bFailed)
        return;
    if (m_iPauseMs > 0) {
        // The pause is set to 0 as it is taken, or the next RunNext() would wait once more.
        QTimer::singleShot(std::exchange(m_iPauseMs, 0), Qt::PreciseTimer, this, &Script::Continue);
        return;
    }
    // The step leaves the queue before it runs, since RunNext() may be entered again inside it and
    // would otherwise find the same step.
    const std::function<void()> step = std::move(m_steps.front());
    m_steps.pop_front();
    Continue();
    step();
}

// The phone lives on while the script waits for its next line.
void Script::ReadMore()
{
    m_pReadable->setEnabled(false);
    char buffer[READ_SIZE];
    const ssize_t count = read(m_input.handle(), buffer, sizeof buffer);
    // A read error counts as the end of the input.
    m_bAtEnd = count <= 0;
    // The added line feed completes a last line that has none. After a complete last line it makes
    // a blank one, which Parse() ignores.
    m_unread.append(m_bAtEnd ? QByteArray("\n") : QByteArray(buffer, static_cast<int>(count)));
    Continue();
}

void Complain(const QString& problem)
{
    std::fprintf(stderr, "phone-sim: %s\n", qUtf8Printable(problem));
}

void Script::Fail(const QString& problem)
{
    Complain("line " + QString::number(m_iLine) + ": " + problem);
    // exit() takes effect only when control is back in the event loop, so the flag keeps a
    // continuation that is already arranged from running more steps.
    m_bFailed = true;
    QCoreApplication::exit(EXIT_BAD_USAGE);
}

QString Script::Parse(const QString& line)
{
    static const std::map<QString, QString (Script::*)(const QString&)> commands = {
        {"open", &Script::Open}, {"key", &Script::Key},         {"tap", &Script::Tap},   {"text", &Script::Text},
        {"wait", &Script::Wait}, {"post", &Script::Post},       {"dump", &Script::Dump}, {"shot", &Script::Shot},
        {"hold", &Script::Hold}, {"destroy", &Script::Destroy},
    };
    const QString name = Words(line).value(0);
    if (name.isEmpty() || name.startsWith('#'))
        return {};
    const auto command = commands.find(name);
    if (command == commands.end())
        return "unknown command \"" + name + '"';
    // One separator after the name is dropped and the rest is kept as it is, so "text" followed by
    // two blanks and "a" types a blank and "a". Without arguments mid() starts beyond the end and
    // gives an empty string.
    return (this->*command->second)(line.mid(line.indexOf(name) + name.size() + 1));
}

QString Script::Open(const QString& arguments)
{
    const std::string target = arguments.trimmed().toStdString();
    if (const std::string problem = TargetProblem(target); !problem.empty())
        return "open: " + QString::fromStdString(problem);
    m_steps.emplace_back([target] { OpenTarget(target); });
    return {};
}

QString Script::Key(const QString& arguments)
{
    for (const QString& name : Words(arguments)) {
        const std::optional<int> key = KeyByName(name);
        if (!key)
            return "key: no key named \"" + name + "\"; the keys are " + KeyNames();
        // Press and release are steps of their own, so the phone comes to rest between them; two
        // names make four steps.
        for (const bool pressed : {true, false})
            m_steps.emplace_back([key, pressed] { SendKey(*key, pressed); });
    }
    // Lines are parsed only while the queue is empty, so an empty queue here means that no name
    // was given.
    return m_steps.empty() ? "key: expected at least one key name" : QString();
}

// The press, the repeats and the release are timed from the press on, since the press may not return until a box
// that it opens has closed.
QString Script::Hold(const QString& arguments)
{
    const QStringList words = Words(arguments);
    const std::optional<int> key = words.size() == 2 ? KeyByName(words[0]) : std::nullopt;
    const std::vector<int> ms = Numbers(words.value(1), 1);
    if (!key || ms.empty() || ms[0] < 0)
        return "hold: expected a key name and a time in milliseconds; the keys are " + KeyNames();
    m_steps.emplace_back([this, key = *key, ms = ms[0]] {
        // The continuation that RunNext() has already arranged finds this pause and holds back the
        // next line while the key is down.
        m_iPauseMs = ms;
        auto* repeat = new QTimer(this);
        repeat->setTimerType(Qt::PreciseTimer);
        connect(repeat, &QTimer::timeout, this, [repeat, key] {
            // The first repeat comes after AUTO_REPEAT_DELAY_MS and later ones at the interval,
            // which is asked for anew each time. A hold shorter than the delay sends no repeat.
            repeat->setInterval(AutoRepeatIntervalMs());
            SendKey(key, true, true);
        });
        repeat->start(AUTO_REPEAT_DELAY_MS);
        QTimer::singleShot(ms, Qt::PreciseTimer, this, [repeat, key] {
            repeat->stop();
            repeat->deleteLater();
            SendKey(key, false);
        });
        SendKey(key, true);
    });
    return {};
}

QString Script::Destroy(const QString& arguments)
{
    if (!Words(arguments).isEmpty())
        return "destroy: expected no argument";
    m_steps.emplace_back(DestroyShownPage);
    return {};
}

QString Script::Tap(const QString& arguments)
{
    const std::vector<int> xy = Numbers(arguments, 2);
    // The list must be known to be filled before its numbers are read.
    if (xy.empty() || !RECT_MAIN_WND.contains(xy[0], xy[1]))
        return "tap: expected X and Y on the 800 x 480 screen";
    for (const bool pressed : {true, false})
        m_steps.emplace_back([position = QPoint(xy[0], xy[1]), pressed] { SendTouch(position, pressed); });
    return {};
}

QString Script::Text(const QString& arguments)
{
    m_steps.emplace_back([this, arguments] {
        // Whether the text can be typed shows only when the step runs, so the failure is reported
        // from there and not as Text()'s result.
        if (const QString problem = TypeText(arguments); !problem.isEmpty())
            Fail("text: " + problem + '.');
    });
    return {};
}

QString Script::Wait(const QString& arguments)
{
    const std::vector<int> ms = Numbers(arguments, 1);
    if (ms.empty() || ms[0] < 0)
        return "wait: expected a time in milliseconds";
    // No step is queued: the pause alone ends the loop in RunNext(). With 0 the next line follows
    // at once.
    m_iPauseMs = ms[0];
    return {};
}

QString Script::Post(const QString& arguments)
{
    const std::vector<int> message = Numbers(arguments, 3);
    if (message.empty())
        return "post: expected the numbers ID, WPARAM and LPARAM";
    m_steps.emplace_back([message] { PostMessage(message[0], message[1], message[2]); });
    return {};
}

QString Script::Dump(const QString& arguments)
{
    if (!Words(arguments).isEmpty())
        return "dump: expected no argument";
    m_steps.emplace_back([] {
        // puts() adds the line feed that ToJson() leaves out.
        std::puts(ToJson(ReadScreen()).constData());
        // Output to a pipe is buffered in blocks, and a program reading it would otherwise wait
        // for the dump.
        std::fflush(stdout);
    });
    return {};
}

QString Script::Shot(const QString& arguments)
{
    const QString file = arguments.trimmed();
    if (file.isEmpty())
        return "shot: expected a file name";
    m_steps.emplace_back([this, file] {
        if (!SaveScreenshot(file))
            Fail("shot: cannot write " + file + '.');
    });
    return {};
}

} // namespace sim
