// Pictures of a level drawn with the tiles of a graphics set: the whole
// level, or the window the player sees when play begins. Both are drawn by
// the play area's own code, so a picture shows what the game would show.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "frontend/GraphicsSet.h"
#include "frontend/PlayAreaSurface.h"
#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/PlayAreaView.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Random.h"
#include "platform/SafeWrite.h"
#include "rules/GameState.h"
#include "rules/SilentEvents.h"
#include "tools/woolbix-tool/pictures/HeadlessGui.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace tool {

namespace {

using Tiles = std::array<QImage, frontend::kTileCount>;

constexpr int kLevelPixels = rules::Grid::kLevelSize * frontend::kTileSize;  // 1530

struct RenderArguments {
  std::string levelFile;
  std::string setFile = frontend::kGraphicsSetFileName;
  std::string outFile;
  bool view = false;
};

RenderArguments Parse(Arguments args) {
  RenderArguments parsed;
  parsed.levelFile = args.operands[0];
  parsed.setFile = args.Text("--set", parsed.setFile);
  parsed.outFile = args.Text("--out");
  parsed.view = args.Has("--view");
  return parsed;
}

// The tile pictures as the game keeps them. One that cannot be loaded is
// told and stays null, and its cells draw nothing, as in the game.
Tiles LoadTiles(const std::string& setFile, std::ostream& err) {
  const frontend::GraphicsSetLines lines = frontend::ReadGraphicsSetLines(setFile);
  Tiles tiles;
  for (std::size_t c = 0; c < tiles.size(); ++c) {
    try {
      tiles[c] = frontend::LoadTilePicture(lines.TileFileNames[c]);
    } catch (const std::exception& e) {
      err << "warning: " << e.what() << "; its cells are left as they were\n";
    }
  }
  return tiles;
}

void StartLevel(rules::GameState& state, const std::string& levelFile) {
  rules::SilentEvents events;
  platform::ManualClock clock;
  platform::Generator random(clock);
  rules::Game game{state, events, random};
  rules::StartLevel(game, levelFile);
}

QImage BlackPicture(int side) {
  QImage picture(side, side, QImage::Format_RGB32);
  picture.fill(Qt::black);
  return picture;
}

// Every cell at its place, column by column from the left, each from the top.
QImage DrawWholeLevel(const std::string& levelFile, const Tiles& tiles) {
  rules::GameState state;
  StartLevel(state, levelFile);
  QImage picture = BlackPicture(kLevelPixels);
  frontend::PlayAreaSurface surface(picture, tiles, nullptr);
  for (int x = 0; x < rules::Grid::kLevelSize; ++x)
    for (int y = 0; y < rules::Grid::kLevelSize; ++y)
      surface.DrawTile(static_cast<std::int16_t>(x * frontend::kTileSize),
                       static_cast<std::int16_t>(y * frontend::kTileSize), state.Grid(x, y));
  return picture;
}

// The steps of a level start and of play start, in the game's order.
QImage DrawStartView(const std::string& levelFile, const Tiles& tiles) {
  rules::GameState state;
  frontend::ViewCache cache;
  QImage picture = BlackPicture(frontend::kViewPixels);
  frontend::PlayAreaSurface surface(picture, tiles, nullptr);
  frontend::ResetViewCache(cache);
  StartLevel(state, levelFile);
  frontend::ClearView(surface);
  frontend::RedrawView(state, cache, surface);
  return picture;
}

// What the picture is drawn from: the output may be none of them.
std::vector<std::string> InputsOf(const RenderArguments& a) {
  std::vector<std::string> inputs = {a.levelFile, platform::ResolveFileName(a.setFile)};
  for (const std::string& tile : frontend::ReadGraphicsSetLines(a.setFile).TileFileNames)
    inputs.push_back(platform::ResolveFileName(tile));
  return inputs;
}

// Written whole or not at all, so a failed render leaves no half picture.
void SavePng(const QImage& picture, platform::SafeWriter& out) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
    throw platform::Error("the picture cannot be encoded as PNG");
  out.Write(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
  out.Commit();
}

int Render(const RenderArguments& a, Streams io) {
  if (!platform::EntryExists(a.setFile)) {
    io.err << "error: " << a.setFile << ": File not found";
    if (a.setFile == frontend::kGraphicsSetFileName)
      io.err << " in the current folder (run in the game folder, or name a set with --set)";
    io.err << '\n';
    return 1;
  }
  platform::WriteRules rules;
  rules.inputs = InputsOf(a);
  platform::SafeWriter out(a.outFile, rules);
  const HeadlessGui gui;
  const Tiles tiles = LoadTiles(a.setFile, io.err);
  const QImage picture = a.view ? DrawStartView(a.levelFile, tiles) : DrawWholeLevel(a.levelFile, tiles);
  SavePng(picture, out);
  return 0;
}

}  // namespace

int RenderCommand(Arguments args, Streams io) {
  const RenderArguments parsed = Parse(args);
  try {
    return Render(parsed, io);
  } catch (const frontend::FatalSetUpError& e) {
    io.err << "error: " << parsed.setFile << ": " << e.what() << '\n';
  } catch (...) {
    return ReportCommandError(io.err);
  }
  return 1;
}

}  // namespace tool
