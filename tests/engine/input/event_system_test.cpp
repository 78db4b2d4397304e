/*
 * Sends scripted fingers, mouse and keys through the input queue and checks which objects the
 * event system tells, and in what order. Two blocks, 200 units wide and centred at -200 and 200,
 * carry probes that log each event as a word; Take returns that log and empties it. The log is
 * therefore compared piece by piece, and an event left untaken would show up in the next
 * comparison.
 */
#include "engine/input/event_system.h"

#include "engine/input/input_queue.h"
#include "engine/input/raycasters.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "support/gestures.h"
#include "support/pointer_probe.h"

using namespace engine;

namespace {

class EventSystemTest : public GestureTest {
 protected:
  void Launch() override {
    canvas = MakeCanvas();
    events = EventSystem::Current();
    left = Block(canvas->AddChild("left"), {-200, 0}).Add<PointerProbe>();
    right = Block(canvas->AddChild("right"), {200, 0}).Add<PointerProbe>();
  }

  static Object& Block(Object& object, Vec2 position) {
    object.Rect().Place(kCenter, position, {200, 200});
    object.Add<Image>();
    return object;
  }

  Spot Beside(Spot spot, float pixels) { return spot.point + Vec2(pixels, 0); }

  Ref<Object> canvas;
  Ref<EventSystem> events;
  Ref<PointerProbe> left, right;
};

}  // namespace

TEST_F(EventSystemTest, ATapOnAChildClimbsToItsHandlerAndIsCounted) {
  // The child stands 250 above a parent 200 high, so the two do not overlap: whatever the left
  // probe logs has climbed from the child, which has no probe.
  Object& child = Block(left->GetObject().AddChild("child"), {0, 250});
  Tap(child);
  // A move of 9 pixels still counts as a tap, and a quick second tap raises the count to 2. After
  // the pause of 0.3 s the count starts again at 1.
  Drag(child, Beside(child, 9));
  StepSeconds(0.3f);
  Tap(child);
  EXPECT_EQ(left->Take(), "down up click1 exit down up click2 exit down up click1 exit ");
}

TEST_F(EventSystemTest, ADragDropsOnWhatIsUnderTheFingerUnlessItIsRefused) {
  Drag(*left, *right, 1);
  EXPECT_EQ(left->Take(), "down exit begin drag up end ");
  EXPECT_EQ(right->Take(), "drop exit ");

  // Clearing pointerDrag in the down handler refuses the drag: no begin, drag or end follows,
  // while the up still arrives.
  left->onDown = [](PointerEvent& event) { event.pointerDrag = nullptr; };
  Drag(*left, *right, 1);
  EXPECT_EQ(left->Take(), "down exit up ");
}

TEST_F(EventSystemTest, AnInterruptedDragEndsAndItsFingerStaysDead) {
  const std::pair<std::function<void(bool)>, const char*> interruptions[] = {
      {[&](bool on) { events->enabled = on; }, "end up exit "},
      {[&](bool on) { events->GetObject().SetActive(on); }, "end up exit "},
      {[&](bool on) { app->SetPaused(!on); }, "up end exit "},
      {[&](bool on) { on ? void(MakeCanvas()) : events->GetObject().Destroy(); }, "end up exit "},
  };
  for (const auto& [setRunning, ending] : interruptions) {
    FingerDown(*left);
    FingerMove(Beside(*left, 30));
    EXPECT_EQ(left->Take(), "down begin drag ");
    setRunning(false);
    Step(2);
    EXPECT_EQ(left->Take(), ending);
    setRunning(true);
    // The finger is still down from before the interruption. Neither its move nor its lift may
    // reach anything; only a new press counts.
    FingerMove(*left);
    FingerUp();
    EXPECT_EQ(left->Take(), "");
  }
}

TEST_F(EventSystemTest, LosingTheFocusEndsAPressWithoutAClick) {
  FingerDown(*left);
  InputQueue::Focus(false);
  Step();
  EXPECT_EQ(left->Take(), "down up exit ");
}

TEST_F(EventSystemTest, AHandlerThatSwitchesItOffShutsOutTheOtherFingerOfTheFrame) {
  left->onDown = [&](PointerEvent&) { events->enabled = false; };
  // Queued without a step, this touch shares its frame with the press of the tap below, and its
  // handler runs first.
  InputQueue::Touch(1, TouchPhase::Began, Spot(*left).point);
  Tap(*right);
  EXPECT_EQ(left->Take(), "down up exit ");
  EXPECT_EQ(right->Take(), "");
  EXPECT_EQ(ObjectAt(*right), nullptr);
}

TEST_F(EventSystemTest, ATargetMayThrowAndDieInMidPress) {
  expectedFaults = 1;
  left->onDown = [&](PointerEvent&) {
    left->GetObject().Destroy();
    throw std::runtime_error("oops");
  };
  // The drag goes on after its target is gone: the right block sees the finger leave but gets no
  // drop. The tap that follows shows that neither the throw nor the dead target blocks later
  // input.
  Drag(*left, *right);
  Tap(*right);
  EXPECT_EQ(right->Take(), "exit down up click1 exit ");
}

TEST_F(EventSystemTest, MasksGroupsAndRaycastersDecideWhatIsReached) {
  Object& target = left->GetObject();
  Object& cover = Block(canvas->AddChild("cover"), {-200, 0});
  // Its offset of 400 from the cover's -200 lands it exactly on the right block. The mask on the
  // cover, which spans -300 to -100, then cuts it off there.
  Object& overhang = Block(cover.AddChild("overhang"), {400, 0});
  EXPECT_EQ(ObjectAt(*right), &overhang);
  cover.Add<RectMask>();
  EXPECT_EQ(ObjectAt(*right), &right->GetObject());

  auto& group = cover.Add<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(ObjectAt(target), &target);
  group.blocksRaycasts = true;
  cover.Add<Canvas>();
  auto& raycaster = cover.Add<GraphicRaycaster>();
  EXPECT_EQ(ObjectAt(target), &cover);
  // With a canvas of its own the cover is reached through its own raycaster, so switching that off
  // uncovers the block beneath.
  raycaster.enabled = false;
  EXPECT_EQ(ObjectAt(target), &target);
}

TEST_F(EventSystemTest, CollidersAreSortedAmongTheGraphicsByTheirRenderer) {
  Object& camera = Object::Create("camera");
  camera.Add<Camera>();
  camera.Add<ColliderRaycaster>();
  Step();
  Object& piece = Object::Create("piece").At(left->GetObject().Position());
  piece.Add<CircleCollider>();
  auto& renderer = piece.Add<SpriteRenderer>(Sprite(), -1);
  auto& probe = piece.Add<PointerProbe>();
  Tap(piece);
  EXPECT_EQ(probe.Take(), "collider ");
  // At order -1 the piece lay behind the block's image and got no press; at 1 it is in front.
  renderer.sortingOrder = 1;
  Tap(piece);
  EXPECT_EQ(probe.Take(), "collider down up click1 exit ");
}

TEST_F(EventSystemTest, TheMouseClicksAndKeysReachTheSelectedObject) {
  InputQueue::MouseMove(Spot(*left).point);
  InputQueue::MousePress(MouseButton::Left, true);
  InputQueue::MousePress(MouseButton::Left, false);
  StepSeconds(0.2f);
  // Unlike a lifted finger, the mouse stays over the block after the click, so there is no exit.
  EXPECT_EQ(left->Take(), "down up click1 ");

  events->SetSelected(right->GetObject());
  InputQueue::KeyPress(Key::Right, true);
  InputQueue::KeyPress(Key::Submit, true);
  // Both keys stay down. The move repeats only after a longer first wait, once in the first 0.45 s
  // and twice in the next 0.22 s; submit does not repeat.
  StepSeconds(0.45f);
  EXPECT_EQ(right->Take(), "move submit ");
  StepSeconds(0.22f);
  EXPECT_EQ(right->Take(), "move move ");
}
