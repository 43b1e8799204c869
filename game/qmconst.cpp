/*
 * Holds each message's identifier and English default in qmId order. MessageTexts starts from
 * those defaults. Apply refreshes every text through a QTranslator in the context "qmconst",
 * trying the full name first, then the default text, then falling back to English.
 */
#include "game/qmconst.h"

#include <QTranslator>

namespace {

// One row of the table: the identifier builds the full name, and the default text is both the
// English fallback and the second lookup key.
struct TextEntry {
    const char *identifier;
    const char *defaultText;
};

// In declared order; the texts stand exactly as the game has always shown them.
constexpr std::array<TextEntry, qmCount> Entries = {{
    {"qm_4let", "At least 4 letters needed in every word"},
    {"qm_analog", "Analog"},
    {"qm_backspace", "Use BACKSPACE on your keyboard to remove letter(s)"},
    {"qm_capital", "Word can not start with a capital letter, except in German"},
    {"qm_center", "Word must contain the center, yellow letter"},
    {"qm_congrat", "Congratulations. Just XXX faster scores!"},
    {"qm_correct", "That is correct"},
    {"qm_define", "Click on a word to see it's definition"},
    {"qm_goal", "You only have 6 attempts to correctly solve the 5 letter word."},
    {"qm_word_define", "Click on any letter of a valid word to see it's definition"},
    {"qm_deleterow", "Delete the rows highlighted in yellow"},
    {"qm_deleteall", "Delete all rows"},
    {"qm_dictionaries", "Dictionaries obtained from:"},
    {"qm_digital", "Digital"},
    {"qm_found", "Word already found"},
    {"qm_ill", "Illegal letters in word"},
    {"qm_lose", "You lose, the word is:"},
    {"qm_maxscore", "Maximum Score"},
    {"qm_maxwords", "Total words"},
    {"qm_must", "must be in your word"},
    {"qm_needletters", "Incorrect number of letters in new game."},
    {"qm_no", "No"},
    {"qm_nocontrol", "We have no control over non-English dictionaries."},
    {"qm_nodict", "Dictionary files not found!"},
    {"qm_nogood", "Word not accepted"},
    {"qm_none", "None"},
    {"qm_notavailable", "Currently this feature is not available in XXX"},
    {"qm_notcreated", "could not be created!"},
    {"qm_offcolor", "Vulgar or obscene words might be accepted"},
    {"qm_pan", "A Heptagram contains all 7 letters and is worth 7 additional points"},
    {"qm_heptagram", "Heptagram"},
    {"qm_trad3", "One point for every letter over 3, and one more for every letter over 5:    7 letter word = 4+2 = 6 points"},
    {"qm_rules", "Lettrix Rules"},
    {"qm_quintle_rules", "Guessly Rules"},
    {"qm_quintle_grn", "Correct letter in correct position = Green"},
    {"qm_quintle_yel", "Correct letter in wrong position = Yellow"},
    {"qm_quintle", "Use your keyboard ormouse to enter a valid 5 letter word"},
    {"qm_wow", "WOW!. That's your very fastest time!"},
    {"qm_enter", "Your word will be scored after you press <Enter>"},
    {"qm_scoring", "Scoring"},
    {"qm_select", "Select the rows you want to delete"},
    {"qm_smut", "Warning - We're sorry if Quillmoor contains any improper slang words."},
    {"qm_time", "Time"},
    {"qm_quillmoor", "Quillmoor"},
    {"qm_unable", "Quillmoor was unable to find good letters for this language"},
    {"qm_worth", "Worth XX points"},
    {"qm_word", "Word"},
    {"qm_words", "words"},
    {"qm_yes", "Yes"},
    {"qm_0", "Nursery School"},
    {"qm_1", "Kindergarten"},
    {"qm_2", "Grade School"},
    {"qm_3", "Junior High"},
    {"qm_4", "High School"},
    {"qm_5", "College"},
    {"qm_6", "Master's in XXX"},
    {"qm_7", "PhD"},
    {"qm_8", "Brilliant"},
    {"qm_player", "Player"},
    {"qm_score", "Score"},
    {"qm_letters", "Letters"},
    {"qm_date", "Date"},
    {"qm_turns", "Turns"},
    {"qm_language", "Language"},
}};

// The context of every lookup; a catalogue must file the texts under this name to be found.
constexpr const char *Context = "qmconst";

} // namespace

MessageTexts::MessageTexts()
{
    // Every slot holds its default from construction on, so operator[] gives a usable text before
    // any catalogue is applied.
    for (int i = 0; i < qmCount; ++i)
        current_[std::size_t(i)] = DefaultText(qmId(i));
}

QString MessageTexts::DefaultText(qmId id)
{
    // The enum value indexes the table directly. The array's size fixes the count of rows, not
    // their order, so the rows must follow the enum.
    return QString::fromUtf8(Entries[std::size_t(id)].defaultText);
}

QString MessageTexts::FullName(qmId id)
{
    // For example, qm_4let gives "qmconst.qm_4let".
    return QStringLiteral("qmconst.%1").arg(QString::fromLatin1(Entries[std::size_t(id)].identifier)).toLower();
}

void MessageTexts::Apply(const QTranslator &catalogue)
{
    for (int i = 0; i < qmCount; ++i) {
        const qmId id = qmId(i);
        // The UTF-8 bytes are kept in a local because translate takes a const char pointer, which
        // stays valid only while fullName lives.
        const QByteArray fullName = FullName(id).toUtf8();
        QString text = catalogue.translate(Context, fullName.constData());
        // QTranslator returns an empty string for a text it does not hold; the English default is
        // then tried as the source text.
        if (text.isEmpty())
            text = catalogue.translate(Context, Entries[std::size_t(i)].defaultText);
        // Falling back to the default, not the previous text, means a switch to a catalogue
        // lacking a text shows English rather than the earlier language.
        current_[std::size_t(i)] = text.isEmpty() ? DefaultText(id) : text;
    }
}
