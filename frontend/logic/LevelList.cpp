#include "frontend/logic/LevelList.h"

#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/ReadError.h"
#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"

namespace frontend {

void ReadLevelList(GameLevels& levels, const std::string& levelListFileName) {
  levels.LevelCount = 0;
  if (!platform::EntryExists(levelListFileName))
    throw FatalSetUpError("Can't find " + levelListFileName + ". Oh bugger.");
  try {
    platform::TextReader file(platform::ResolveFileName(levelListFileName));
    // One lookup for the whole list: a folder of many files is read once, not once a line.
    platform::FileLookup lookup;
    while (!file.Eof() && levels.LevelCount < kMaxLevels) {
      std::string line = file.ReadLine();
      if (HoldsZeroBytes(line)) ThrowNotText(levelListFileName);
      // A line naming no file there is passed over without a word (docs/hacking.md, "Not bugs").
      if (!line.empty() && lookup.Exists(line)) {
        ++levels.LevelCount;
        levels.LevelList[levels.LevelCount] = std::move(line);
      }
    }
    file.Close();
  } catch (const platform::IoError& error) {
    ThrowReadError(levelListFileName, error);
  }
}

std::int16_t LookUpPassword(GameLevels& levels, const TextTables& tables, const std::string& password) {
  levels.CurrentLevel = 1;
  const std::string typed = platform::UpperCase(password);
  // Every entry is compared, so the last match wins (docs/hacking.md, "Not bugs").
  for (int i = 1; i <= levels.LevelCount; ++i)
    if (typed == platform::UpperCase(tables.PasswordTable[i])) levels.CurrentLevel = static_cast<std::int16_t>(i);
  return levels.CurrentLevel;
}

void MoveToNextLevel(GameLevels& levels, const rules::GameState& state) {
  // Eating exactly the number needed is a win. With 16 levels, a win on level 16 gives 17; no
  // upper limit is applied here.
  if (state.SheepEaten >= state.SheepNeeded) ++levels.CurrentLevel;
}

}  // namespace frontend
