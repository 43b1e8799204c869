#pragma once
// The game's translatable message texts. Each has an identifier, a full name by which a
// translation catalogue finds it ("qmconst." + the identifier) and an English default. The
// current texts start as the defaults and follow every switch of the interface language;
// every use reads the current text, so a switch shows at once.

#include <QString>

#include <array>

class QTranslator;

enum qmId {
    qm_4let,
    qm_analog,
    qm_backspace,
    qm_capital,
    qm_center,
    qm_congrat,
    qm_correct,
    qm_define,
    qm_goal,
    qm_word_define,
    qm_deleterow,
    qm_deleteall,
    qm_dictionaries,
    qm_digital,
    qm_found,
    qm_ill,
    qm_lose,
    qm_maxscore,
    qm_maxwords,
    qm_must,
    qm_needletters,
    qm_no,
    qm_nocontrol,
    qm_nodict,
    qm_nogood,
    qm_none,
    qm_notavailable,
    qm_notcreated,
    qm_offcolor,
    qm_pan,
    qm_heptagram,
    qm_trad3,
    qm_rules,
    qm_quintle_rules,
    qm_quintle_grn,
    qm_quintle_yel,
    qm_quintle,
    qm_wow,
    qm_enter,
    qm_scoring,
    qm_select,
    qm_smut,
    qm_time,
    qm_quillmoor,
    qm_unable,
    qm_worth,
    qm_word,
    qm_words,
    qm_yes,
    qm_0,
    qm_1,
    qm_2,
    qm_3,
    qm_4,
    qm_5,
    qm_6,
    qm_7,
    qm_8,
    qm_player,
    qm_score,
    qm_letters,
    qm_date,
    qm_turns,
    qm_language,
    qmCount
};

class MessageTexts {
public:
    MessageTexts();

    const QString &operator[](qmId id) const { return current_[std::size_t(id)]; }

    static QString DefaultText(qmId id);
    // "qmconst." followed by the identifier, in lower case.
    static QString FullName(qmId id);

    // Takes every text from the catalogue: by full name first, then by default text; a text
    // the catalogue lacks goes back to its English default.
    void Apply(const QTranslator &catalogue);

private:
    std::array<QString, qmCount> current_;
};
