#include "bench/Processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int RUNS = 5;
constexpr double KILOBYTE = 1024.0;
constexpr int POLL_US = 500;
constexpr int ANSWER_MS = 20; // long enough for an answer that the server sends at once

double HighWaterMark(pid_t process)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * KILOBYTE;
    }
    return 0;
}

bench::Process RunOnce(const QStringList& arguments)
{
    std::vector<QByteArray> bytes;
    bytes.reserve(arguments.size());
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(bytes.size() + 1);
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Unlike fork(), spawning does not first copy the bench, whose size would count as the child's peak.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        qFatal("Cannot start %s", argv[0]);
    // The child's high-water mark is read while it runs: what the kernel reports at its end would also count the
    // bench, whose memory the child shared until it started the program.
    double peak = 0;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        peak = std::max(peak, HighWaterMark(child));
        usleep(POLL_US);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qWarning("%s ended with status %d", argv[0], status);
    return {timer.nsecsElapsed() * 1e-9, peak};
}

QString WriteScript(const QString& folder, const QString& name, const QString& commands)
{
    QFile file(folder + '/' + name);
    file.open(QIODevice::WriteOnly);
    file.write(commands.toUtf8());
    return file.fileName();
}

QString BesideBench(const QString& benchProgram, const QString& program)
{
    return QFileInfo(benchProgram).absolutePath() + '/' + program;
}

bench::Process MeasurePhone(const QString& benchProgram, const QString& folder, const QString& commands)
{
    const QString phone = BesideBench(benchProgram, "phone-sim");
    const QString script = WriteScript(folder, "bench-script.txt", commands);
    QStringList arguments{phone, "--root", folder + "/phone-root", "--script", script};
    // Answers without delay, so that a page's wait box ends within the moment each page is given.
    arguments.append(QStringList{"--set", "Sim.ReplyDelay=0"});
    RunOnce(arguments); // lays out the root's factory content, which only the first start does
    return bench::MeasureProcess(arguments);
}

} // namespace

bench::Process bench::MeasureProcess(const QStringList& arguments)
{
    std::vector<double> seconds;
    double peak = 0;
    for (int run = 0; run < RUNS; ++run) {
        const Process process = RunOnce(arguments);
        seconds.push_back(process.seconds);
        peak = std::max(peak, process.peakBytes);
    }
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], peak};
}

bench::Process bench::MeasureBareWindow(const QString& benchProgram, const QString& folder)
{
    return MeasureProcess({BesideBench(benchProgram, "settingui-bare-window"), folder + "/bare.png"});
}

bench::Process bench::MeasurePhoneStart(const QString& benchProgram, const QString& folder)
{
    return MeasurePhone(benchProgram, folder, "shot " + folder + "/idle.png\n");
}

bench::Process bench::MeasurePhoneOpeningEveryPage(const QString& benchProgram, const QString& folder,
                                                   const std::vector<std::string>& classes)
{
    QString commands;
    // A page that waits for its server in a box takes every key until the answer comes, so each page is given the
    // moment its answers need before Home leaves it: pages are measured one at a time, as a person opens them.
    for (const std::string& className : classes)
        commands += QString("open %1\nwait %2\nkey Home\n").arg(QString::fromStdString(className)).arg(ANSWER_MS);
    return MeasurePhone(benchProgram, folder, commands + "shot " + folder + "/last.png\n");
}
