// What can be told of a sound file from its bytes alone, without the sound
// library: whether the players would take it. It lets the game open its
// event cues before the sound system has started, and start the system
// only once the title screen is up.
#pragma once

#include <string_view>

#include "platform/SoundPlayer.h"

namespace platform {

// True when a player opening these bytes on a device of that kind would,
// as far as the header tells, take them: a WAV file with its format and
// its data within the longest sound a player takes, or a MIDI file that is
// whole and short enough, on a device that takes it. False says only that
// the file must be left to the player itself, which may still take it, or
// refuse it with its own reason.
bool LooksPlayable(std::string_view bytes, DeviceKind kind);

}  // namespace platform
