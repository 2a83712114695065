#pragma once

#include "club/roster/Player.h"
#include "economy/Cost.h"
#include "engine/tween/Tween.h"
#include "people/crowd/People.h"
#include "screens/building/WorldOverlay.h"
#include "ui/widgets/ImageSelect.h"

namespace engine {
class RichLabel;
}

namespace VellPackage::Tycoon::Adoptor {
class PeopleEntityControl;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class MenuPeopleFollow;

// A marker that stays over a walker's head, and is tall enough for a tap on the figure to hit it too.
class FollowSlot : public WorldOverlay {
 public:
  static void Describe(TypeBuilder<FollowSlot>& type);

  Handle<MenuPeopleFollow> menu;
  Handle<Node> followTarget;
  // The marker's own rectangle.
  Handle<Node> trans;

 protected:
  // A tutorial can forbid it.
  static bool MaySelect();
  static void Greet(int genderType);

  void PlaceMarkers() override;
  void Follow(Handle<Node> target);
  Handle<PeopleEntityControl> Walker() const;
  // The icon or balloon, which stands above the head.
  virtual Handle<Node> Icon() const = 0;
};

// Shows a player's condition, and what they have just gained.
class UIPlayerFollowSlot : public FollowSlot {
 public:
  static void Describe(TypeBuilder<UIPlayerFollowSlot>& type);

  void Init(Ref<Player> shown, Handle<Node> target);
  void StatUpEffect(Ref<Character> character, EffectOptionTable table);
  void OnMarkAnimEnd() { effectMark->SetActive(false); }
  void OnButtonSelect();

  ImageSelect conditionImg;
  Handle<Node> imgTrans;  // The condition icon.
  int charUID = 0;
  // Has a canvas group.
  Handle<Node> effectMark;
  Handle<RichLabel> effectText;
  float effectMarkStartY = 0, effectMarkEndY = 0;

 protected:
  void DoOnDisable() override;
  void PlaceMarkers() override;
  Handle<Node> Icon() const override { return imgTrans; }

 private:
  Ref<Player> player;
  Tween tween, tween2;
};

// The balloon of someone who could be signed: white for a newcomer, yellow for a former player.
class UIRecruitFollowSlot : public FollowSlot {
 public:
  static void Describe(TypeBuilder<UIRecruitFollowSlot>& type);

  void Init(Ref<People> person, Handle<Node> target);
  void OnButtonSelect();

  Handle<Node> msgTrans;
  int charUID = 0;
  std::vector<Handle<Image>> iBalloon;

 protected:
  Handle<Node> Icon() const override { return msgTrans; }

 private:
  Ref<People> people;
};

// The mark of a visitor with a request.
class UISpecFollowSlot : public FollowSlot {
 public:
  static void Describe(TypeBuilder<UISpecFollowSlot>& type);

  // The one tapped last.
  static inline Handle<UISpecFollowSlot> selectedSlot;

  void Init(Ref<People> person, Handle<Node> target);
  void OnButtonSelect();
  // The dialog's answer.
  void ActionRes(bool ok, int upFan, Cost reward);

  Handle<Node> msgTrans;
  Handle<Image> reqIcon;
  // The answer's, once it has come.
  Cost reward;
  int upFan = 0;

 protected:
  Handle<Node> Icon() const override { return msgTrans; }

 private:
  // Pays once the result has been read, when the mark is long gone.
  static void ConfirmDlg(int upFan, Cost reward, Vec3 visitorPosition);

  Ref<People> people;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
