#pragma once

#include "ui/menu/tweens/MenuWithTween.h"
#include "ui/tabs/TabKinds.h"

// What lies over the middle of the stadium's picture.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UIBallOjbFollowHandle;

// Their templates carry the batting input, the pitching input and the strike zone's frame.
class MenuHitter : public MenuImmediatly<MenuHitter> {};
class MenuPitcher : public MenuWithTween<MenuPitcher> {};
class MenuUIStrikeZone : public MenuImmediatly<MenuUIStrikeZone> {};

// The two markers of a pitch in flight.
class MenuStrikeZone : public MenuImmediatly<MenuStrikeZone> {
 public:
  static void Describe(TypeBuilder<MenuStrikeZone>& type);

  // For the one that is open, if any.
  static void ShowPointer(bool visible);

  void Opening() override;
  void SetPointerVisible(bool visible);

  Handle<Node> pointer;
  Handle<UIBallOjbFollowHandle> ballDist;
};

// The umpire's call, as a banner and a voice. It closes by itself.
class MenuGameMessage : public MenuImmediatly<MenuGameMessage> {
 public:
  static void Describe(TypeBuilder<MenuGameMessage>& type);

  // Opens the banner on a word of StadiumCues::OnBanner.
  static void Announce(const std::string& word);

  using MenuImmediatly::StateChange;
  void StateChange(const std::string& word) override;

  TabSelectValue selectTab;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
