#pragma once

#include "engine/core/component.h"
#include "toolkit/engine_events.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage {

// Loads what is registered as a SettingsAsset at `_path` + `_assetName` + ".asset", and reports in the next frame.
class DataLoader : public engine::Component {
 public:
  Events::AssetEngineEvent _onLoadSuccess;
  engine::Event<> _onLoadFail;
  std::string _path = "Assets/Settings/";
  std::string _assetName;

  void LoadAsset() { StartTask(Load(_path + _assetName + ".asset")); }

 private:
  engine::Task Load(std::string address);
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Storage
