#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace engine {

// A button that opens a scrolling list of options. A press beside the list closes it.
class Dropdown : public Button {
 public:
  // Shows the chosen option, and lends its font and colour to the list.
  Ref<Text> captionText;
  // Raised with the index, after the caption has changed.
  Event<int> onValueChanged;
  Color listColor = kWhite;
  Color chosenColor = Color::Hex(0xdcefff);
  // Rows are as large as the dropdown itself.
  float visibleRows = 6.5f;

  const std::vector<std::string>& Options() const { return _options; }
  void ClearOptions();
  void AddOption(std::string text);
  int Value() const { return _value; }
  // Clamped to the options.
  void SetValue(int index);

  bool IsExpanded() const { return bool(_popup); }
  void Show();
  void Hide();

 protected:
  void Click() override { Show(); }
  void Disabled() override;

 private:
  void RefreshCaption();
  Object& AddPopup();
  Object& AddList();
  void AddRow(Object& rows, int index);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Object> _popup;
};

}  // namespace engine
