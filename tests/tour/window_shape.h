#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

// A window that a tour is played in, named in the test's name as WxH.
struct WindowShape {
  int width;
  int height;
};

inline std::string ShapeName(const testing::TestParamInfo<WindowShape>& shape) {
  return fmt::format("{}x{}", shape.param.width, shape.param.height);
}
