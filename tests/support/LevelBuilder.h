// Small levels built in code, and a temporary folder to put them in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "rules/GameState.h"

namespace testing_support {

inline std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// A level file's bytes: the sheep needed, then the cells column by column.
class LevelBuilder {
 public:
  explicit LevelBuilder(std::uint8_t sheepNeeded = 0);
  LevelBuilder& Set(int x, int y, std::uint8_t code);
  // Fills a rectangle, corners included.
  LevelBuilder& Fill(int x0, int y0, int x1, int y1, std::uint8_t code);
  // A wall around a rectangle, leaving its inside alone.
  LevelBuilder& Box(int x0, int y0, int x1, int y1, std::uint8_t code = rules::Wall);
  LevelBuilder& Needed(std::uint8_t sheepNeeded);
  const std::string& bytes() const { return bytes_; }
  // The same bytes as the level loader takes them.
  std::span<const std::uint8_t> data() const { return AsBytes(bytes_); }
  void WriteTo(const std::filesystem::path& file) const;

 private:
  std::string bytes_;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);

// A fresh folder under the system's temporary folder, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The events of the rules as a list of names, in the order they came.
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
