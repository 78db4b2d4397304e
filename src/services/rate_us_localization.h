#pragma once

#include <string>

namespace EngineUtils {

// The texts of the Amazon prompt, in the language that was current when one was first asked for.
class RateUsLocalization {
 public:
  static std::string GetDefaultLanguageRateUsTitle();
  static std::string GetDefaultLanguageRateUsDescription();
  static std::string GetDefaultLanguageRateUsNow();
  static std::string GetDefaultLanguageRateUsLater();
};

}  // namespace EngineUtils
