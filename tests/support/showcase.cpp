/*
 * Builds a demo scene out of a sprite, a clipped and scrolling text panel, two buttons and an
 * alert. LaunchShowcase registers the builder under a name and then loads the scene by that name,
 * so the order of the two calls matters. The tap button and the alert's "Yes" both end in
 * CountTap, which keeps its count in the preferences.
 */
#include "support/showcase.h"

#include "engine/audio/jukebox.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/device/alerts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/stage.h"

using namespace engine;

namespace {

constexpr Color kInk = Color::Hex(0x3b3566);
constexpr const char* kLines[] = {
    "Join the dots, <color=#ea3265>scratch</color> the picture into colour and rebuild it as a puzzle.",
    "صِل النقاط ثم لوّن الصورة وركّب القطع",
    "ต่อจุดให้เป็นภาพแล้วระบายสีและต่อจิ๊กซอว์",
    "बिंदुओं को जोड़ो, चित्र में रंग भरो और पहेली बनाओ",
    "てんをつないで、色をぬって、パズルを作ろう",
};

void AddTextPanel(Object& canvas) {
  Image& panel = AddBlock(canvas, "panel", kWhite, 24);
  // The panel takes pointer hits itself, so that a drag starting between two lines still has
  // something to land on.
  panel.raycastTarget = true;
  panel.GetObject().Rect().Place(kRight, {-380, 0}, {640, 800});
  panel.GetObject().Add<RectMask>();

  Object& lines = panel.GetObject().AddChild("lines");
  // Pivot and anchor are both at the top: the height starts at 0 and comes from the fitter, so the
  // column grows downwards and its first line stays in place.
  lines.Rect().Pivot(kTop).Place(kTop, {}, {640, 0});
  auto& column = lines.Add<VerticalLayoutGroup>();
  column.padding = Edges::All(30);
  column.spacing = 40;
  column.childForceExpandWidth = true;
  lines.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (const char* line : kLines) AddLabel(lines, "line", line, 60, kInk);
  panel.GetObject().Add<ScrollRect>().content = lines.Rect();
}

void CountTap(Ref<Object> fox) {
  const int taps = Prefs::GetInt("taps") + 1;
  // Before it counts, so that a counted tap shows that the game got past a line of its log.
  log::Info("Tap {}", taps);
  Prefs::SetInt("taps", taps);
  Jukebox::Play(Jukebox::kSounds, AudioClip::Load("sounds/picture-jump"));
  // Ends a jump still under way before the next begins. The jump is relative to where the fox is,
  // so one begun in mid-air would land there too.
  tween::Kill(*fox, true);
  tween::LocalJump(fox, {}, 1, 1, 0.5f).Relative();
}

void BuildShowcase() {
  AddCamera(Color::Hex(0xbfe6ff));
  AddEventSystem();
  Object& fox = Object::Create("fox").At({-3.5f, 1});
  fox.Add<SpriteRenderer>(Sprite::Load("mascot/portrait"));

  Object& canvas = Object::Create("canvas");
  MakeCanvas(canvas);
  AddTextPanel(canvas);
  Button& tap = AddTextButton(canvas, "tap", "Jump");
  tap.GetObject().Rect().Place(kBottomLeft, {300, 150}, {420, 120});
  // The captured reference is to the object in the scene, not to a local, so it outlives this
  // function.
  tap.onClick.Add(fox, [&fox] { CountTap(fox); });
  AddBackButton(canvas).onClick.Add(fox, [&fox] {
    // "Yes" counts in the same preference as the button; "No" carries no action.
    Alerts::Show({"One more?", "The fox would like to jump.", {{"Yes", {fox, [&fox] { CountTap(fox); }}}, {"No"}}});
  });
}

}  // namespace

void LaunchShowcase() {
  Scenes::Register("Showcase", BuildShowcase);
  Scenes::Load("Showcase");
}
