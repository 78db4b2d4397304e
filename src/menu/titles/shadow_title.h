#pragma once

#include "engine/text/text.h"

// Makes its object's text the shadow of a sibling title: once, shortly after the start, it copies the title's place,
// size and bend.
class ShadowTitle : public engine::Component {
 public:
  engine::Ref<engine::Text> title;
  // Lets the shadow lie `change` below the title in place of the usual distance. For the sea pack, the language
  // decides.
  bool sea = false;
  float change = 0;

 protected:
  void Start() override { StartRoutine(FollowTitle()); }

 private:
  engine::Task FollowTitle();
  engine::Task Enable();
  void ChangeValue();
};
