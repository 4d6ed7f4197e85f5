// Runs the commands of --script. Each step waits until the phone is idle, also inside an open box.
#pragma once

#include <QFile>
#include <QSocketNotifier>

#include <deque>
#include <functional>
#include <memory>

namespace sim {

constexpr int EXIT_BAD_USAGE = 2;
constexpr char TRY_HELP[] = " Try --help.";

// Tells on standard error what is wrong, in the one form of all the simulator's complaints: "phone-sim: " and it.
void Complain(const QString& problem);

class Script : public QObject
{
public:
    // "-" is standard input. The script ends the application: with 0 at its end, with EXIT_BAD_USAGE at a bad command.
    bool Start(const QString& file);

private:
    void Continue();
    void RunNext();
    void ReadMore();
    // These give what is wrong with the command, or nothing.
    QString Parse(const QString& line);
    QString Open(const QString& arguments);
    QString Key(const QString& arguments);
    QString Tap(const QString& arguments);
    QString Text(const QString& arguments);
    QString Wait(const QString& arguments);
    QString Post(const QString& arguments);
    QString Dump(const QString& arguments);
    QString Destroy(const QString& arguments);
    QString Shot(const QString& arguments);
    void Fail(const QString& problem);

    QFile m_input;
    std::unique_ptr<QSocketNotifier> m_pReadable;
    QByteArray m_unread;
    bool m_bAtEnd = false;
    bool m_bFailed = false;
    int m_iLine = 0;
    int m_iPauseMs = 0;
    std::deque<std::function<void()>> m_steps;
};

} // namespace sim
