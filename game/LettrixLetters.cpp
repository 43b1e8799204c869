#include "game/LettrixLetters.h"

#include "game/LettrixWordTest.h"

#include "platform/CodePoints.h"
#include "platform/Database.h"
#include "platform/RandomSource.h"
#include "platform/WordList.h"
#include "wordstore/SpellGate.h"
#include "wordstore/WordTables.h"

#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace {

std::vector<char32_t> CodePointsOf(const QString &text)
{
    const QList<uint> points = text.toUcs4();
    return std::vector<char32_t>(points.begin(), points.end());
}

// Every character of the word is one of the letters, exactly as written.
bool SpelledFrom(const QString &word, const std::vector<char32_t> &letters)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t c = word.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < word.size()) {
            c = QChar::surrogateToUcs4(word.at(i).unicode(), word.at(i + 1).unicode());
            ++i;
        }
        if (std::find(letters.begin(), letters.end(), c) == letters.end())
            return false;
    }
    return true;
}

// The word with the case of its first letter turned, as German's second test pass tries it.
QString OtherFirstCase(const QString &word)
{
    return LettrixWordTest::Candidate(word, true, 1);
}

// The letters that the inflected forms may add to a word.
struct SuffixLetters {
    bool ing = false, s = false, e = false, n = false, d = false, r = false;
};

} // namespace

LetterVerdicts::LetterVerdicts(int capacity) : capacity_(std::max(0, capacity)) {}

std::optional<LetterVerdicts::Verdict> LetterVerdicts::Find(const QString &word) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = verdicts_.constFind(word);
    if (found == verdicts_.constEnd())
        return std::nullopt;
    return *found;
}

void LetterVerdicts::Store(const QString &word, Verdict verdict)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    verdicts_.insert(word, verdict);
}

int LetterVerdicts::Size() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return int(verdicts_.size());
}

void LetterVerdicts::Trim()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // All at once rather than the oldest first: nothing says which verdicts the next sets
    // will ask for, and a fresh table gives its memory back whole.
    if (verdicts_.size() > capacity_)
        QHash<QString, Verdict>().swap(verdicts_);
}

LettrixLetters::LettrixLetters(LetterSetContext context) : c_(std::move(context))
{
    if (!c_.verdicts) {
        own_ = std::make_unique<LetterVerdicts>();
        c_.verdicts = own_.get();
    }
}

template <typename Step>
auto LettrixLetters::InStep(Step &&step)
{
    if (c_.cancel && c_.cancel->load())
        throw SearchCancelled{};
    if (c_.gate)
        return c_.gate->Worker(std::forward<Step>(step));
    return step();
}

QString LettrixLetters::CentreFirst(const QString &letters, int position)
{
    const QStringList each = CodePoints::Split(letters);
    if (position < 1 || position > each.size())
        return letters;
    const QString centre = each.at(position - 1);
    QString result = centre;
    for (int i = 0; i < std::min<int>(7, each.size()); ++i)
        if (each.at(i) != centre)
            result += each.at(i);
    return result;
}

bool LettrixLetters::IsSevenDifferentLetters(const QString &letters)
{
    const QStringList each = CodePoints::Split(letters);
    if (each.size() != 7)
        return false;
    QSet<QString> distinct;
    for (const QString &letter : each) {
        if (!letter.at(0).isLetter())
            return false;
        distinct.insert(letter);
    }
    return distinct.size() == 7;
}

bool LettrixLetters::IsLetterSetOf(const QString &letters, const QString &alphabet)
{
    if (!IsSevenDifferentLetters(letters))
        return false;
    const QStringList each = CodePoints::Split(letters);
    const QStringList known = CodePoints::Split(alphabet);
    return std::all_of(each.cbegin(), each.cend(), [&known](const QString &letter) {
        return known.contains(letter) || known.contains(letter.toLower());
    });
}

QString LettrixLetters::DistinctLetters(const QString &word)
{
    QString result;
    QStringList seen;
    for (const QString &letter : CodePoints::Split(word)) {
        if (!seen.contains(letter)) {
            seen << letter;
            result += letter;
        }
    }
    return result;
}

bool LettrixLetters::IsGood(const QString &word)
{
    // A banned word is out whatever the speller says.
    if (c_.bannedWords.Contains(word))
        return false;
    std::optional<LetterVerdicts::Verdict> verdict = c_.verdicts->Find(word);
    // Where the speller is asked alone, a doubtful verdict left by a worker is settled now.
    if (!verdict || (verdict->doubtful && c_.askedAlone)) {
        if (c_.ask)
            verdict = InStep([&] { return c_.ask(word); });
        else
            verdict = LetterVerdicts::Verdict{IsSpelled(c_.speller, word), false};
        c_.verdicts->Store(word, *verdict);
    }
    if (verdict->doubtful)
        doubtful_.insert(word);
    return verdict->taken;
}

void LettrixLetters::AddAnswer(const QString &word)
{
    if (UTF8Len(word) < 5)
        return;
    if (HasSevenLetters(word)) {
        c_.heptagramWords.Add(word);
        c_.answerWords.Add(HeptagramCapitals(word));
        return;
    }
    c_.answerWords.Add(word);
}

int LettrixLetters::NewListHeptagrams(const QString &letters)
{
    ++builds_;
    const std::vector<char32_t> set = CodePointsOf(letters);
    auto has = [&](char32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); };
    SuffixLetters flags;
    flags.ing = c_.wordsTable == QStringLiteral("en_Words") && has(U'i') && has(U'n') && has(U'g');
    flags.s = has(U's');
    flags.e = has(U'e');
    flags.n = has(U'n');
    flags.d = has(U'd');
    flags.r = has(U'r');

    c_.answerWords.Clear();
    c_.answerWords.SetSorted(false);

    const bool german = c_.isGerman;
    const QString centre = CodePoints::At(letters, 0);
    // German words are tested as typed and then with the first letter in its other case, so
    // a word whose first letter is among the letters only in that case can be entered too.
    QString firstLetters = letters;
    if (german)
        for (const QString &letter : CodePoints::Split(letters)) {
            const QString other = OtherFirstCase(letter);
            if (CodePoints::Length(other) == 1 && other != letter && !firstLetters.contains(other))
                firstLetters += other;
        }
    const QString centreOther = german ? OtherFirstCase(centre) : QString();

    // Narrow the candidates in the database (playable kind, the centre letter and at least one
    // other letter); the exact letter test follows row by row.
    QVariantList values;
    values << QStringLiteral("2") << QStringLiteral("%") + centre + QStringLiteral("%");
    QString sql = QStringLiteral("Select Wd from ") + c_.wordsTable + QStringLiteral(" where (Pan<?) and ((Wd Like ?)");
    // The database's LIKE ignores the case of ASCII letters only: a word that holds the centre
    // letter only as its first letter in the other case is asked for in that case.
    if (!centreOther.isEmpty() && centreOther != centre) {
        sql += QStringLiteral(" or (Wd Like ?)");
        values << centreOther + QStringLiteral("%");
    }
    sql += QStringLiteral(") and ((Wd Like ?) or (Wd Like ?) or (Wd Like ?) or (Wd Like ?) or (Wd Like ?) or "
                          "(Wd Like ?))");
    for (int i = 1; i < 7; ++i)
        values << QStringLiteral("%") + CodePoints::At(letters, i) + QStringLiteral("%");
    // The letter test below, said once more in the database, so that only the few words made
    // of the seven letters come back instead of every word that holds the centre letter. Letters
    // only: a character GLOB reads as a class would change the pattern's meaning.
    const bool plainLetters = !letters.isEmpty() && std::all_of(letters.begin(), letters.end(), [](QChar c) {
        return c.isLetter() || c.isSurrogate();
    });
    if (plainLetters) {
        // Every letter after the first is one of the set; the first may be in its other case.
        sql += QStringLiteral(" and (Wd not glob ?) and (Wd glob ?)");
        values << QStringLiteral("?*[^") + letters + QStringLiteral("]*")
               << QStringLiteral("[") + firstLetters + QStringLiteral("]*");
    }

    // Whether a spelling has the centre letter and only the seven letters, as the word test
    // wants them.
    const auto fits = [&](const QString &word) { return word.contains(centre) && SpelledFrom(word, set); };
    struct Candidate {
        QString word;
        bool asWritten = false; // the word as the table holds it fits the letters
        bool otherCase = false; // the word with its first letter in the other case does
    };
    // The rows are read first: the speller checks below must not run while the query is open.
    const QList<Candidate> candidates = InStep([&] {
        QList<Candidate> words;
        QSqlQuery &rows = c_.db.Open(sql, values);
        while (rows.next()) {
            const QString w = rows.value(0).toString();
            const Candidate c{w, fits(w), german && fits(OtherFirstCase(w))};
            if (c.asWritten || c.otherCase)
                words << c;
        }
        c_.db.Close();
        // A worker's read lock is not kept between its steps, so the GUI thread can write.
        if (c_.gate)
            c_.db.Rollback();
        return words;
    });

    for (const Candidate &candidate : std::as_const(candidates)) {
        const QString &w = candidate.word;
        // A word and its forms are answers in each spelling a player can enter: as written
        // when the speller takes it, and in German with the first letter in the other case
        // when the speller takes that (the word test's second pass records "entgegen" as
        // "Entgegen", and "Analen", which the speller refuses, as "analen"). The endings are
        // letters of the set, so a form fits the letters as its word does.
        const auto addOtherCase = [&](const QString &form) {
            const QString other = OtherFirstCase(form);
            if (UTF8Len(other) >= 5 && IsGood(other))
                AddAnswer(other);
        };
        const auto add = [&](const QString &form) {
            if (candidate.asWritten)
                AddAnswer(form);
            if (candidate.otherCase)
                addOtherCase(form);
        };
        if (!IsGood(w)) {
            if (candidate.otherCase)
                addOtherCase(w);
            continue;
        }
        add(w);
        bool esTaken = false;
        if (!german && flags.s && flags.e && w.endsWith(u's')) {
            const QString form = w + QStringLiteral("es");
            if (IsGood(form)) {
                add(form);
                esTaken = true;
            }
        }
        if (!german && flags.s && !esTaken && IsGood(w + QStringLiteral("s")))
            add(w + QStringLiteral("s"));
        if (flags.ing && IsGood(w + QStringLiteral("ing")))
            add(w + QStringLiteral("ing"));
        if (flags.e && flags.r) {
            if (IsGood(w + QStringLiteral("er")))
                add(w + QStringLiteral("er"));
            else if (IsGood(w + QStringLiteral("r")))
                add(w + QStringLiteral("r"));
        }
        if (flags.e && flags.d) {
            if (IsGood(w + QStringLiteral("ed")))
                add(w + QStringLiteral("ed"));
            else if (IsGood(w + QStringLiteral("d")))
                add(w + QStringLiteral("d"));
        }
        if (german) {
            // The German endings are tried on words that start with a capital letter (or with
            // a character that has no case), the nouns.
            const QString first = CodePoints::At(w, 0);
            if (CodePoints::Upper(first) == first) {
                if (flags.n && IsGood(w + QStringLiteral("n")))
                    add(w + QStringLiteral("n"));
                if (flags.n && flags.e && IsGood(w + QStringLiteral("en")))
                    add(w + QStringLiteral("en"));
                if (flags.e && IsGood(w + QStringLiteral("e")))
                    add(w + QStringLiteral("e"));
                if (flags.r && IsGood(w + QStringLiteral("r")))
                    add(w + QStringLiteral("r"));
                if (flags.s && IsGood(w + QStringLiteral("s")))
                    add(w + QStringLiteral("s"));
            }
        }
    }

    c_.answerWords.SetSorted(true);
    for (int i = 1; i < c_.answerWords.Count();) {
        if (c_.answerWords.At(i) == c_.answerWords.At(i - 1))
            c_.answerWords.Delete(i);
        else
            ++i;
    }
    KeepOneSpelling();
    // The draw judges a set by the list the player gets.
    return c_.answerWords.Count();
}

void LettrixLetters::KeepOneSpelling()
{
    WordList &answers = c_.answerWords;
    // The found list ignores letter case, so of "Schal" and "schal" a player can find only
    // one: the answers hold one of them too, the one whose score and spelling finding the word
    // records. That is the Heptagram when one of them is one (the word test records "abfahrt"
    // as the Heptagram "Abfahrt"); the others score alike.
    const auto rank = [](const QString &word) { return HasSevenLetters(word) ? 1 : 0; };
    for (int first = 0; first < answers.Count(); ++first) {
        // The list is sorted, so the spellings of one word stand together.
        int end = first + 1;
        while (end < answers.Count() && answers.Compare(answers.At(first), answers.At(end)) == 0)
            ++end;
        int kept = first;
        for (int i = first + 1; i < end; ++i)
            if (rank(answers.At(i)) > rank(answers.At(kept)))
                kept = i;
        for (int i = end - 1; i >= first; --i)
            if (i != kept)
                answers.Delete(i);
    }
}

bool LettrixLetters::PickLetters(QString &letters, bool &stopSearch)
{
    const QString countSql = QStringLiteral("Select count(*) as KT from ") + c_.wordsTable + QStringLiteral(" where Pan=?");
    const QString wordSql =
        QStringLiteral("Select Wd from ") + c_.wordsTable + QStringLiteral(" where Pan=? ORDER BY Wd LIMIT 1 OFFSET ?");
    for (int attempt = 0; attempt < AttemptsPerSeries; ++attempt) {
        const QString word = InStep([&] {
            const int count = c_.db.Scalar(countSql, {QStringLiteral("1")}).toInt();
            // Drawn below count − 1, so the last word in order is never drawn.
            const int offset = c_.random.Below(count - 1);
            const QString drawn = c_.db.Scalar(wordSql, {QStringLiteral("1"), offset}).toString();
            if (c_.gate)
                c_.db.Rollback();
            return drawn;
        });
        letters = DistinctLetters(word);
        stopSearch = letters.isEmpty();
        if (stopSearch)
            continue;
        for (int attemptTry = 0; attemptTry < TriesPerAttempt; ++attemptTry) {
            // Positions 1 to 6: the letter in seventh place never becomes the centre.
            letters = CentreFirst(letters, c_.random.Below(6) + 1);
            const int n = NewListHeptagrams(letters);
            if (n >= MinAnswers && n <= MaxAnswers)
                return true;
        }
    }
    return false;
}

bool LettrixLetters::SearchLetters(QString &letters, bool &stopSearch, int maxSeries)
{
    for (int series = 0; series < maxSeries; ++series) {
        if (PickLetters(letters, stopSearch))
            return !stopSearch;
        if (stopSearch)
            return false;
    }
    return false;
}
