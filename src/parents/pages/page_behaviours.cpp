#include "parents/pages/page_behaviours.h"

#include "toolkit/app_player_prefs.h"

namespace VantoroUtils::VTToolkitUtilities::ForParents {

using namespace engine;
using namespace AppUtils::Storage;

void DropDownBehaviour::Created() {
  if (!_isOpenOnAwake) ShowHide();
}

void DropDownBehaviour::ShowHide() {
  _button->ChangeState();
  _paragraph->SetActive(!_paragraph->IsActiveSelf());
}

void OrientationToggleBehaviour::Start() {
  const std::string stored = AppPlayerPrefs::GetString(AppSection::Core, AppStorageKey::Orientation, kHorizontalValue);
  (stored == kHorizontalValue ? _buttonHorizontal : _buttonVertical)->ChangeState();
}

void OrientationToggleBehaviour::Toggle(const StateButton& button) {
  if (button.IsPressedState()) return;
  _buttonVertical->ChangeState();
  _buttonHorizontal->ChangeState();
  _orientationEvent->Invoke();
}

}  // namespace VantoroUtils::VTToolkitUtilities::ForParents
