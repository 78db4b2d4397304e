#pragma once

#include "engine/core/object.h"

// Each of these acts once, before its first frame.

// Smaller on a squarish screen.
class BackButtonScaler : public engine::Component {
 protected:
  void Start() override;
};

// Enlarges a scroll view on squarish and on long screens.
class UIChanger : public engine::Component {
 public:
  engine::Ref<engine::Object> scrollView;

 protected:
  void Start() override;
};

// Moves two buttons apart on a phone.
class LeftAndRightButtons : public engine::Component {
 public:
  engine::Ref<engine::Object> left;
  engine::Ref<engine::Object> right;

 protected:
  void Start() override;
};

// Gives the canvas on its object a random sorting order.
class OrderLayerChanger : public engine::Component {
 protected:
  void Start() override;
};

// Lets the canvas on its object sort with its parent again.
class CanvasToggle : public engine::Component {
 protected:
  void Start() override;
};
