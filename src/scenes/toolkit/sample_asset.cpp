/*
 * Registers a factory for the string asset "Sample". The loader's card asks for it by that name
 * and shows the name, not the text.
 */
#include "scenes/toolkit/sample_asset.h"

#include "engine/core/resources.h"
#include "toolkit/variables.h"

using namespace engine;
using VantoroUtils::SettingsAsset;
using VantoroUtils::VTToolkitUtilities::AppUtils::Variables::StringVariable;

void RegisterToolkitSampleAsset() {
  Resources::RegisterAsset<SettingsAsset>("Assets/Settings/Sample.asset", [] {
    const auto asset = std::make_shared<StringVariable>("Hello!");
    asset->name = "Sample";
    return asset;
  });
}
