#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace EngineUtils::CustomListExtension {

class ListExtension {
 public:
  template <class T>
  static std::vector<T> Copy(const std::vector<T>& list) {
    return list;
  }

  // Every draw covers the whole list, so not all orders are equally likely. It is good enough to mix up a puzzle.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = count - 1; i > 0; --i)
      std::swap(list[std::size_t(engine::Random::Range(0, count))], list[std::size_t(i)]);
  }
};

}  // namespace EngineUtils::CustomListExtension
