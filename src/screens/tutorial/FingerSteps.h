#pragma once

#include "ui/tutorial/TutorialAction.h"

namespace engine {
class Camera;
}

// The steps that point at something with a finger. The finger is a node anchored to the centre of a full-screen parent.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Holds the finger and the cameras through which it looks. Every step of this kind ends at once.
class FingerStep : public TutorialAction {
 public:
  static void Describe(TypeBuilder<FingerStep>& type);
  void Close() override {}

  Handle<Node> fingerRect;
  Vec3 offset{0};  // World units.

 protected:
  void OnEnabled() override;
  // Moves the finger over a world position as the camera sees it.
  void PointAt(const Camera& camera, Vec3 worldPosition);

  Handle<Camera> mainCam, uiCam;
  Vec2 screenArea{0};
};

// Points at the first house of a family in the town, or at a button of the house's sub-menu.
class HouseFingerStep : public FingerStep {
 public:
  enum Target { kHouse, kRemove, kUpgrade, kDetail, kMove, kHide };

  static void Describe(TypeBuilder<HouseFingerStep>& type);
  void Next(EndCallback endCallback) override;

  int targetIndex = kHouse;  // A Target; any other value does nothing.

  // The model of the house that the finger points at, while it points at a house.
  Handle<Node> PointedHouse() const;

 protected:
  virtual std::string Group() const = 0;

 private:
  void LateUpdate() override;
  // Brings the house into view between the town's bars, clear of the step's words and of the finger's hand below it.
  // False while the words have not yet been laid out.
  bool FrameHouse();

  Vec3 housePos{0};
  Handle<Node> target;
  bool isFramePending = false;
};

class SBTuaFingerToHouse : public HouseFingerStep {
 public:
  static void Describe(TypeBuilder<SBTuaFingerToHouse>& type);

  std::string houseName;  // A family such as "hTraining".

 private:
  std::string Group() const override { return houseName; }
};

class SBTuaFingerToTraining : public HouseFingerStep {
 public:
  static void Describe(TypeBuilder<SBTuaFingerToTraining>& type);

 private:
  std::string Group() const override { return "hTraining"; }
};

// On the finger's node: turns the hand over, to point down from above, while its tip is so near the bottom of the
// screen that the hand below it would be cut off.
class FingerTurn : public Component {
 public:
  static void Describe(TypeBuilder<FingerTurn>& type);

  float reach = 110;  // Units the hand takes below its tip.

 private:
  void LateUpdate() override;

  bool turned_ = false;
};

// Presses the town bar's build-mode button.
class SBTuaBuildModeToggle : public InstantTutorialAction {
 public:
  static void Describe(TypeBuilder<SBTuaBuildModeToggle>& type);

 private:
  void Act() override;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
