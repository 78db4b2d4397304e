#pragma once

#include "engine/text/text.h"

// Places a curved pack title for the current language, once, before its first frame. Add it ahead of the title's
// RichTextCurve, so that a changed bend shows at once.
class TextPositionChanger : public engine::Component {
 public:
  // As the menu names the pack, except for "fairyTales" and "sea".
  std::string packName;
  engine::Ref<engine::Text> packNameText;

  void CheckPacks();

 protected:
  void Start() override { CheckPacks(); }

 private:
  void ChangePosVector(engine::Text& text, float YPosition);
  void ChangePos(engine::Text& text, float change);
  void ChangeScale(float scaleValues);
  void ChangeRichTextCurve(float force, float space);
  void FitLongTitles(const std::string& code);
};
