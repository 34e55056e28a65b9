// The texts of the labels that report on a level: the status under the play
// area and the counts on the level intro.
#pragma once

#include <string>

#include "rules/GameState.h"

namespace frontend {

// "<sheep noun>: <eaten> out of <needed>"
std::string SheepGotText(const rules::GameState& state, const std::string& sheepNoun);
// "Keys: <held>"
std::string SecurityText(const rules::GameState& state);
// "<noun>: <count>", for the intro's sheep and snail counts.
std::string CountText(const std::string& noun, int count);
// "Password: <password>"
std::string PasswordText(const std::string& password);

}  // namespace frontend
