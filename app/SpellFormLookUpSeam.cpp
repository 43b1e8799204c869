// The definition lookup of the help window fills this; until then a click on a found word
// opens nothing.

#include "app/SpellForm.h"

void TSpellForm::LookUpWordAt(TVarnelGrid &, int, int) {}
