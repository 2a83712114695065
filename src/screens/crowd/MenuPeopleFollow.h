#pragma once

#include "ui/menu/Menu.h"

namespace engine {
class Camera;
}

namespace VellPackage::Tycoon::Adoptor {
class People;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;

// The markers over the walkers: a player's condition, a recruit's balloon and a visitor's request.
class MenuPeopleFollow : public MenuImmediatly<MenuPeopleFollow> {
 public:
  static void Describe(TypeBuilder<MenuPeopleFollow>& type);

  void Opening() override;
  void InitFollow();

  void OnNewPeopleInstance(Handle<Node> t);
  void OnPeopleRemove(Handle<Node> t);
  void OnPeopleManagerStart() { InitFollow(); }
  void OnPeopleManagerEnd() {}

  void NewPlayerInstance(const Ref<Player>& player, Handle<Node> target);
  void NewRecruitInstance(const Ref<People>& people, Handle<Node> target);
  void NewSpecInstance(const Ref<People>& people, Handle<Node> target);

  Handle<Node> playerFollowSlot, recruitFollowSlot, specFollowSlot;
  Handle<Node> anchorPlayer, anchorRecruit, anchorSpecReq;
  // How far an icon floats above its walker; the distance grows as the camera zooms in.
  float imgPosOffset = 5;
  Handle<Camera> mainCam;
  Vec2 screenArea{0};

 protected:
  void OnDisabled() override;

 private:
  // Where the markers of such a person are; none for a passer-by without a request.
  Handle<Node> AnchorOf(const People& person) const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
