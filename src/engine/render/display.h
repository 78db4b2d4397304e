#pragma once

#include <map>
#include <memory>

#include "engine/render/painter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Turns draw lists into pixels, in a window or, when the engine is headless, off screen.
class Display {
 public:
  // Throws std::runtime_error with a line for the user when there is no display.
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  SDL_Window* Window() const { return _window; }
  void Present(const DrawList& list);
  Bitmap Capture(const DrawList& list);

 private:
  struct Uploaded {
    std::weak_ptr<Texture> source;
    std::shared_ptr<SDL_Texture> texture;
    bool isOpaque = false;
  };

  void OpenWindow();
  void Draw(const DrawList& list);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const int> indices);
  const Uploaded& Upload(Texture& texture);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::map<Texture*, Uploaded> _uploaded;
};

// The scene as it stands now, as the window would show it.
Bitmap Screenshot();

}  // namespace engine
