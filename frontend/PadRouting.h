// Where a game controller's key goes: where the keyboard's would, to the
// control with the focus and on to the window when the control has no use
// for it, so that an arrow moves the focus between buttons or the player and
// A presses the focused button. With one of the game's message boxes up,
// the key goes to the box, so that a player with only a pad in hand can
// close it.
#pragma once

#include "frontend/logic/PadKeys.h"

namespace frontend {

class TForm1;

void PressPad(TForm1& form, const PadKey& key);

}  // namespace frontend
