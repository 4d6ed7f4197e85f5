// Measures the phone's figures beside their floors, bare Qt programs with the same widgets and no logic, in one run,
// and prints each ratio beside its target. It is a measurement, not a test: it always ends with 0.
//
// settingui-bench [--benchmark_min_time=S]   (see scripts/bench)
#include "UICommon/UIKernel/LanguageHelper.h"
#include "bench/Floors.h"
#include "bench/Processes.h"
#include "platform/FileSystem.h"
#include "platform/WindowStack.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/Requests.h"
#include "simulator/services/SettingsStore.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/MenuCatalog.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/Shell.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr char BARE_WINDOW_OPTION[] = "--bare-window";
constexpr int BOX_PATIENCE_MS = 3000; // a page that waits longer in a box on opening is closed by the bench
constexpr int FRAME_MS = 16;
constexpr int SURVEY_OPENS = 3;
constexpr int OPEN_CLOSE_ROUNDS = 100;
constexpr int WARM_ROUNDS = 5;
constexpr int LANGUAGE_PAIRS = 2000;
constexpr int LANGUAGE_FACTOR = 10;
constexpr int KEY_PRESSES_PER_FIELD = 20;
constexpr double MEGABYTE = 1024.0 * 1024.0;

std::map<std::string, double> g_seconds; // per iteration, by benchmark name

class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            g_seconds[run.benchmark_name()] = run.GetAdjustedRealTime() * 1e-6; // all run in microseconds
        ConsoleReporter::ReportRuns(runs);
    }
};

constexpr int SETTLE_MS = 1;

// Lets the event loop run until it waits, which is when the shell deletes the windows that have closed.
void Settle()
{
    QEventLoop loop;
    QTimer::singleShot(SETTLE_MS, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget* Screen()
{
    return GetMainWndInstance();
}

void ToIdle()
{
    MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT(0));
    UIManager_ReturnToIdle(true);
    Settle();
}

// Opens the page and paints the screen. A box that the page waits in on opening is closed after a while.
void OpenAndPaint(const std::string& className)
{
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [] { MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT(0)); });
    patience.start(BOX_PATIENCE_MS);
    sim::OpenTarget(className);
    Screen()->repaint();
}

std::vector<std::string> PageClasses()
{
    std::set<std::string> seen;
    std::vector<std::string> classes;
    for (const sim::PageInfo& page : sim::MenuCatalog::Instance().Pages()) {
        if (seen.insert(page.className).second)
            classes.push_back(page.className);
    }
    return classes;
}

// The page that takes longest to open and paint, by the median of a few openings.
std::string SlowestPage()
{
    std::string slowest;
    double slowestMs = -1;
    for (const std::string& className : PageClasses()) {
        std::vector<double> times;
        for (int open = 0; open < SURVEY_OPENS; ++open) {
            QElapsedTimer timer;
            timer.start();
            OpenAndPaint(className);
            times.push_back(timer.nsecsElapsed() * 1e-6);
            ToIdle();
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        if (median < BOX_PATIENCE_MS && median > slowestMs) {
            slowestMs = median;
            slowest = className;
        }
    }
    return slowest;
}

void PageOpenAndPaint(benchmark::State& state, const std::string& className)
{
    for (auto _ : state) {
        OpenAndPaint(className);
        state.PauseTiming();
        ToIdle();
        state.ResumeTiming();
    }
}

void BareCopyOfPage(benchmark::State& state, const std::vector<bench::WidgetCopy>& widgets)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> copy = bench::PaintBareCopy(widgets);
        state.PauseTiming();
        copy.reset();
        Settle();
        state.ResumeTiming();
    }
}

// Paints what has changed, as the event loop would next.
void PaintChanges()
{
    QCoreApplication::sendPostedEvents();
}

void Press(int key)
{
    sim::SendKey(key, true);
    sim::SendKey(key, false);
}

// On the call waiting page, a digit in the on code, or a move between rows.
void PhoneKeyPress(benchmark::State& state, int key)
{
    sim::OpenTarget("CDlgCallWaiting");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    int presses = 0;
    for (auto _ : state) {
        Press(key);
        PaintChanges();
        if (++presses % KEY_PRESSES_PER_FIELD == 0) {
            state.PauseTiming();
            sim::TypeText(QString());
            state.ResumeTiming();
        }
    }
    ToIdle();
}

void BareLineEditKeyPress(benchmark::State& state)
{
    QWidget window;
    window.resize(Screen()->size());
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(480, 180, 240, 36);
    window.show();
    edit->setFocus();
    int presses = 0;
    for (auto _ : state) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_2, Qt::NoModifier, "2");
            QApplication::sendEvent(edit, &event);
        }
        PaintChanges();
        if (++presses % KEY_PRESSES_PER_FIELD == 0) {
            state.PauseTiming();
            edit->clear();
            state.ResumeTiming();
        }
    }
}

QByteArray LanguageFile(int pairs)
{
    QByteArray text = "Name=Bench\n";
    for (int pair = 0; pair < pairs; ++pair)
        text += QString("\"Text number %1\"=\"Translated text number %1\"\n").arg(pair).toUtf8();
    return text;
}

void LoadLanguage(benchmark::State& state, const QString& phonePath)
{
    const QByteArray path = phonePath.toUtf8();
    for (auto _ : state) {
        CLanguageHelper helper;
        benchmark::DoNotOptimize(helper.LoadLanguage(path.constData()));
    }
}

double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Opens and closes every page, and gives the growth of resident memory between the warm rounds and the last.
double OpenCloseGrowthMegabytes()
{
    const std::vector<std::string> classes = PageClasses();
    double warm = 0;
    for (int round = 1; round <= OPEN_CLOSE_ROUNDS; ++round) {
        for (const std::string& className : classes) {
            OpenAndPaint(className);
            ToIdle();
        }
        if (round == WARM_ROUNDS)
            warm = ResidentMegabytes();
    }
    return ResidentMegabytes() - warm;
}

struct Figure
{
    const char* work;
    double measured;
    double floor;
    const char* unit;
    double target; // the largest ratio, or the largest difference where the unit is MB
    bool difference = false;
};

void Print(const std::vector<Figure>& figures)
{
    std::printf("\n%-52s %12s %12s %9s %9s  %s\n", "work", "measured", "floor", "ratio", "target", "");
    for (const Figure& figure : figures) {
        const double ratio = figure.difference ? figure.measured - figure.floor : figure.measured / figure.floor;
        const bool met = ratio <= figure.target;
        std::printf("%-52s %10.3f %s %10.3f %s %8.2f%s %8.2f%s  %s\n", figure.work, figure.measured, figure.unit,
                    figure.floor, figure.unit, ratio, figure.difference ? "+" : "x", figure.target,
                    figure.difference ? "+" : "x", met ? "met" : "MISSED");
    }
}

// Registers the timed figures, over the slowest page, its bare copy and two language files of different sizes.
void RegisterBenchmarks(const std::string& slowest, const std::vector<bench::WidgetCopy>& copies)
{
    const QString small = "/config/language/lang-Small.txt";
    const QString large = "/config/language/lang-Large.txt";
    for (const auto& [file, pairs] :
         {std::pair(small, LANGUAGE_PAIRS), std::pair(large, LANGUAGE_PAIRS * LANGUAGE_FACTOR)}) {
        QFile out(MapPhonePath(file));
        QDir().mkpath(QFileInfo(out).path());
        out.open(QIODevice::WriteOnly);
        out.write(LanguageFile(pairs));
    }

    const auto microseconds = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->Unit(benchmark::kMicrosecond);
    };
    microseconds(benchmark::RegisterBenchmark("page/slowest", PageOpenAndPaint, slowest));
    microseconds(benchmark::RegisterBenchmark("page/bare copy", BareCopyOfPage, copies));
    microseconds(benchmark::RegisterBenchmark("key/digit", PhoneKeyPress, int(Qt::Key_2)));
    microseconds(benchmark::RegisterBenchmark("key/move", PhoneKeyPress, int(Qt::Key_Down)));
    microseconds(benchmark::RegisterBenchmark("key/bare line edit", BareLineEditKeyPress));
    microseconds(benchmark::RegisterBenchmark("language/pairs", LoadLanguage, small));
    microseconds(benchmark::RegisterBenchmark("language/10 x the pairs", LoadLanguage, large));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == BARE_WINDOW_OPTION)
        return bench::RunBareWindow(argc, argv, QString::fromLocal8Bit(argv[2]));

    benchmark::Initialize(&argc, argv);
    const QTemporaryDir root;
    sim::PrepareEnvironment(false);
    qputenv("XDG_RUNTIME_DIR", root.path().toLocal8Bit());
    QApplication application(argc, argv);
    if (!sim::MountRoot(root.path()))
        qFatal("Cannot prepare a phone root in %s", qPrintable(root.path()));
    sim::StartShell();
    if (!sim::Store().Set(sim::REPLY_DELAY, "0"))
        qFatal("Cannot store the reply delay");
    Settle();

    std::printf("Finding the slowest page...\n");
    const std::string slowest = SlowestPage();
    OpenAndPaint(slowest);
    const std::vector<bench::WidgetCopy> copies = bench::CopyWidgets(*Screen());
    ToIdle();

    RegisterBenchmarks(slowest, copies);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("Opening and closing every page %d times...\n", OPEN_CLOSE_ROUNDS);
    const double growth = OpenCloseGrowthMegabytes();
    sim::StopShell();

    std::printf("Starting processes...\n");
    std::fflush(stdout);
    const bench::Process phone = bench::MeasurePhoneStart(argv[0], root.path());
    const bench::Process bare = bench::MeasureProcess({argv[0], BARE_WINDOW_OPTION, root.path() + "/bare.png"});
    const bench::Process everyPage = bench::MeasurePhoneOpeningEveryPage(argv[0], root.path(), PageClasses());

    const double pageMs = g_seconds["page/slowest"] * 1e3;
    Print({
        {"open and paint the slowest page", pageMs, g_seconds["page/bare copy"] * 1e3, "ms", 3},
        {"  the same, against one frame", pageMs, FRAME_MS, "ms", 1},
        {"key press to painted character", g_seconds["key/digit"] * 1e3, g_seconds["key/bare line edit"] * 1e3, "ms",
         2},
        {"key press to moved selection", g_seconds["key/move"] * 1e3, g_seconds["key/bare line edit"] * 1e3, "ms", 2},
        {"start to painted idle screen", phone.seconds * 1e3, bare.seconds * 1e3, "ms", 3},
        {"peak memory after opening every page", everyPage.peakBytes / MEGABYTE, bare.peakBytes / MEGABYTE, "MB", 15,
         true},
        {"growth over opening every page 100 times", growth, 0, "MB", 1, true},
        {"load a language file of 10 x the pairs", g_seconds["language/10 x the pairs"] * 1e3,
         g_seconds["language/pairs"] * 1e3, "ms", 12},
    });
    std::fflush(stdout);
    std::printf("\nThe slowest page is %s.\n", slowest.c_str());
    return 0;
}
