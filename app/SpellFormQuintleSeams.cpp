// The Guessly board fills these; until then the Guessly tab takes no letters.

#include "app/SpellForm.h"

void TSpellForm::AddLet(const QString &) {}
void TSpellForm::WordEnter() {}
void TSpellForm::QuintleBackSpace() {}
