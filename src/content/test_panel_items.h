/*
 * Two thin components of the bundle test panel, which pass texts, a bar width and a click action
 * on to the interface objects they refer to. The references are used unchecked, so they must be
 * set before the methods run.
 */
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/button.h"

// A row of the bundle test panel.
class CustomBundleItemPrefab : public engine::Component {
 public:
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> bundleStatus;
  engine::Ref<engine::Object> progressImage;
  engine::Ref<engine::Button> addToQueueButton;
  engine::Ref<engine::Button> loadNowButton;

  void SetText(std::string text) { itemName->text = std::move(text); }
  void SetStatus(std::string status) { bundleStatus->text = std::move(status); }
  void UpdateProgress(float progressValue);
};

// A button of the bundle test panel.
class CustomSimpleButtonPrefab : public engine::Component {
 public:
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Button> button;
  engine::Callback<> buttonAction;

  void SetButtonTittle(std::string buttonTitle) { buttonText->text = std::move(buttonTitle); }

 protected:
  // The action is handed to the button here, so buttonAction has to be assigned before Start.
  void Start() override { button->onClick.Add(buttonAction); }
};
