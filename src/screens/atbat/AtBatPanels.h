#pragma once

#include "screens/broadcast/ScoreboardMenu.h"

// The panels around the edges of the stadium's picture.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class PlayState;
class Player;
class UIPlayerSlot;

// The count and the little diamond. Only balls, strikes and the runners' dots change while it is open.
class MenuInGameState : public MenuWithTween<MenuInGameState> {
 public:
  static void Describe(TypeBuilder<MenuInGameState>& type);

  void Opening() override;
  void Closing() override;
  void SetBall(int count);
  void SetStrike(int count);

  Handle<Label> inning;
  Handle<Node> topOrBottom;
  std::vector<Handle<Node>> baseLight;  // 1 to 3 are the bases.
  std::vector<Handle<Node>> strikeLight, ballLight, outLight;
  std::vector<Handle<Node>> basePointer;

 private:
  void MovePointers(Vec2 changed);

  Handle<PlayState> ps;
};

class MenuInGameScore : public MenuOf<MenuInGameScore, ScoreboardMenu> {
 public:
  void Opening() override;

 protected:
  void OnDisabled() override;
};

// The card of the user's batter or pitcher.
class MenuInGamePlayerInfo : public MenuWithTween<MenuInGamePlayerInfo> {
 public:
  static void Describe(TypeBuilder<MenuInGamePlayerInfo>& type);

  void Opening() override;

  Handle<UIPlayerSlot> slot;

 private:
  Ref<Player> _player;
};

class MenuHitterReady : public MenuWithTween<MenuHitterReady> {
 public:
  static void Describe(TypeBuilder<MenuHitterReady>& type);

  void Opening() override;

  Handle<Label> playerInfo;
};

// Offers the pitches that the pitcher masters, and sends "READY" once one is chosen.
class MenuPitcherReady : public MenuWithTween<MenuPitcherReady> {
 public:
  static void Describe(TypeBuilder<MenuPitcherReady>& type);

  void Opening() override;
  void OnButtonSelectPitching(int num);

  Handle<Label> playerInfo;
  std::vector<Handle<Node>> ballTypeObj;  // In the order of PlayerSpecialist.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
