#pragma once

#include <string>

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {

enum class AppSection { Core, Gameplay, Parental, InApp, ABTest };

enum class AppStorageKey {
  Meta,
  Data,
  ImagesMd5,
  MusicVolume,
  SfxVolume,
  MainABTestStatus,
  UnknownExperiment,
  ParentalGate,
  Paywall,
  Orientation,
};

// The enumerator's name. Stored keys and folder names are built from these, so they must never change.
std::string ToString(AppSection section);
std::string ToString(AppStorageKey key);

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage
