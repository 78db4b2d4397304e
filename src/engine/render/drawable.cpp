/*
 * Finds a sorting layer by its position in a table of names, which must follow the enum's order;
 * Overlay has none.
 */
#include "engine/render/drawable.h"

namespace engine {

std::optional<SortingLayer> FindSortingLayer(std::string_view name) {
  constexpr std::string_view kNames[] = {"Background", "Default", "Foreground"};
  const auto* found = std::ranges::find(kNames, name);
  return found == std::end(kNames) ? std::nullopt : std::optional(SortingLayer(found - kNames));
}

}  // namespace engine
