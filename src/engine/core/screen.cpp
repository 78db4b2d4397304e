/*
 * Holds the screen size for the run, at least one pixel each way, so Aspect has no zero divisor.
 */
#include "engine/core/screen.h"

#include "engine/core/service.h"
#include "engine/core/settings.h"

namespace engine::Screen {
namespace {

RunScoped<Vec2> size{Vec2(1920, 1080)};

}  // namespace

Vec2 Size() { return size; }
float Dpi() { return Settings::Current().dpi; }
void Resize(int width, int height) { size = Vec2(std::max(width, 1), std::max(height, 1)); }

}  // namespace engine::Screen
