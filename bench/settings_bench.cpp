// Saving and loading the found words of the settings file ([Game], one key per word) at sizes
// a hand-edited file can reach, against a floor measured in the same run: the same bytes
// written to a file and read back into lines. Each size is timed best of three; the time per
// entry staying level from size to size shows that both ways are linear in the list's size.
// The list of 100,000 entries should save and load well under a second.

#include "controls/MyIniFile.h"
#include "game/StoredSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Different words of the letters "tunogrw", each holding the centre letter t, so that every
// entry passes the word tests' letter rules and the whole list is loaded.
QStringList FoundWords(int count, std::mt19937 &random)
{
    const QString letters = QStringLiteral("tunogrw");
    QSet<QString> seen;
    QStringList words;
    while (words.size() < count) {
        const int length = 4 + int(random() % 9);
        QString word;
        for (int i = 0; i < length; ++i)
            word += letters.at(int(random() % 7));
        if (!word.contains(u't'))
            word[int(random() % length)] = u't';
        if (!seen.contains(word)) {
            seen.insert(word);
            words << word;
        }
    }
    return words;
}

double BestOfThree(const std::function<void()> &run)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        best = std::min(best, clock.nsecsElapsed() / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Options.ini"));
    const QString floorPath = folder.filePath(QStringLiteral("floor.ini"));
    std::mt19937 random(2024);

    std::printf("%-9s %-9s %9s %9s %9s %9s %9s %12s %12s\n", "entries", "order", "save s", "load s", "floor s",
                "ratio", "kept", "save us/ea", "load us/ea");
    for (const int count : {10000, 100000, 500000}) {
        const QStringList words = FoundWords(count, random);
        for (const bool shuffled : {false, true}) {
            StoredSettings out;
            out.FoundWords.Assign(words);
            const double save = BestOfThree([&] {
                QFile::remove(path);
                tMyINIFile file(path);
                out.Write(file);
                if (!file.UpdateFile())
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            });
            if (shuffled) {
                // A hand-edited file need not keep the list's order: its lines are shuffled.
                QFile file(path);
                file.open(QIODevice::ReadOnly);
                QList<QByteArray> lines = file.readAll().split('\n');
                file.close();
                const auto first = std::find(lines.begin(), lines.end(), QByteArray("[Game]")) + 1;
                std::shuffle(first, lines.end(), random);
                file.open(QIODevice::WriteOnly);
                file.write(lines.join('\n') + '\n');
            }
            int kept = 0;
            const double load = BestOfThree([&] {
                StoredSettings in;
                in.Read(tMyINIFile(path));
                kept = in.FoundWords.Count();
            });
            QFile source(path);
            source.open(QIODevice::ReadOnly);
            const QByteArray bytes = source.readAll();
            const double floor = BestOfThree([&] {
                QFile write(floorPath);
                write.open(QIODevice::WriteOnly);
                write.write(bytes);
                write.close();
                QFile read(floorPath);
                read.open(QIODevice::ReadOnly);
                QStringList lines;
                for (const QByteArray &line : read.readAll().split('\n'))
                    lines << QString::fromUtf8(line);
            });
            std::printf("%-9d %-9s %9.3f %9.3f %9.3f %9.1f %9d %12.2f %12.2f\n", count, shuffled ? "shuffled" : "in order",
                        save, load, floor, (save + load) / std::max(floor, 1e-6), kept, save * 1e6 / count,
                        load * 1e6 / count);
        }
    }
    return 0;
}
