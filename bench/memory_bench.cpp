// What the program holds in memory, per language: the resident set (VmRSS) of the program's own
// windows, run in a process of their own as the player starts them, at four moments:
//  - warm: a start in the language with its tables imported earlier;
//  - import peak: the highest resident set (VmHWM) of a first start in the language, which
//    imports its dictionary;
//  - after import: that first start once the import has settled;
//  - after tour: a warm start that then clicks through every other language and back, each
//    click once the one before has settled;
//  - after games (when asked for): a long session, a warm start that then plays New Game over
//    and over, each click once the one before has settled.
// "Settled" is the window shown and the sets drawn ahead ready (the search ahead asleep); each
// figure is taken SettleSeconds after that, as a player would find the program a little later.
//
// The targets stand beside the figures: warm at most WarmLimit, after the import and after
// the tour at most 1.25 times the warm figure of the same language, and after the games at
// most 1.1 times that figure (a long session holds no more than a short one).
//
// memory_bench [--tours N] [--games N] [language codes]: every installed language, or those
// given; a tour goes round N times (1 when not given); the long session plays N games (none
// when not given). The windows use the platform the environment
// names (run it on the desktop or under Xvfb for the player's figures); without a display
// they run on the offscreen platform.

#include "app/Program.h"
#include "app/SpellForm.h"
#include "game/LanguageTable.h"
#include "game/StoredSettings.h"
#include "platform/ErrorReportingApplication.h"
#include "platform/HeapPages.h"
#include "wordstore/DictionaryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int SettleSeconds = 10;
// A start, an import or a language click that takes longer than this is reported as stuck.
constexpr int StepTimeoutSeconds = 300;
constexpr double AfterLimit = 1.25;
constexpr double GamesLimit = 1.1;

// The warm figure a language may reach, in MB: Danish and Swedish have the large dictionaries.
double WarmLimit(const LanguageInfo &language)
{
    return language.code == QLatin1String("da") || language.code == QLatin1String("sv") ? 75 : 60;
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in kB; 0 where there is none.
qint64 StatusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The child: the program's windows, as main.cpp makes them, driven through the steps of one
// measurement. Prints "name kB" lines for the parent.
class Child : public QObject {
public:
    Child(Program &program, QString mode, int repeats) : program_(program), mode_(std::move(mode)), repeats_(repeats)
    {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(100);
        clock_.start();
    }

private:
    // Ready: the window has run its first show and the search ahead sleeps with its sets.
    bool Settled() { return program_.SpellForm().SetsReadyAhead() >= TSpellForm::KeptSetsAhead; }

    void Print(const char *name, qint64 kb)
    {
        std::printf("%s %lld\n", name, static_cast<long long>(kb));
        std::fflush(stdout);
    }

    void Poll()
    {
        if (clock_.elapsed() > StepTimeoutSeconds * 1000) {
            Print("stuck", step_);
            QCoreApplication::exit(2);
            return;
        }
        if (waitUntil_) {
            if (clock_.elapsed() < *waitUntil_)
                return;
            waitUntil_.reset();
            Measure();
            return;
        }
        if (!Settled())
            return;
        if (step_ == 0 || step_ == Clicks()) {
            // A figure is due here: it is taken a while after the program settled.
            waitUntil_ = clock_.elapsed() + SettleSeconds * 1000;
            return;
        }
        Click();
    }

    // The clicks of the tour (back to the language it started in), or the games played.
    int Clicks() const
    {
        if (mode_ == QLatin1String("import"))
            return 0;
        return mode_ == QLatin1String("games") ? repeats_ : LanguageTable::Count * repeats_;
    }

    void Measure()
    {
        TSpellForm &form = program_.SpellForm();
        if (mode_ == QLatin1String("import")) {
            Print("settled", StatusKb("VmRSS"));
            Print("peak", StatusKb("VmHWM"));
            form.close();
        } else if (step_ == 0) {
            Print("warm", StatusKb("VmRSS"));
            home_ = form.State().LanguageNumber;
            Click();
        } else {
            Print(mode_ == QLatin1String("games") ? "games" : "tour", StatusKb("VmRSS"));
            form.close();
        }
    }

    // The next language of the tour, as its menu item does it, or the next game, as the
    // Lettrix New Game button does it.
    void Click()
    {
        ++step_;
        clock_.restart();
        TSpellForm &form = program_.SpellForm();
        if (mode_ == QLatin1String("games"))
            form.NewGameClick();
        else
            form.LanguageClick((home_ + step_) % LanguageTable::Count);
    }

    Program &program_;
    const QString mode_;
    const int repeats_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::optional<qint64> waitUntil_;
    int step_ = 0;
    int home_ = 0;
};

int RunChild(int argc, char **argv, const QString &mode, int repeats)
{
    // As the program's main() does.
    HeapPages::SetUp();
    ErrorReportingApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillmoor"));
    app.setQuitOnLastWindowClosed(true);
    Program program(app);
    Child child(program, mode, repeats);
    return program.Run();
}

// The settings file of the shared data folder, set to start in the language (on the Lettrix
// tab, where New Game draws letter sets).
bool StartIn(const QString &dataFolder, int number)
{
    const QString folder = dataFolder + QStringLiteral("/Quillmoor");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/Options.ini"));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
    }
    bool set = false;
    for (QString &line : lines)
        if (line.startsWith(QStringLiteral("Language="))) {
            line = QStringLiteral("Language=%1").arg(number);
            set = true;
        } else if (line.startsWith(QStringLiteral("Game="))) {
            line = QStringLiteral("Game=0");
        }
    if (!set)
        lines = QStringList{QLatin1Char('[') + StoredSettings::OptionsSection + QLatin1Char(']'),
                            QStringLiteral("Language=%1").arg(number)};
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    return true;
}

// Runs one child and returns its "name kB" lines; repeats is the tours or the games.
std::map<QString, qint64> RunMeasurement(const QString &dataFolder, const QString &mode, int repeats)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder);
    if (!environment.contains(QStringLiteral("QT_LOGGING_RULES")))
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillmoor.*.debug=false"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY")) &&
        !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), mode, QStringLiteral("--repeats"), QString::number(repeats)});
    const int steps = mode == QLatin1String("games") ? repeats : LanguageTable::Count * repeats;
    const qint64 limitMs = qint64(StepTimeoutSeconds + SettleSeconds) * 1000 * (2 + steps);
    if (!child.waitForFinished(int(std::min<qint64>(limitMs, std::numeric_limits<int>::max()))))
        child.kill();
    child.waitForFinished();
    std::map<QString, qint64> values;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            values[QString::fromLatin1(parts[0])] = parts[1].toLongLong();
    }
    return values;
}

double Mb(qint64 kb)
{
    return double(kb) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    int tours = 1;
    int games = 0;
    int repeats = 1;
    QString childMode;
    QStringList only;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--child") && i + 1 < argc)
            childMode = QString::fromLocal8Bit(argv[++i]);
        else if (argument == QLatin1String("--tours") && i + 1 < argc)
            tours = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (argument == QLatin1String("--games") && i + 1 < argc)
            games = std::max(0, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (argument == QLatin1String("--repeats") && i + 1 < argc)
            repeats = std::max(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            only << argument;
    }
    if (!childMode.isEmpty())
        return RunChild(argc, argv, childMode, repeats);

    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    const QString folder = data.path();
    std::vector<int> languages;
    for (int number = 0; number < LanguageTable::Count; ++number) {
        const LanguageInfo &language = LanguageTable::Language(number);
        if (!only.isEmpty() && !only.contains(language.code))
            continue;
        if (DictionaryFiles::Resolve(language.dictionaryFile).isEmpty()) {
            std::printf("%-8s not installed\n", qPrintable(language.menuName));
            continue;
        }
        languages.push_back(number);
    }

    // The imports first, one language after the other into the one data folder, so that the
    // warm starts and the tours find every language's tables.
    std::map<int, std::map<QString, qint64>> imported;
    for (int number : languages) {
        if (!StartIn(folder, number)) {
            std::printf("cannot write the settings file in %s\n", qPrintable(folder));
            return 1;
        }
        imported[number] = RunMeasurement(folder, QStringLiteral("import"), 1);
    }
    // A tour clicks every language, those left out of the run too.
    for (int number = 0; number < LanguageTable::Count; ++number)
        if (!imported.count(number) && !DictionaryFiles::Resolve(LanguageTable::Language(number).dictionaryFile).isEmpty()) {
            StartIn(folder, number);
            RunMeasurement(folder, QStringLiteral("import"), 1);
        }

    std::printf("%-8s %8s %8s %8s %8s %8s   %s (MB; %d tour%s of %d languages, %d games, %d s settling)\n",
                "language", "warm", "import", "after", "after", "after", "targets", tours, tours == 1 ? "" : "s",
                LanguageTable::Count, games, SettleSeconds);
    std::printf("%-8s %8s %8s %8s %8s %8s\n", "", "", "peak", "import", "tour", "games");
    int failures = 0;
    for (int number : languages) {
        if (!StartIn(folder, number))
            return 1;
        std::map<QString, qint64> toured = RunMeasurement(folder, QStringLiteral("tour"), tours);
        const std::map<QString, qint64> &first = imported[number];
        const LanguageInfo &language = LanguageTable::Language(number);
        const auto value = [](const std::map<QString, qint64> &values, const char *name) {
            const auto found = values.find(QString::fromLatin1(name));
            return found == values.end() ? qint64(0) : found->second;
        };
        const double warm = Mb(value(toured, "warm"));
        const double peak = Mb(value(first, "peak"));
        const double after = Mb(value(first, "settled"));
        const double tour = Mb(value(toured, "tour"));
        // The long session, a process of its own that starts warm too.
        const double played = games > 0 ? Mb(value(RunMeasurement(folder, QStringLiteral("games"), games), "games")) : 0;
        QStringList missed;
        if (warm <= 0 || after <= 0 || tour <= 0 || (games > 0 && played <= 0))
            missed << QStringLiteral("a run did not finish");
        if (warm > WarmLimit(language))
            missed << QStringLiteral("warm > %1").arg(WarmLimit(language));
        if (after > AfterLimit * warm)
            missed << QStringLiteral("after import > %1").arg(AfterLimit * warm, 0, 'f', 1);
        if (tour > AfterLimit * warm)
            missed << QStringLiteral("after tour > %1").arg(AfterLimit * warm, 0, 'f', 1);
        if (games > 0 && played > GamesLimit * warm)
            missed << QStringLiteral("after games > %1").arg(GamesLimit * warm, 0, 'f', 1);
        failures += missed.isEmpty() ? 0 : 1;
        const QString playedText = games > 0 ? QString::number(played, 'f', 1) : QStringLiteral("-");
        std::printf("%-8s %8.1f %8.1f %8.1f %8.1f %8s   %s\n", qPrintable(language.menuName), warm, peak, after, tour,
                    qPrintable(playedText), missed.isEmpty() ? "met" : qPrintable(missed.join(QStringLiteral(", "))));
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
