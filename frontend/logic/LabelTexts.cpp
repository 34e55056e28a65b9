/*
 * Builds the label strings by plain joining: numbers go through std::to_string, while nouns and
 * passwords are put in as given, with no check or change of case.
 */
#include "frontend/logic/LabelTexts.h"

namespace frontend {

std::string SheepGotText(const rules::GameState& state, const std::string& sheepNoun) {
  return sheepNoun + ": " + std::to_string(state.SheepEaten) + " out of " + std::to_string(state.SheepNeeded);
}

std::string SecurityText(const rules::GameState& state) { return "Keys: " + std::to_string(state.KeysHeld); }

std::string CountText(const std::string& noun, int count) { return noun + ": " + std::to_string(count); }

std::string PasswordText(const std::string& password) { return "Password: " + password; }

}  // namespace frontend
