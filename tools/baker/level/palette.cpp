/*
 * Counts the picture's distinct pixels, splits them into groups of similar shades, and replaces
 * each group by its mean. Splitting goes on until the palette is full or no group has any error
 * left. The groups are views into one vector of shades that is reordered in place, so it must
 * outlive them and keep its size.
 */
#include "level/palette.h"

#include <bit>
#include <glm/vec4.hpp>
#include <span>
#include <unordered_map>

#include "level/masks.h"

namespace baker {
namespace {

constexpr size_t kPaletteSize = 256;

struct Shade {
  uint32_t key;
  glm::dvec4 channels;
  double count;
};

// Shades that share one entry of the palette.
struct Group {
  // Needs at least one shade. The mean and the spread are weighted by pixel counts, so common
  // shades pull harder, and the error is the spread of the widest channel.
  explicit Group(std::span<Shade> members) : shades(members) {
    double count = 0;
    for (const Shade& shade : shades) {
      mean += shade.channels * shade.count;
      count += shade.count;
    }
    mean /= count;
    glm::dvec4 spread(0);
    for (const Shade& shade : shades) spread += (shade.channels - mean) * (shade.channels - mean) * shade.count;
    for (int channel = 1; channel < 4; ++channel) {
      if (spread[channel] > spread[widestChannel]) widestChannel = channel;
    }
    error = spread[widestChannel];
  }

  std::span<Shade> shades;
  glm::dvec4 mean{0};
  int widestChannel = 0;
  double error = 0;
};

// Without the fully clear pixels, which keep an entry of their own.
std::vector<Shade> CountShades(const Image& image) {
  std::unordered_map<uint32_t, int> counts;
  for (const Pixel pixel : image.cells) {
    if (pixel.a) ++counts[std::bit_cast<uint32_t>(pixel)];
  }
  std::vector<Shade> shades;
  for (const auto& [key, count] : counts) {
    const auto pixel = std::bit_cast<Pixel>(key);
    shades.push_back({key, {pixel.b, pixel.g, pixel.r, pixel.a}, double(count)});
  }
  return shades;
}

std::vector<Group> GroupShades(std::span<Shade> shades) {
  if (shades.empty()) return {};
  std::vector<Group> groups{Group(shades)};
  // One entry is kept for clear pixels. That leaves at most 255 groups, whose indices 1 to 255 fit
  // in a byte.
  while (groups.size() + 1 < kPaletteSize) {
    Group& worst = *std::ranges::max_element(groups, {}, &Group::error);
    if (worst.error == 0) break;
    const auto all = worst.shades;
    // Both sides get a shade, since a spread above 0 means values on either side of the mean: 10
    // once and 20 three times have the mean 17.5.
    const auto isLow = [&](const Shade& one) {
      return one.channels[worst.widestChannel] <= worst.mean[worst.widestChannel];
    };
    const size_t low = std::partition(all.begin(), all.end(), isLow) - all.begin();
    // Has to come before emplace_back, which may move the groups and leave this reference
    // dangling.
    worst = Group(all.first(low));
    groups.emplace_back(all.subspan(low));
  }
  return groups;
}

}  // namespace

IndexedImage WithPalette(const Image& image) {
  std::vector<Shade> shades = CountShades(image);
  std::vector<Pixel> palette(1);
  std::unordered_map<uint32_t, uint8_t> indices;
  for (const Group& group : GroupShades(shades)) {
    // The size before the push is the index that the group's mean is about to get.
    for (const Shade& shade : group.shades) indices[shade.key] = palette.size();
    const glm::vec<4, uint8_t> mean = group.mean + 0.5;
    palette.push_back({mean[0], mean[1], mean[2], mean[3]});
  }
  const auto indexOf = [&](Pixel pixel) -> uint8_t { return pixel.a ? indices[std::bit_cast<uint32_t>(pixel)] : 0; };
  return {Map(image, indexOf), palette};
}

}  // namespace baker
