#include "engine/render/outside_picture.h"
#include "engine/core/workers.h"
#include "support/engine_test.h"
#include "support/gradient_picture.h"
#include "support/thread_count.h"

using namespace engine;
using OutsidePictureTest = EngineTest;

namespace {

constexpr int kPictures = 100;
constexpr int kSide = 1024;

// As a shelf of a hundred apps asks for their icons.
TEST_F(OutsidePictureTest, AHundredDecodeOnAFewSharedThreads) {
  const Tracked owner;
  // Slow to decode, so that all of them are still waiting when the threads are counted.
  const std::string file = GradientPicture(kSide);
  const int threadsBefore = ThreadCount();
  std::vector<OutsidePicture> pictures;
  for (int i = 0; i < kPictures; ++i) pictures.push_back(OutsidePicture::FromBytes(owner, file));
  EXPECT_LE(ThreadCount() - threadsBefore, kWorkerThreads);
  Step();
  for (const OutsidePicture& picture : pictures) {
    ASSERT_TRUE(picture.Texture()) << picture.Failure();
    EXPECT_EQ(picture.Texture()->Width(), kSide);
  }
}

}  // namespace
