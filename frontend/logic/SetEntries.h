// What a graphics set names, counted and in the order of its lines: the
// tile pictures, one for each cell code, and the sound files.
#pragma once

namespace frontend {

inline constexpr int kTileCount = 11;  // one picture per cell code 0..10
inline constexpr int kSoundCount = 4;
inline constexpr const char* kGraphicsSetFileName = "gfx.dat";
inline constexpr const char* kDefaultFinalPictureFileName = "win.bmp";

// Sound file names, in the order the set's lines give them.
enum SoundLine { kWoolbixSound = 0, kSnailzSound = 1, kNumnumSound = 2, kMunchiesSound = 3 };

}  // namespace frontend
