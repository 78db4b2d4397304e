#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "toolkit/settings_asset.h"

namespace VantoroUtils::VTToolkitUtilities::AppUtils::Events {

class GameEventListener;

// An event that lives as an asset, so that whoever raises it need not know who listens.
class GameEvent : public SettingsAsset {
 public:
  // The listener that registered last hears it first.
  void Invoke();
  virtual void AddListener(GameEventListener& listener);
  virtual void RemoveListener(GameEventListener& listener);

 private:
  std::vector<engine::Ref<GameEventListener>> _eventListeners;
};

// Listens for as long as it is enabled.
class GameEventListener : public engine::Component {
 public:
  std::shared_ptr<GameEvent> _event;
  engine::Event<> _response;

  void OnEventInvoked() { _response(); }

 protected:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace VantoroUtils::VTToolkitUtilities::AppUtils::Events
