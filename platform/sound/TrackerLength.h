// How long a tracker module (MOD, S3M, XM, IT and their kin) plays. Its song
// may jump back to patterns it has played: the mixer's reckoning stops at
// the first repeat, while its decoder follows the jump for ever (2 KB of
// module grew to gigabytes). So the module is played through the mixer's
// own library, at a low rate into a small buffer, as far as the limit.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The seconds it plays; infinity when it plays past `limitSeconds`; none when
// the library is missing or cannot load it.
std::optional<double> TrackerSeconds(const std::string& bytes, double limitSeconds);

}  // namespace platform
