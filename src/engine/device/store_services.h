#pragma once

#include <string_view>

#include "engine/core/event.h"

// What a phone's store supplies. Here it is recorded and logged, and nothing leaves the machine.
namespace engine {

enum class ReviewError { NoError, StoreNotFound };

std::string_view NameOf(ReviewError error);

struct ReviewInfo {
  ReviewError error = ReviewError::NoError;
};

class ReviewFlow {
 public:
  // Completes in the next frame.
  static void Request(Callback<ReviewInfo> completed);
  // Does nothing with the result of a failed request.
  static void Launch(ReviewInfo info);
  static int LaunchCount();
};

class AnalyticsSdk {
 public:
  // Completes in the next frame, and tells whether the dependencies are there.
  static void CheckAndFixDependencies(Callback<bool> completed);
  static void SetCollectionEnabled(bool enabled);
  static bool IsCollectionEnabled();
};

}  // namespace engine
