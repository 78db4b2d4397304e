/*
 * Opens a window through SDL and draws lists of triangles into it or into an off-screen texture.
 * The constructor sets SDL's hints and starts video before it opens the window, which depends on
 * both. Present and Capture share Draw, which clears the target and walks the batches in list
 * order. On the way, Upload brings a batch's texture up to date on the GPU. The uploaded copies
 * are cached by the texture's address, with a weak pointer to tell when the source is gone.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/settings.h"
#include "engine/render/gl_probe_guard.h"
#include "engine/render/visuals.h"

namespace engine {
namespace {

constexpr Vec2 kLargestDefaultWindow{1920, 1080};
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestWindow = 320;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// Adds the source as it is and keeps 1 - alpha of what lies below. Painter has already multiplied
// vertex colours by their alpha, and SDL's ordinary blend would do so a second time and darken
// soft edges.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void StartVideo(bool headless) {
  // Left to itself, SDL falls back to an invisible window when there is no display.
  const char* desktops = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  // The override priority beats an SDL_VIDEODRIVER set in the environment, so a headless run stays
  // off screen. With the default priority, the user's variable wins over the list here.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : desktops,
                          headless ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  // Asking for a render driver by name makes SDL turn batching off unless it is requested as well.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Vec2 WindowSize(const Settings& settings) {
  if (settings.headless) return {16, 16};
  if (settings.width > 0) return Vec2(settings.width, settings.height);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kLargestDefaultWindow;
  // A usable area of 1280x720 shrinks to 1152x648, a ratio of 0.6 both ways, so the window opens
  // at 1152x648. The 1 stops a larger display from stretching it beyond the default, and taking
  // the least ratio keeps its shape.
  const Vec2 ratio = Vec2(usable.w, usable.h) * kShareOfDisplay / kLargestDefaultWindow;
  return kLargestDefaultWindow * std::min({ratio.x, ratio.y, 1.f});
}

std::shared_ptr<SDL_Texture> NewTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
  return {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height), SDL_DestroyTexture};
}

}  // namespace

Display::Display() {
  StartVideo(Settings::Current().headless);
  OpenWindow();
}

Display::~Display() {
  // Textures belong to the renderer, which frees them when it is destroyed. Were the map cleared
  // later, its deleters would run on freed textures.
  _uploaded.clear();
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::OpenWindow() {
  const Settings& settings = Settings::Current();
  const Vec2 size = WindowSize(settings);
  // Shown only once it is whole: on X11 setting the least size resizes the window to the size SDL last knew, which
  // would undo a resize that came in while the renderer was starting.
  Uint32 flags = SDL_WINDOW_HIDDEN | (settings.headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (settings.fullscreen && !settings.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Asking for the renderer's kind of context up front saves SDL from making the window twice.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Headless runs are tests, whose trouble with the driver is better seen whole.
  GlProbeGuard probe(/*showDriverLog=*/settings.verbose || settings.headless);
  _window = SDL_CreateWindow(settings.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                             int(size.y), flags | SDL_WINDOW_OPENGL);
  if (!_window) Fail("Cannot open a window");
  if (!settings.headless) SDL_SetWindowMinimumSize(_window, kSmallestWindow, kSmallestWindow);
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!_renderer) Fail("Cannot draw in the window");
  probe.Succeeded(_window);
  if (settings.headless) return;
  // Needs a current GL context, which exists once the renderer has been created.
  SDL_GL_SetSwapInterval(1);
  SDL_ShowWindow(_window);
}

void Display::Present(const DrawList& list) {
  Draw(list);
  SDL_RenderPresent(_renderer);
}

// Into a texture of its own, because an off-screen window that has grown reads back garbage.
Bitmap Display::Capture(const DrawList& list) {
  Bitmap shot(int(list.size.x), int(list.size.y));
  const auto target = NewTexture(_renderer, SDL_TEXTUREACCESS_TARGET, shot.width, shot.height);
  if (!target || SDL_SetRenderTarget(_renderer, target.get()) != 0) Fail("Cannot draw off screen");
  Draw(list);
  // Reads from the current target, so it has to come before the target is set back to the window.
  // Four bytes per pixel make up the row pitch.
  SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), shot.width * 4);
  SDL_SetRenderTarget(_renderer, nullptr);
  return shot;
}

void Display::Draw(const DrawList& list) {
  // Frees the GPU copies of textures that no longer exist, before their addresses can be mistaken
  // for those of new ones.
  std::erase_if(_uploaded, [](const auto& entry) { return entry.second.source.expired(); });
  const Color32 background = list.background.ToBytes();
  SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(_renderer);

  std::span<const int> indices = list.indices;
  // Batches store a count but no start, so their order must match that of the indices. Counts of 6
  // and 12 take indices 0 to 5 and 6 to 17.
  for (const DrawList::Batch& batch : list.batches) {
    DrawBatch(list, batch, indices.first(batch.indexCount));
    indices = indices.subspan(batch.indexCount);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void Display::DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const int> indices) {
  // The vertices are handed to SDL through a cast, so the order and types of the fields must match
  // SDL_Vertex too; the assertion compares sizes alone.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  // Without a texture, the alpha of the vertices alone decides whether blending is needed.
  const Uploaded plain{.isOpaque = true};
  const Uploaded& uploaded = batch.texture ? Upload(*batch.texture) : plain;

  // Skies cover the whole screen, and a software rasteriser fills them much faster when it need not blend.
  const bool covers =
      uploaded.isOpaque && std::ranges::all_of(indices, [&](int i) { return list.vertices[size_t(i)].color.a == 255; });
  const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  // SDL takes the blend mode from the texture if there is one and otherwise from the renderer, so
  // it is set on whichever will be used.
  uploaded.texture ? SDL_SetTextureBlendMode(uploaded.texture.get(), blend)
                   : SDL_SetRenderDrawBlendMode(_renderer, blend);

  // Rounds the two edges and not the size, so that clips sharing an edge still meet without a gap
  // or an overlap. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
  const Vec2 from = glm::round(batch.clip.min);
  const Vec2 size = glm::round(batch.clip.max) - from;
  const SDL_Rect clip{int(from.x), int(from.y), int(size.x), int(size.y)};
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(_renderer, size == list.size ? nullptr : &clip);

  // SDL checks every vertex it is handed, so it gets only those of this batch.
  const auto [first, last] = std::ranges::minmax(indices);
  // Indices 40, 41 and 43 become 0, 1 and 3, and SDL is given the four vertices from 40 to 43. The
  // list itself stays unchanged.
  std::vector<int> rebased(indices.begin(), indices.end());
  for (int& index : rebased) index -= first;
  SDL_RenderGeometry(_renderer, uploaded.texture.get(),
                     reinterpret_cast<const SDL_Vertex*>(&list.vertices[size_t(first)]), last - first + 1,
                     rebased.data(), int(rebased.size()));
}

// Returns the GPU copy of a texture, created or refreshed as needed. The lookup adds an empty
// entry for an unknown texture, whose unset weak pointer counts as expired, so the texture is
// created and sent whole, whatever area was edited.
const Display::Uploaded& Display::Upload(Texture& texture) {
  Uploaded& uploaded = _uploaded[&texture];
  PixelRect area = texture.TakeEditedArea();
  const bool isNew = uploaded.source.expired();
  if (isNew) {
    uploaded = {texture.weak_from_this(),
                NewTexture(_renderer, SDL_TEXTUREACCESS_STATIC, texture.Width(), texture.Height())};
    area = {0, 0, texture.Width(), texture.Height()};
  }
  // No width means nothing has changed since the last upload. A new texture has its whole area set
  // above and goes on.
  if (area.width == 0) return uploaded;

  const Bitmap& bitmap = texture.Pixels();
  const SDL_Rect rect{area.x, area.y, area.width, area.height};
  // The pointer starts at the area's first pixel, but the pitch is that of a whole bitmap row, so
  // that the next row of the area is found below it.
  SDL_UpdateTexture(uploaded.texture.get(), &rect, &bitmap.At(area.x, area.y), bitmap.width * 4);
  // Judged on a whole upload alone. After a partial edit the texture counts as translucent, which
  // costs some blending but cannot draw it wrongly. It reads the bitmap, so it must precede the
  // release below.
  uploaded.isOpaque = isNew && std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 255; });
  texture.ReleasePixels();
  return uploaded;
}

Bitmap Screenshot() {
  DrawList list;
  PaintScene(list);
  return Service<Display>().Capture(list);
}

}  // namespace engine
