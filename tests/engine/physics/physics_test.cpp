/*
 * Checks which points colliders cover, what a raycast finds and when contacts are reported.
 * Contacts are found as the engine steps, whereas the point and ray queries here are answered
 * without one.
 */
#include "engine/physics/physics.h"

#include <array>

#include "support/engine_test.h"

using namespace engine;
using PhysicsTest = EngineTest;

namespace {

struct Sensor : Component, ITriggerHandler {
  std::string met;
  void OnTriggerEnter(Collider& other) override { met += other.GetObject().name; }
};

}  // namespace

TEST_F(PhysicsTest, ShapesFollowTheirObject) {
  Object& object = Object::Create("shapes").At({10, 0});
  object.localRotation = 90;
  object.SetScale(2);
  auto& box = object.Add<BoxCollider>(Vec2(4, 1));
  auto& circle = object.Add<CircleCollider>(1.f);
  circle.offset = {3, 0};
  auto& notched = object.Add<PolygonCollider>(std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {0, 0}, {-1, 1}});

  // Scaled by 2 and turned by 90 degrees, the box spans x 9 to 11 and y -4 to 4.
  EXPECT_TRUE(box.OverlapPoint({10, 3.9f}));
  EXPECT_FALSE(box.OverlapPoint({11.1f, 0}));
  EXPECT_TRUE(circle.OverlapPoint({10, 7.9f}));
  // The offset turns and scales too, putting the centre at (10, 6) with radius 2. This point is
  // about 2.5 away, though inside the bounding square.
  EXPECT_FALSE(circle.OverlapPoint({11.8f, 7.8f}));
  EXPECT_TRUE(notched.OverlapPoint({11, 0}));
  EXPECT_FALSE(notched.OverlapPoint({9, 0}));
  object.SetScale(0);
  EXPECT_EQ(Physics::OverlapPoint({10, 0}), nullptr);
}

TEST_F(PhysicsTest, ARayFindsLiveCollidersAsFarAsTheBufferGoes) {
  for (const char* name : {"off", "a", "b", "c"}) Object::Create(name).Add<BoxCollider>();
  // All four boxes lie at the origin, and this query returns the first, "off".
  Physics::OverlapPoint({})->enabled = false;
  std::array<RaycastHit, 2> hits;
  ASSERT_EQ(Physics::Raycast({}, hits), 2);
  EXPECT_EQ(hits[0].object->name + hits[1].object->name, "ab");
  EXPECT_EQ(Physics::Raycast({5, 5}, hits), 0);
}

TEST_F(PhysicsTest, AContactIsReportedOnceToBothSidesAndNeedsATrigger) {
  Object& bar = Object::Create("bar");
  Object& post = Object::Create("post");
  auto& trigger = bar.Add<BoxCollider>(Vec2(10, 1));
  post.Add<BoxCollider>(Vec2(1, 10));
  auto &barSensor = bar.Add<Sensor>(), &postSensor = post.Add<Sensor>();
  Step();
  EXPECT_EQ(barSensor.met, "");

  trigger.isTrigger = true;
  Step(3);
  EXPECT_EQ(barSensor.met + postSensor.met, "postbar");
  // Moving apart and back makes a second contact, while three steps of resting together made just
  // one.
  for (const float x : {20.f, 0.f}) {
    post.At({x, 0});
    Step();
  }
  post.Destroy();
  Step(2);
  EXPECT_EQ(barSensor.met, "postpost");
}
