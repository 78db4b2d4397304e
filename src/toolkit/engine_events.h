#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "toolkit/settings_asset.h"

// The events that components offer to the scenes that carry them.
namespace VantoroUtils::VTToolkitUtilities::AppUtils::Events {

using CustomEngineEvent = engine::Event<>;
using StringEngineEvent = engine::Event<const std::string&>;
using Texture2DEngineEvent = engine::Event<const std::string&, std::shared_ptr<engine::Texture>>;
using AssetEngineEvent = engine::Event<std::shared_ptr<SettingsAsset>>;

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Events
