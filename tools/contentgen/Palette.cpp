/*
 * Reduces a picture to a palette plus one index a pixel, and expands that form again. Quantise
 * counts the distinct colours and keeps them all if they fit. Otherwise MedianCut splits them into
 * groups and the most used colour of each group enters the palette. The pixels are then mapped to
 * the nearest entry, whatever group their colour was in.
 */
#include "tools/contentgen/Palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>

namespace contentgen {
namespace {

struct Entry {
  Rgb colour;
  std::size_t count;
};

using Group = std::vector<Entry>;

int Channel(const Rgb& c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// The channel along which a group is widest, and how wide it is.
std::pair<int, int> WidestChannel(const Group& group) {
  int best = 0, bestRange = -1;
  for (int channel = 0; channel < 3; ++channel) {
    int low = 255, high = 0;
    for (const Entry& e : group) {
      low = std::min(low, Channel(e.colour, channel));
      high = std::max(high, Channel(e.colour, channel));
    }
    if (high - low > bestRange) {
      best = channel;
      bestRange = high - low;
    }
  }
  return {best, bestRange};
}

// Splits at the pixel-weighted median of the widest channel.
std::pair<Group, Group> Split(Group group) {
  const int channel = WidestChannel(group).first;
  std::stable_sort(group.begin(), group.end(), [channel](const Entry& a, const Entry& b) {
    return Channel(a.colour, channel) < Channel(b.colour, channel);
  });
  std::size_t total = 0;
  for (const Entry& e : group) total += e.count;
  // Both halves must get an entry, so the group needs at least two and the cut stays between 1 and
  // size - 1. Counts of 1, 1 and 8 do not reach half before the last entry, so the cut is 2 and
  // the heavy colour stands alone.
  std::size_t seen = 0, cut = 1;
  for (std::size_t i = 0; i + 1 < group.size(); ++i) {
    seen += group[i].count;
    cut = i + 1;
    if (seen * 2 >= total) break;
  }
  Group high(group.begin() + static_cast<std::ptrdiff_t>(cut), group.end());
  group.resize(cut);
  return {std::move(group), std::move(high)};
}

std::vector<Group> MedianCut(Group all, std::size_t maxColours) {
  std::vector<Group> groups{std::move(all)};
  while (groups.size() < maxColours) {
    std::size_t pick = groups.size();
    long best = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      if (groups[i].size() < 2) continue;
      std::size_t pixels = 0;
      for (const Entry& e : groups[i]) pixels += e.count;
      // Weighs spread against use: a range of 9 over 100 pixels scores 1000 and is split before a
      // range of 99 over 9 pixels, which scores 900.
      const long score = static_cast<long>(WidestChannel(groups[i]).second + 1) * static_cast<long>(pixels);
      if (score > best) {
        best = score;
        pick = i;
      }
    }
    if (pick == groups.size()) break;
    auto [low, high] = Split(std::move(groups[pick]));
    groups[pick] = std::move(low);
    groups.push_back(std::move(high));
  }
  return groups;
}

Rgb MostUsed(const Group& group) {
  const Entry* best = &group.front();
  for (const Entry& e : group)
    if (e.count > best->count) best = &e;
  return best->colour;
}

int Distance(const Rgb& a, const Rgb& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage Quantise(const Image& image, std::size_t maxColours) {
  std::map<Rgb, std::size_t> counts;
  for (const Rgb& c : image.pixels) ++counts[c];
  IndexedImage out{image.width, image.height, {}, {}};
  if (counts.size() <= maxColours) {
    for (const auto& [colour, count] : counts) out.palette.push_back(colour);
  } else {
    Group all;
    for (const auto& [colour, count] : counts) all.push_back({colour, count});
    for (const Group& g : MedianCut(std::move(all), maxColours)) out.palette.push_back(MostUsed(g));
    std::sort(out.palette.begin(), out.palette.end());
  }
  // The search runs once a distinct colour instead of once a pixel. A palette colour finds itself
  // at distance 0, and ties go to the lower index. An index is one byte, so maxColours must not
  // exceed 256.
  std::map<Rgb, std::uint8_t> nearest;
  for (const auto& [colour, count] : counts) {
    int best = std::numeric_limits<int>::max();
    std::uint8_t index = 0;
    for (std::size_t i = 0; i < out.palette.size(); ++i) {
      const int d = Distance(colour, out.palette[i]);
      if (d < best) {
        best = d;
        index = static_cast<std::uint8_t>(i);
      }
    }
    nearest[colour] = index;
  }
  out.indices.reserve(image.pixels.size());
  for (const Rgb& c : image.pixels) out.indices.push_back(nearest[c]);
  return out;
}

Image Expand(const IndexedImage& image) {
  Image out(image.width, image.height);
  // An index outside the palette throws through at(), but there must be no more indices than width
  // times height, since the write is unchecked.
  for (std::size_t i = 0; i < image.indices.size(); ++i) out.pixels[i] = image.palette.at(image.indices[i]);
  return out;
}

}  // namespace contentgen
