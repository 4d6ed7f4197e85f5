// phone-sim: the settings library in a desktop simulator of the phone's shell.
#include "simulator/services/PhoneRoot.h"
#include "simulator/services/SettingKeys.h"
#include "simulator/services/SettingsStore.h"
#include "simulator/shell/Script.h"
#include "simulator/shell/Shell.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

namespace {

// Printed as it stands by --help. The option names are registered separately in main, so a change
// to one needs the other.
constexpr char HELP[] = R"(Usage: phone-sim [options]

The window is the phone's screen, the mouse is the finger and the keyboard the keypad.

Options:
  --root DIR       the phone's file system (default: phone-sim in your data folder)
  --set KEY=VALUE  stores a configuration key before starting; may be repeated. The key has a default in
                   resources/defaults/ or is of its family (Account5.Label as Account1.Label), and takes a whole
                   number where the phone reads one
  --script FILE    runs the commands in FILE without a display; - is standard input
  --help           prints this text

Keys:                                  names in scripts
  0-9 * #          the dial pad          0-9 * #
  F1-F4            the softkeys          F1-F4
  arrow keys       move and change       Up Down Left Right
  Enter            OK                    OK Enter
  Esc              Cancel                Cancel Esc
  Home             to the idle screen    Home
  F8               message key           Message F8
  F9               call log key          History F9
  PgUp PgDn        volume                VolumeUp VolumeDown PgUp PgDn
  Backspace        delete in a field     Backspace
  Letters work in text fields too. Scripts take the names in any case.

Script commands:
  open TARGET            an action such as OpenSubPage(account_1), or a page's class name
  key NAME...            presses and releases keys, named as above
  hold NAME MS           holds a key down for MS milliseconds; it repeats as a held key does, after 500 ms
  tap X Y                touches the screen
  text STRING            replaces the focused field's text with the rest of the line; a text that the field
                         cannot hold whole (longer than its maximum, refused by the field's check as letters in
                         the date, or a field that takes no text) ends the script with exit code 2
  wait MS                lets time pass
  post ID WPARAM LPARAM  puts a message on the queue
  dump                   prints what the screen shows as one line of JSON; a row whose field is disabled
                         has "enabled":false
  shot FILE              saves the screen as PNG
  destroy                the shell destroys the page in front at once, as it may for a call or a reset
)";

// Hands back the exit code so that a caller can report a problem and leave in one return
// statement.
int Refuse(const QString& problem, int exitCode = sim::EXIT_BAD_USAGE)
{
    sim::Complain(problem);
    return exitCode;
}

int RefuseOption(const QString& problem)
{
    return Refuse(problem + sim::TRY_HELP);
}

// The settings of --set, each a key that the phone knows with a value that it can read.
std::optional<QString> CheckSettings(const sim::Settings& settings)
{
    const sim::SettingKeys& keys = sim::Store().Keys();
    for (const auto& [key, value] : settings) {
        // The first setting with a problem ends the check, so one message is shown however many
        // are wrong.
        if (const std::string problem = keys.Check(key, value); !problem.empty())
            return QString::fromStdString("--set " + key + '=' + value + ": " + problem);
    }
    return std::nullopt;
}

bool HasDisplay()
{
    // QT_QPA_PLATFORM counts as well, since it may name a Qt platform that needs no display
    // server, such as offscreen.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Needs the QApplication that main has constructed. The root is mounted before the store is first
// used, and the settings are stored before the shell starts, so its pages find them in place.
int Run(const QCommandLineParser& options, const sim::Settings& settings)
{
    const QString root = options.isSet("root") ? options.value("root")
                                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The root is empty when --root is given an empty value or the system names no data folder.
    if (root.isEmpty() || !sim::MountRoot(root))
        return RefuseOption("cannot prepare the phone's file system in \"" + root + "\".");
    // All settings are checked before any is stored, so one bad --set leaves the stored
    // configuration as it was.
    if (const std::optional<QString> problem = CheckSettings(settings))
        return RefuseOption(*problem + '.');
    // A failure to write is no mistake in the command line, hence the other exit code and no hint
    // at the help.
    if (!settings.empty() && !sim::Store().SetAll(settings))
        return Refuse("cannot store the settings in " + root + '.', EXIT_FAILURE);

    // Lives until Run returns, so it outlasts the event loop and StopShell. Starting it before the
    // shell lets an unreadable script end the program before the shell has been started.
    sim::Script script;
    if (options.isSet("script") && !script.Start(options.value("script")))
        return RefuseOption("cannot read the script \"" + options.value("script") + "\".");

    sim::StartShell();
    const int exitCode = QApplication::exec();
    sim::StopShell();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // The arguments are parsed before there is a QApplication, because the environment it starts
    // in depends on whether --script is given. The program's name stays first, where the parser
    // expects it.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromUtf8(argv[index]);

    QCommandLineParser options;
    // An option with a value name, such as DIR, takes a value. The descriptions stay empty because
    // HELP is printed instead of the parser's own text. -h is another name for --help.
    options.addOptions({{"root", {}, "DIR"}, {"set", {}, "KEY=VALUE"}, {"script", {}, "FILE"}, {{"h", "help"}, {}}});
    if (!options.parse(arguments)) {
        QString problem = options.errorText(); // a sentence of Qt's, such as "Unknown option 'x'."
        // The sentence is made to read like the program's own messages, which start in lower case:
        // "unknown option 'x'."
        problem[0] = problem[0].toLower();
        return RefuseOption(problem);
    }
    if (!options.positionalArguments().isEmpty())
        return RefuseOption("unexpected argument \"" + options.positionalArguments().first() + "\".");
    // Comes before the checks of --set and of the display, so help is printed without a display
    // too.
    if (options.isSet("help")) {
        std::fputs(HELP, stdout);
        return EXIT_SUCCESS;
    }

    sim::Settings settings;
    for (const QString& setting : options.values("set")) {
        const std::string key = setting.section('=', 0, 0).toStdString();
        // Without '=' section() would return the whole text as the key, so its presence is tested
        // separately.
        if (!setting.contains('=') || !sim::IsValidKey(key))
            return RefuseOption("--set expects KEY=VALUE, not \"" + setting + "\".");
        // Everything after the first '=' is the value: "A.B=c=d" stores "c=d" under "A.B", and
        // "A.B=" stores an empty value. If a key is repeated, the last value wins.
        settings[key] = setting.section('=', 1).toStdString();
    }
    // Tested here because Qt ends the process itself when it cannot reach a display, without this
    // message.
    if (!options.isSet("script") && !HasDisplay())
        return Refuse("there is no display; use --script to run without one.");

    // Has to precede the QApplication, which chooses its platform from the environment while it is
    // constructed.
    sim::PrepareEnvironment(!options.isSet("script"));
    // A count of 1 shows Qt the program's name alone, so it does not take the options for its own.
    // QApplication keeps a reference to the count, which therefore must be a variable that lives
    // as long as it does.
    int qtArgumentCount = 1;
    const QApplication application(qtArgumentCount, argv);
    return Run(options, settings);
}
