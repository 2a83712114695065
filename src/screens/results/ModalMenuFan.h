#pragma once

#include "engine/tween/Curve.h"
#include "ui/modal/ModalMenu.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// "modalFan": likes and dislikes race each other, and then the message shows. Its contents are a glm::ivec2 of the two.
class ModalMenuFan : public MenuOf<ModalMenuFan, TextModal> {
 public:
  static void Describe(TypeBuilder<ModalMenuFan>& type);

  void Init(const ModalContents& modalContents) override;
  // Ends the race first.
  void OnBackEvent() override;

  Handle<Node> matchAnchor;  // Leans towards the side that leads.
  Handle<Label> likeText, dislikeText;
  Handle<Node> closeBtn, msgObject;
  Curve likeEaseCurve, dislikeEaseCurve;

 private:
  void Update() override;
  void StartRace();
  Tween Count(int& current, int target, const Curve& ease);
  void ShowCounts();
  void OnCountComplete();
  void ShowResult(bool isShown);

  int likeNum = 0, dislikeNum = 0;
  int currentLikeNum = 0, currentDislikeNum = 0;
  int completeCount = 0;
  float lerpX = 0;
  Tween seq;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
