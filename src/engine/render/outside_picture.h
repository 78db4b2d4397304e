#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/render/texture.h"

namespace engine {

// A picture from outside the game: a download, or what the game cached of one. It is decoded on one of a few shared
// workers, so that a large one holds up no frame and many of them cannot fill the memory at once, and its size is read
// from its header first, so that one too large to be worth its memory is refused without being decoded.
//
//   const OutsidePicture picture = OutsidePicture::FromFile(*this, path);
//   co_await picture;
//   if (picture.Texture()) Show(picture.Texture());
class OutsidePicture {
 public:
  // A picture may hold as many pixels as a square of this side, so that a phone's tall screenshot passes while a
  // 4096 square, four times the memory, is refused.
  static constexpr int kLargestSquare = 2048;

  // `shownWidth`, when not 0, is about the width at which the picture is drawn: one at least twice as wide is reduced
  // by a whole factor, since it would look grainy and waste memory. The result arrives while `owner` lives.
  static OutsidePicture FromBytes(const Tracked& owner, std::string bytes, int shownWidth = 0);
  static OutsidePicture FromFile(const Tracked& owner, std::filesystem::path file, int shownWidth = 0);

  bool IsDone() const;
  Wait operator co_await() const;
  // Null until it is done, and when it was missing, refused or damaged.
  const std::shared_ptr<engine::Texture>& Texture() const;
  // Why there is none, for the log.
  const std::string& Failure() const;

  // Safe for bytes from anywhere, on any thread.
  struct Decoded {
    std::optional<Bitmap> bitmap;
    std::string failure;
  };
  static Decoded Decode(std::string_view file, int shownWidth);

 private:
  struct State;
  static OutsidePicture Start(const Tracked& owner, std::function<std::optional<std::string>()> read, int shownWidth);

  explicit OutsidePicture(std::shared_ptr<State> state) : _state(std::move(state)) {}

  std::shared_ptr<State> _state;
};

}  // namespace engine
