#pragma once

#include "scenes/kit/buttons.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"

// Each fills one card of the toolkit scene.
namespace exhibits {

inline constexpr engine::Color kInk = engine::Color::Hex(0x3b3160);
inline constexpr engine::Color kPale = engine::Color::Hex(0xe6e0fb);

// A button at the foot of the card, named as it is labelled, and the things that stand above it.
engine::Button& AddAction(engine::Object& card, const std::string& label);
engine::Text& AddReadout(engine::Object& card, std::string name, std::string text);
engine::Image& AddIcon(engine::Object& card, std::string name, std::string_view picture, float x = 0);

// Motion.
void AddPulse(engine::Object& card);
void AddMover(engine::Object& card);
void AddPopup(engine::Object& card);
void AddCurtain(engine::Object& card);

// Controls and data.
void AddCheckbox(engine::Object& card);
void AddCounter(engine::Object& card);
void AddLoader(engine::Object& card);
void AddLink(engine::Object& card);

// Fitting the screen.
void AddProportions(engine::Object& card);
void AddArrows(engine::Object& card);
void AddLayers(engine::Object& card);
void AddMeters(engine::Object& card);

}  // namespace exhibits
