/*
 * Reads, checks and decodes a picture on a worker, then makes a texture of it on delivery. The
 * picture object, the work and the delivery share one State, so it lasts as long as one of them
 * needs it. The work fills in the bitmap or a reason for failure; the delivery turns a bitmap into
 * a texture and marks the state done, which is what a waiting coroutine looks for.
 */
#include "engine/render/outside_picture.h"

#include <fmt/core.h>

#include "engine/core/workers.h"
#include "engine/store/files.h"

namespace engine {
namespace {

// Each decodes up to 16 MiB of pixels, on top of the frame's own work, and a shelf may ask for a hundred at once.
constexpr WorkerLane kDecoders{3};

Color32 AverageOfSquare(const Bitmap& bitmap, int left, int top, int side) {
  int r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Color32& pixel = bitmap.At(x, y);
      r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
    }
  }
  const int count = side * side;
  return {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), uint8_t(a / count)};
}

// Pixels that fill no whole square are dropped at the right and the far end of the rows: a width
// of 1001 at factor 4 gives 250.
Bitmap Reduced(const Bitmap& bitmap, int factor) {
  Bitmap reduced(bitmap.width / factor, bitmap.height / factor);
  for (int y = 0; y < reduced.height; ++y) {
    for (int x = 0; x < reduced.width; ++x) reduced.At(x, y) = AverageOfSquare(bitmap, x * factor, y * factor, factor);
  }
  return reduced;
}

std::string SizeFailure(std::string_view file) {
  const auto size = Bitmap::Measure(file);
  if (!size) return "it is no PNG or JPEG picture of a size that can be decoded";
  constexpr int64_t kMostPixels = int64_t(OutsidePicture::kLargestSquare) * OutsidePicture::kLargestSquare;
  // An empty result means the picture is accepted. 1000x4000 passes, being under 4,194,304 pixels;
  // the product is taken in 64 bits so that huge sizes cannot overflow.
  if (int64_t(size->width) * size->height <= kMostPixels) return {};
  return fmt::format("it is {}x{}, more pixels than a square of {}", size->width, size->height,
                     OutsidePicture::kLargestSquare);
}

}  // namespace

struct OutsidePicture::State {
  Decoded decoded;
  std::shared_ptr<engine::Texture> texture;
  bool isDone = false;
};

OutsidePicture OutsidePicture::FromBytes(const Tracked& owner, std::string bytes, int shownWidth) {
  const auto shared = std::make_shared<std::string>(std::move(bytes));
  // Moves the bytes out, so it can deliver them once. Holding them by shared pointer makes the
  // function cheap to copy, as std::function requires it to be copyable.
  const auto read = [shared] { return std::optional(std::move(*shared)); };
  return Start(owner, read, shownWidth);
}

OutsidePicture OutsidePicture::FromFile(const Tracked& owner, std::filesystem::path file, int shownWidth) {
  const auto read = [file] { return files::Read(file); };
  return Start(owner, read, shownWidth);
}

OutsidePicture OutsidePicture::Start(const Tracked& owner, std::function<std::optional<std::string>()> read,
                                     int shownWidth) {
  const auto state = std::make_shared<State>();
  const auto work = [state, read = std::move(read), shownWidth] {
    const std::optional<std::string> file = read();
    state->decoded = file ? Decode(*file, shownWidth) : Decoded{{}, "it is missing or unreadable"};
  };
  const auto deliver = [state] {
    // Empties the decoded bitmap but leaves the failure text in place. The done mark comes last,
    // once the texture is there to be found.
    if (state->decoded.bitmap) state->texture = Texture::Create(std::move(*std::exchange(state->decoded.bitmap, {})));
    state->isDone = true;
  };
  RunOnWorker(work, {owner, deliver}, Delivery::Repeatable, &kDecoders);
  return OutsidePicture(state);
}

OutsidePicture::Decoded OutsidePicture::Decode(std::string_view file, int shownWidth) {
  if (std::string failure = SizeFailure(file); !failure.empty()) return {{}, std::move(failure)};
  std::optional<Bitmap> bitmap = Bitmap::Decode(file);
  if (!bitmap) return {{}, "it is damaged"};
  // A width of 1000 shown at 300 gives factor 3 and a result 333 wide, not less than what is
  // shown. The height limits the factor so that a flat strip keeps at least one row. A picture
  // narrower than shown gives 0 and is left as it is.
  const int factor = shownWidth > 0 ? std::min(bitmap->width / shownWidth, bitmap->height) : 1;
  if (factor > 1) bitmap = Reduced(*bitmap, factor);
  return {std::move(bitmap), {}};
}

bool OutsidePicture::IsDone() const { return _state->isDone; }

Wait OutsidePicture::operator co_await() const {
  // The condition holds its own reference to the state, so the wait may outlast this object.
  return Until([state = _state] { return state->isDone; });
}

const std::shared_ptr<Texture>& OutsidePicture::Texture() const { return _state->texture; }

const std::string& OutsidePicture::Failure() const { return _state->decoded.failure; }

}  // namespace engine
