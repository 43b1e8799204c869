#pragma once
// The stored results of Guessly games (table QuintleHistory) and the ranking of a solved game's
// time against every earlier solved game, of all players and languages.
//
// Times are stored as "hh:mm:ss", always two digits each, so that the text comparison of the
// rank query follows time order. A lost game stores "N/A" as turns and time; a solved game whose
// clock was hidden was not timed and stores its turns with the time "N/A", so it never ranks,
// neither as a zero time nor against the timed games.

#include <QDate>
#include <QString>

class Database;
class MessageTexts;

struct QuintleResult {
    QString Player;
    QString Game;  // the hidden word
    QString Score; // turns used, "1".."6", or "N/A" for a lost game
    QString Time;  // "hh:mm:ss", or "N/A"
    QString Date;  // "yyyy.mm.dd"
    QString Lang;  // the language's menu caption
};

class QuintleHistory {
public:
    static inline const QString NotApplicable = QStringLiteral("N/A");

    explicit QuintleHistory(Database &db) : db_(db) {}

    // The number of the next result: the highest stored one + 1, or 1 for a new or empty table.
    // Creates the table when it is missing.
    qlonglong NextId();
    // Stores a result under its number and commits; a result that is not stored throws
    // DatabaseError.
    void Store(qlonglong id, const QuintleResult &result);
    // How many stored timed results are strictly faster than this time.
    int FasterCount(const QString &time);

    // A stop-watch reading as the stored time text; readings past 99:59:59 stay there.
    static QString TimeText(qint64 milliseconds);
    static QString DateText(const QDate &date);

    // The message for a solved game: the fastest time yet (also one equal to the best), the
    // number of faster times once at least four results are stored and at most four are
    // faster, or a plain congratulation.
    static QString RankMessage(int rank, qlonglong id, const MessageTexts &messages);
    // The message for a lost game, naming the hidden word in capitals.
    static QString LostMessage(const QString &hiddenWord, const MessageTexts &messages);

private:
    Database &db_;
};
