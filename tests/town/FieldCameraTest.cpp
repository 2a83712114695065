/*
 * Drives the town camera with touch gestures, scripted wheel input and the bus events, then reads
 * back the anchor that carries the camera and its field of view. The camera is reached through its
 * singleton, which the tests expect to exist once TownFixture has entered the town.
 */
#include "club/town/TrafficControl.h"
#include "engine/render/Camera.h"
#include "tests/town/TownFixture.h"
#include "town/camera/FieldCamControl.h"

namespace drive::Career {
namespace {

class FieldCameraTest : public TownFixture {
 protected:
  static FieldCamControl& Rig() { return *FieldCamControl::Instance; }

  // The touch begins at zero, so the distance is also the final touch position.
  static void Drag(Vec2 distance) {
    Rig().OnTouchBegin(Vec2(0));
    Rig().OnTouchMove(distance);
    Rig().OnTouchEnd(distance);
  }
};

TEST_F(FieldCameraTest, DraggingPansAsFarAsTheTownReaches) {
  const Vec3 start = Rig().camMoveAnchor->LocalPosition();
  Drag({0.5f, 0});
  // The anchor moves against the finger: a drag of 0.5 to the right lowers x by half of panSpeed.
  EXPECT_NEAR(Rig().camMoveAnchor->LocalPosition().x, start.x - 0.5f * Rig().panSpeed, 0.001f);

  Drag({-100, -100});
  const Vec3 corner = Rig().camMoveAnchor->WorldPosition();
  // The area rectangle is flat, so its y is compared with the world's z.
  EXPECT_NEAR(corner.z, FieldCamControl::fieldAlignedAreaRect.max.y, 0.001f);
  EXPECT_LE(corner.x, FieldCamControl::fieldAlignedAreaRect.max.x + 0.001f);

  FieldCamControl::PausePanning();
  Drag({1, 1});
  EXPECT_EQ(Rig().camMoveAnchor->WorldPosition(), corner);
}

TEST_F(FieldCameraTest, TheWheelZoomsWithinItsRange) {
  test::Play("wheel 640,400 50\nwait 0.1");
  EXPECT_EQ(Rig().cam->fieldOfView, Rig().pinchZoom->fovRange.min);
}

TEST_F(FieldCameraTest, TheCameraFollowsTheBusInAndLetsGoAfterIt) {
  TrafficControl::ShowBus();
  test::Play("wait 8");
  EXPECT_LT(glm::distance(Rig().camMoveAnchor->WorldPosition(), TrafficControl::Instance->busAnchor->WorldPosition()),
            4);
  EXPECT_NEAR(Rig().cam->fieldOfView, 8, 0.01f);
  TrafficControl::OutBus();
  test::Play("wait 5");
  EXPECT_NEAR(Rig().cam->fieldOfView, 15, 0.01f);
}

}  // namespace
}  // namespace drive::Career
