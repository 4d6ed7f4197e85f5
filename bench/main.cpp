// Measures the phone's figures beside their floors, bare Qt programs with the same widgets and no logic, in one run,
// and prints each ratio beside its target. It is a measurement, not a test: it always ends with 0.
//
// settingui-bench [--benchmark_min_time=S] [--benchmark_repetitions=N]   (see scripts/bench)
#include "UICommon/UIKernel/LanguageHelper.h"
#include "bench/Floors.h"
#include "bench/Processes.h"
#include "platform/FileSystem.h"
#include "platform/SoftKeyBar.h"
#include "platform/SubPage.h"
#include "platform/WindowStack.h"
#include "settings/frame/BaseDialog.h"
#include "settings/frame/MainWnd.h"
#include "settings/frame/MsgBox.h"
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/Requests.h"
#include "simulator/services/SettingsStore.h"
#include "simulator/shell/Input.h"
#include "simulator/shell/MenuCatalog.h"
#include "simulator/shell/Opening.h"
#include "simulator/shell/Screen.h"
#include "simulator/shell/Shell.h"
#include "simulator/shell/WindowStack.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr int BOX_PATIENCE_MS = 3000; // a page that waits longer in a box on opening is closed by the bench
constexpr int FRAME_MS = 16;
constexpr double PAGE_MIN_SECONDS = 0.1; // a page's repetition, where the arguments set none: there are many pages
constexpr int OPEN_CLOSE_ROUNDS = 100;
constexpr int WARM_ROUNDS = 5;
constexpr int LANGUAGE_PAIRS = 2000;
constexpr int LANGUAGE_FACTOR = 10;
constexpr int KEY_PRESSES_PER_FIELD = 20;
constexpr QPoint FIELD_POSITION(480, 180);
constexpr int SOFTKEY_POINTS = 16; // as the phone's softkeys draw their titles
constexpr double MEGABYTE = 1024.0 * 1024.0;

std::map<std::string, double> g_seconds;                   // per iteration, by benchmark name
std::map<std::string, benchmark::UserCounters> g_counters; // by benchmark name

class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    // A figure is the median of the repetitions where there are several: it comes after them.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                // By the benchmark's own name, which the settings of its run do not lengthen.
                g_seconds[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e-6; // all run in microseconds
                g_counters[run.run_name.function_name] = run.counters;
            }
        }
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

// Counts the events that the application delivers.
class EventCounter : public QObject
{
public:
    EventCounter() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* /*receiver*/, QEvent* /*event*/) override
    {
        ++count;
        return false;
    }

    long count = 0;
};

// Paints what has changed, as the event loop would next: it runs what is posted, such as layouts and updates, until
// nothing is left. One run does not deliver what is posted during it, such as the update that a layout asks for.
void PaintChanges()
{
    static EventCounter delivered;
    long before = 0;
    do {
        before = delivered.count;
        QCoreApplication::sendPostedEvents();
    } while (delivered.count != before);
}

// Gives the phone's window the keyboard focus again after a floor's window has had it, since an edit without the
// focus draws neither its cursor nor its focus frame.
void ActivatePhone()
{
    if (QApplication::activeWindow() == Screen())
        return;
    Screen()->activateWindow();
    Settle();
}

void ToIdle()
{
    MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT(0));
    UIManager_ReturnToIdle(true);
    Settle();
}

// Opens the page and paints what it changed on the screen. A box that the page waits in on opening is closed after a
// while.
void OpenAndPaint(const std::string& className)
{
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, [] { MsgBox_RemoveAllPopupBox(POPUPBOX_RESULT(0)); });
    patience.start(BOX_PATIENCE_MS);
    sim::OpenTarget(className);
    PaintChanges();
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

// The regions of the screen that each paint repaints, in the order of the paints, while it is recording. A paint is
// what a window's update request draws; a box that is a window of its own counts where it stands on the screen.
class PaintRecorder : public QObject
{
public:
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }

    std::vector<QRegion> Paints() const
    {
        std::vector<QRegion> paints;
        std::copy_if(m_paints.begin(), m_paints.end(), std::back_inserter(paints),
                     [](const QRegion& region) { return !region.isEmpty(); });
        return paints;
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget)
            return false;
        if (event->type() == QEvent::UpdateRequest && widget->isWindow())
            m_paints.emplace_back();
        else if (event->type() == QEvent::Paint) {
            if (m_paints.empty())
                m_paints.emplace_back();
            const QPoint onScreen = widget->mapToGlobal(QPoint()) - Screen()->mapToGlobal(QPoint());
            m_paints.back() += static_cast<QPaintEvent*>(event)->region().translated(onScreen);
        }
        return false;
    }

private:
    std::vector<QRegion> m_paints;
};

// A page as the bench measures it: what its opening paints, and its widgets for its bare copy.
struct PageCopy
{
    std::string className;
    std::vector<bench::WidgetCopy> widgets;
    std::vector<QRegion> paints;
};

// The widgets that the screen shows, with those of a top window of its own, such as a page that is one, over them.
std::vector<bench::WidgetCopy> ShownWidgets()
{
    std::vector<bench::WidgetCopy> widgets = bench::CopyWidgets(*Screen());
    const QWidget* top = UIManager_GetTopWindow() ? UIManager_GetTopWindow()->window() : nullptr;
    if (top && top != Screen()) {
        const QPoint offset = top->mapToGlobal(QPoint()) - Screen()->mapToGlobal(QPoint());
        for (bench::WidgetCopy copy : bench::CopyWidgets(*top)) {
            copy.geometry.translate(offset);
            widgets.push_back(copy);
        }
    }
    return widgets;
}

// Opens every page that opens within the box patience, the second time with its caches warm, and copies it as it
// then stands. The others are named in the list of those left out.
std::vector<PageCopy> CopyPages(std::vector<std::string>& leftOut)
{
    std::vector<PageCopy> pages;
    for (const std::string& className : PageClasses()) {
        OpenAndPaint(className);
        ToIdle();
        QElapsedTimer timer;
        timer.start();
        PageCopy page{className, {}, {}};
        {
            const PaintRecorder recorder;
            OpenAndPaint(className);
            page.paints = recorder.Paints();
        }
        if (timer.elapsed() >= BOX_PATIENCE_MS) {
            leftOut.push_back(className);
            ToIdle();
            continue;
        }
        page.widgets = ShownWidgets();
        ToIdle();
        pages.push_back(page);
    }
    return pages;
}

// Opens the page, and shows its bare copy in a window of its own that is there already, as the phone's page is shown
// in its screen, in turn, so that both meet the same load of a shared machine. The copy is drawn in the phone's style
// and painted as often as the page was, over the same regions. The time is the page's, the counter "copy" that of its
// copy, and "ratio" the one over the other, for each repetition.
void PageAgainstCopy(benchmark::State& state, const PageCopy& page)
{
    const std::unique_ptr<QWidget> window = bench::BareWindow(bench::FloorStyle::PHONE);
    Settle();
    ActivatePhone();
    double pageSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        OpenAndPaint(page.className);
        const double opened = timer.nsecsElapsed() * 1e-9;
        ToIdle();

        timer.restart();
        std::unique_ptr<QWidget> copy = bench::ShowBareCopy(window.get(), page.widgets, bench::FloorStyle::PHONE);
        for (const QRegion& region : page.paints) {
            copy->update(region);
            PaintChanges();
        }
        if (page.paints.empty())
            PaintChanges();
        const double copied = timer.nsecsElapsed() * 1e-9;
        copy.reset();
        Settle();

        state.SetIterationTime(opened);
        pageSeconds += opened;
        copySeconds += copied;
    }
    state.counters["copy"] = benchmark::Counter(copySeconds, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = copySeconds > 0 ? pageSeconds / copySeconds : 0;
}

void Press(int key)
{
    sim::SendKey(key, true);
    sim::SendKey(key, false);
}

// Opens the call waiting page on its on code.
void OpenOnCode()
{
    ActivatePhone();
    sim::OpenTarget("CDlgCallWaiting");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Settle();
}

// The on code's edit, which the bare line edit copies.
bench::WidgetCopy OnCodeEdit()
{
    OpenOnCode();
    const auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit)
        qFatal("The call waiting page does not start on its on code");
    bench::WidgetCopy copy{bench::WidgetCopy::EDIT, {}, {QPoint(), edit->size()}, edit->font()};
    ToIdle();
    return copy;
}

// On the call waiting page, a digit in the on code, or a move between rows.
void PhoneKeyPress(benchmark::State& state, int key)
{
    OpenOnCode();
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

// The rows of the call waiting page as the phone shows them, with the softkeys of each, which the bare list copies.
bench::ListCopy CallWaitingList()
{
    ActivatePhone();
    sim::OpenTarget("CDlgCallWaiting");
    Settle();
    const CFrameList* list = sim::TopPage()->GetFrameList();
    const sim::Screen screen = sim::ReadScreen();
    bench::ListCopy copy;
    copy.geometry = QRect(list->mapTo(Screen(), QPoint()), list->size());
    for (size_t index = 0; index < list->GetItems().size(); ++index) {
        const CListItem* item = list->GetItems()[index];
        const sim::ScreenRow& shown = screen.rows.at(index);
        bench::ListCopy::Row row{QRect(item->mapTo(list, QPoint()), item->size()), {}, sim::ReadScreen().softkeys};
        for (const QWidget* widget : item->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!widget->isVisible())
                continue;
            // A switch, which is no Qt widget of its own, is copied as a button with its state for a title.
            const bench::WidgetCopy::Kind kind = qobject_cast<const QLabel*>(widget)      ? bench::WidgetCopy::LABEL
                                                 : qobject_cast<const QLineEdit*>(widget) ? bench::WidgetCopy::EDIT
                                                                                          : bench::WidgetCopy::BUTTON;
            const QString text = kind == bench::WidgetCopy::LABEL ? shown.label : shown.value;
            row.widgets.push_back({kind, text, widget->geometry(), widget->font()});
        }
        copy.rows.push_back(row);
        Press(Qt::Key_Down);
        Settle();
    }
    for (const qSoftButton* button : Screen()->findChildren<qSoftButton*>())
        copy.softkeys.push_back(QRect(button->mapTo(Screen(), QPoint()), button->size()));
    std::sort(copy.softkeys.begin(), copy.softkeys.end(),
              [](const QRect& one, const QRect& other) { return one.x() < other.x(); });
    copy.softkeyFont = Screen()->font();
    copy.softkeyFont.setPointSize(SOFTKEY_POINTS);
    ToIdle();
    return copy;
}

// A bare list of the call waiting page's rows, moved down through its window as the phone's is.
void BareListMove(benchmark::State& state, const bench::ListCopy& copy, bench::FloorStyle style)
{
    const std::unique_ptr<QWidget> window = bench::BareWindow(style);
    const bench::BareList list(window.get(), copy, style);
    window->activateWindow();
    Settle();
    if (!list.FocusWidget()->hasFocus())
        qFatal("The bare list has no focus");
    for (auto _ : state) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(window->windowHandle(), &event);
        }
        PaintChanges();
    }
}

// A line edit of the same size and font as the on code's, given the key as the phone is: through its window.
void BareLineEditKeyPress(benchmark::State& state, const bench::WidgetCopy& copy, bench::FloorStyle style)
{
    const std::unique_ptr<QWidget> window = bench::BareWindow(style);
    auto* edit = new QLineEdit(window.get());
    bench::SetFloorStyle(edit, style);
    edit->setFont(copy.font);
    edit->setGeometry(copy.geometry.translated(FIELD_POSITION));
    edit->show();
    window->activateWindow();
    edit->setFocus();
    Settle();
    if (!edit->hasFocus())
        qFatal("The bare line edit has no focus");
    int presses = 0;
    for (auto _ : state) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_2, Qt::NoModifier, "2");
            QApplication::sendEvent(window->windowHandle(), &event);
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

// The file is there only while it is loaded, so that the pages, such as the language page, which reads every
// language file's header, meet the phone's own files.
void LoadLanguage(benchmark::State& state, int pairs)
{
    const QString phonePath = QString("/config/language/lang-Bench%1.txt").arg(pairs);
    QFile file(MapPhonePath(phonePath));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(LanguageFile(pairs)) < 0)
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    file.close();
    const QByteArray path = phonePath.toUtf8();
    for (auto _ : state) {
        CLanguageHelper helper;
        benchmark::DoNotOptimize(helper.LoadLanguage(path.constData()));
    }
    file.remove();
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
    double target; // the largest ratio, or the largest difference where the unit is MB; 0 for a comparison only
    bool difference = false;
    double ratio = 0; // where it is not the measured over the floor, as for a median of ratios
};

void Print(const std::vector<Figure>& figures)
{
    std::printf("\n%-52s %12s %12s %9s %9s  %s\n", "work", "measured", "floor", "ratio", "target", "");
    for (const Figure& figure : figures) {
        const double ratio = figure.ratio > 0    ? figure.ratio
                             : figure.difference ? figure.measured - figure.floor
                                                 : figure.measured / figure.floor;
        const char* sign = figure.difference ? "+" : "x";
        std::printf("%-52s %10.3f %s %10.3f %s %8.2f%s", figure.work, figure.measured, figure.unit, figure.floor,
                    figure.unit, ratio, sign);
        if (figure.target > 0)
            std::printf(" %8.2f%s  %s\n", figure.target, sign, ratio <= figure.target ? "met" : "MISSED");
        else
            std::printf("         -\n");
    }
}

// Each benchmark is repeated, and the median taken, unless the arguments say otherwise: a busy machine slows some
// runs down.
std::vector<char*> WithDefaultRepetitions(int argc, char** argv)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments{argv[0], repetitions, aggregatesOnly};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}

// Registers the timed figures, over every page against its bare copy, the on code's edit, the call waiting page's rows
// and two language files of different sizes. A page's repetition takes the given time where the arguments set none.
void RegisterBenchmarks(const std::vector<PageCopy>& pages, double pageMinTime, const bench::WidgetCopy& onCode,
                        const bench::ListCopy& rows)
{
    const auto microseconds = [](benchmark::internal::Benchmark* benchmark) {
        benchmark->Unit(benchmark::kMicrosecond);
    };
    for (const PageCopy& page : pages) {
        benchmark::internal::Benchmark* benchmark =
            benchmark::RegisterBenchmark(("page/" + page.className).c_str(), PageAgainstCopy, page);
        microseconds(benchmark->UseManualTime());
        if (pageMinTime > 0)
            benchmark->MinTime(pageMinTime);
    }
    microseconds(benchmark::RegisterBenchmark("key/digit", PhoneKeyPress, int(Qt::Key_2)));
    microseconds(benchmark::RegisterBenchmark("key/move", PhoneKeyPress, int(Qt::Key_Down)));
    microseconds(
        benchmark::RegisterBenchmark("key/bare line edit", BareLineEditKeyPress, onCode, bench::FloorStyle::QT));
    microseconds(benchmark::RegisterBenchmark("key/bare line edit, phone's style", BareLineEditKeyPress, onCode,
                                              bench::FloorStyle::PHONE));
    microseconds(
        benchmark::RegisterBenchmark("key/bare list, phone's style", BareListMove, rows, bench::FloorStyle::PHONE));
    microseconds(benchmark::RegisterBenchmark("key/bare list", BareListMove, rows, bench::FloorStyle::QT));
    microseconds(benchmark::RegisterBenchmark("language/pairs", LoadLanguage, LANGUAGE_PAIRS));
    microseconds(
        benchmark::RegisterBenchmark("language/10 x the pairs", LoadLanguage, LANGUAGE_PAIRS * LANGUAGE_FACTOR));
}

// Whether the arguments set the time of a repetition.
bool MinTimeGiven(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc,
                       [](const char* argument) { return QByteArray(argument).startsWith("--benchmark_min_time"); });
}

struct PageFigure
{
    std::string className;
    double pageMs = 0;
    double copyMs = 0;
    double ratio = 0; // the median of the repetitions' ratios
};

std::vector<PageFigure> PageFigures(const std::vector<PageCopy>& pages)
{
    std::vector<PageFigure> figures;
    for (const PageCopy& page : pages) {
        const std::string name = "page/" + page.className;
        if (!g_counters.count(name))
            continue;
        benchmark::UserCounters& counters = g_counters[name];
        figures.push_back(
            {page.className, g_seconds[name] * 1e3, counters["copy"].value * 1e3, counters["ratio"].value});
    }
    return figures;
}

PageFigure Largest(const std::vector<PageFigure>& figures, double PageFigure::*field)
{
    if (figures.empty()) // a filter left every page out
        return {};
    return *std::max_element(figures.begin(), figures.end(), [field](const PageFigure& one, const PageFigure& other) {
        return one.*field < other.*field;
    });
}

// Every page's figures, the furthest from its copy first, with the number of paints that its opening takes.
void PrintPages(std::vector<PageFigure> figures, const std::vector<PageCopy>& pages,
                const std::vector<std::string>& leftOut)
{
    std::sort(figures.begin(), figures.end(),
              [](const PageFigure& one, const PageFigure& other) { return one.ratio > other.ratio; });
    std::printf("\n%-40s %10s %10s %8s %6s\n", "page", "page", "copy", "ratio", "paints");
    for (const PageFigure& figure : figures) {
        const auto page = std::find_if(pages.begin(), pages.end(),
                                       [&figure](const PageCopy& one) { return one.className == figure.className; });
        std::printf("%-40s %7.3f ms %7.3f ms %7.2fx %6zu\n", figure.className.c_str(), figure.pageMs, figure.copyMs,
                    figure.ratio, page->paints.size());
    }
    for (const std::string& className : leftOut)
        std::printf("%-40s left out: it waits longer than %d ms in a box as it opens\n", className.c_str(),
                    BOX_PATIENCE_MS);
}

} // namespace

int main(int argc, char** argv)
{
    const bool minTimeGiven = MinTimeGiven(argc, argv);
    std::vector<char*> arguments = WithDefaultRepetitions(argc, argv);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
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

    ActivatePhone();
    std::printf("Copying every page...\n");
    std::vector<std::string> leftOut;
    const std::vector<PageCopy> pages = CopyPages(leftOut);
    const bench::WidgetCopy onCode = OnCodeEdit();
    const bench::ListCopy rows = CallWaitingList();

    RegisterBenchmarks(pages, minTimeGiven ? 0 : PAGE_MIN_SECONDS, onCode, rows);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    ActivatePhone();
    std::printf("Opening and closing every page %d times...\n", OPEN_CLOSE_ROUNDS);
    const double growth = OpenCloseGrowthMegabytes();
    sim::StopShell();

    std::printf("Starting processes...\n");
    std::fflush(stdout);
    const bench::Process phone = bench::MeasurePhoneStart(argv[0], root.path());
    const bench::Process bare = bench::MeasureBareWindow(argv[0], root.path());
    const bench::Process everyPage = bench::MeasurePhoneOpeningEveryPage(argv[0], root.path(), PageClasses());

    const std::vector<PageFigure> pageFigures = PageFigures(pages);
    const PageFigure furthest = Largest(pageFigures, &PageFigure::ratio);
    const PageFigure slowest = Largest(pageFigures, &PageFigure::pageMs);
    PrintPages(pageFigures, pages, leftOut);
    const double digitMs = g_seconds["key/digit"] * 1e3;
    const double moveMs = g_seconds["key/move"] * 1e3;
    const double editMs = g_seconds["key/bare line edit"] * 1e3;
    const double phoneStyleEditMs = g_seconds["key/bare line edit, phone's style"] * 1e3;
    Print({
        {"open and paint each page, the worst against its copy", furthest.pageMs, furthest.copyMs, "ms", 3, false,
         furthest.ratio},
        {"open and paint the slowest page, against one frame", slowest.pageMs, FRAME_MS, "ms", 1},
        {"key press to painted character", digitMs, editMs, "ms", 2},
        {"  the same, against a line edit in the phone's style", digitMs, phoneStyleEditMs, "ms", 0},
        {"key press to moved selection", moveMs, g_seconds["key/bare list, phone's style"] * 1e3, "ms", 2},
        {"  the same, against a list in Qt's style", moveMs, g_seconds["key/bare list"] * 1e3, "ms", 0},
        {"start to painted idle screen", phone.seconds * 1e3, bare.seconds * 1e3, "ms", 3},
        {"peak memory after opening every page", everyPage.peakBytes / MEGABYTE, bare.peakBytes / MEGABYTE, "MB", 15,
         true},
        {"growth over opening every page 100 times", growth, 0, "MB", 1, true},
        {"load a language file of 10 x the pairs", g_seconds["language/10 x the pairs"] * 1e3,
         g_seconds["language/pairs"] * 1e3, "ms", 12},
    });
    std::fflush(stdout);
    std::printf("\nThe page furthest from its copy is %s, the slowest %s.\n", furthest.className.c_str(),
                slowest.className.c_str());
    return 0;
}
