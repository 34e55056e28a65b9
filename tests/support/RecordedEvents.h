// The events of the rules as a list of names, in the order they came.
#pragma once

#include <string>
#include <vector>

#include "rules/GameState.h"

namespace testing_support {

class RecordedEvents final : public rules::GameEvents {
 public:
  explicit RecordedEvents(rules::GameState* state = nullptr) : state_(state) {}
  void SheepEatenByPlayer() override { names.push_back("SheepEatenByPlayer"); }
  void SheepEatenBySnail() override { names.push_back("SheepEatenBySnail"); }
  void StatusChanged() override { names.push_back("StatusChanged"); }
  void ViewChanged() override { names.push_back("ViewChanged"); }
  void TitleRequested() override {
    names.push_back("TitleRequested");
    if (state_ != nullptr) state_->Running = 0;
  }
  void LevelOver(bool won) override { names.push_back(won ? "LevelOver won" : "LevelOver lost"); }
  std::vector<std::string> names;

 private:
  rules::GameState* state_;
};

}  // namespace testing_support
