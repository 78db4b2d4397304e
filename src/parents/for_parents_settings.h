#pragma once

#include "engine/core/scenes.h"
#include "engine/device/auto_rotation.h"
#include "engine/render/sprite.h"

namespace VantoroUtils::VTToolkitAppIntegration::ForParents {

struct PageData {
  // Names the menu item's object.
  std::string Name;
  // The catalogue term of the item's label.
  std::string Term;
  engine::Sprite MenuIcon;
  // Its root carries a PageSetup.
  engine::Template Content;
};

// The ways that the screen may turn while the parents' area is open.
struct ForParentsSceneOrientation {
  bool OrientationLeft = true;
  bool OrientationRight = true;
  bool OrientationTop = true;
  bool OrientationBottom = true;
};

class ForParentsSettings {
 public:
  static constexpr const char* kResource = "ForParentsSettings";

  // When it is hidden or not among the pages, the first page is shown.
  std::shared_ptr<PageData> ActivePage;
  std::vector<std::shared_ptr<PageData>> HiddenPages;
  bool HasMusicSwitch = true;
  bool HasSFXSwitch = false;
  bool HasOrientationButtons = false;
  bool _hasOwnOrientation = false;
  ForParentsSceneOrientation _forParentsSceneOrientation;

  // Saves the app's rotation rules and applies the scene's own, if it has any.
  void ApplyOrientation();
  void ResetOrientation() const;

 private:
  engine::ScreenOrientation _originalOrientation{};
  bool _originalLeft = false;
  bool _originalRight = false;
  bool _originalTop = false;
  bool _originalUpsideDown = false;
};

namespace Pages {

// Sits at the root of every page.
class PageSetup : public engine::Component {
 public:
  // Called once, right after the page is made.
  virtual void SetUpPage(std::shared_ptr<ForParentsSettings> settings) { _settings = std::move(settings); }

 protected:
  std::shared_ptr<ForParentsSettings> _settings;
};

}  // namespace Pages

}  // namespace VantoroUtils::VTToolkitAppIntegration::ForParents
