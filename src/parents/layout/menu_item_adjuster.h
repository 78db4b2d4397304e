#pragma once

#include "engine/render/image.h"
#include "toolkit/adjuster.h"
#include "toolkit/state_button.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

using VTToolkitUIElements::UIKit::Adjuster;
using VTToolkitUIElements::UIKit::StateButton;

// One entry of the side menu: an icon with its name beside it, or, on a tablet in landscape, below it.
class MenuItemAdjuster : public Adjuster {
 public:
  static constexpr float s_menuCornersRadius = 19;

  engine::Ref<StateButton> _button;
  engine::Ref<engine::Object> _itemName;
  engine::Ref<engine::Object> _smallName;
  // Marks the item of the shown page.
  engine::Ref<engine::Image> _pointer;
  engine::Ref<engine::Object> Page;

  void Init(engine::Object& page, engine::Sprite icon, engine::Callback<MenuItemAdjuster&> callback,
            const std::string& name);
  void Activate();
  void ResetItem();
  void UpdateLayoutManually() { UpdateLayout(); }
  void SetNameState(bool state) { _itemName->SetActive(state); }

 protected:
  void UpdateLayout() override;
};

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
