/*
 * Turns an enumerator into its name by using its value as an index, so each table must keep its
 * enum's order; at() throws for a value past the end.
 */
#include "toolkit/app_section.h"

#include <array>

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {

std::string ToString(AppSection section) {
  static constexpr std::array kNames{"Core", "Gameplay", "Parental", "InApp", "ABTest"};
  return kNames.at(size_t(section));
}

std::string ToString(AppStorageKey key) {
  static constexpr std::array kNames{
      "Meta",         "Data",    "ImagesMd5",  "MusicVolume", "SfxVolume", "MainABTestStatus", "UnknownExperiment",
      "ParentalGate", "Paywall", "Orientation"};
  return kNames.at(size_t(key));
}

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage
