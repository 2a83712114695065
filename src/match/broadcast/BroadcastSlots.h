#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
class LayoutGroup;
class TextureImage;
}  // namespace engine

namespace VellPackage {
class Tab;
}

// The pieces that the broadcast screen places.
namespace VellPackage::Tycoon::Adoptor::SoftBall {

class Player;

// The lines of one half inning under its title.
class BroadcastRecordSlot : public Component {
 public:
  // The values of inningTopBottom, which are the reverse of PlayState's.
  static constexpr int kBottomSlot = 0, kTopSlot = 1;

  static void Describe(TypeBuilder<BroadcastRecordSlot>& type);

  void Init(int inning, const std::string& teamName);
  // Appends a line.
  void SetBroadcastEvent(const std::string& msg);
  bool CheckCurrentInning(int inning, int topBottom) const;

  int inning = 0;
  int inningTopBottom = kBottomSlot;
  Handle<Label> title;
  Handle<Label> contents;
};

// Asks whether the user plays the next at-bat in the stadium.
class BroadcastRecordChanceSlot : public Component {
 public:
  static void Describe(TypeBuilder<BroadcastRecordChanceSlot>& type);

  // For a speaker ticket, or for its price when none is left.
  void OnButtonPlayGame();
  void OnButtonFreePlayGame();
  void OnButtonCancel();
  void DisableButton();
  bool IsAnswered() const;

  Handle<Button> skipBtn, playBtn, playBtn2;
  Handle<LayoutGroup> layoutGroup;
  Handle<Node> costMark;
  Handle<Tab> stateTab;  // 0 while tickets are left, else 1.
  Handle<Label> costText;

 protected:
  void OnEnabled() override;
};

// A player's face on the field map, which runs from its own base to the next.
class BroadcastPlayerSlot : public Component {
 public:
  static void Describe(TypeBuilder<BroadcastPlayerSlot>& type);

  // Both hide the piece when there is no player.
  void Init(const Ref<Player>& player, bool isHomeTeam);
  void RunBase(const Ref<Player>& player, bool isHomeTeam);
  void SetPieceActive(bool b) { SetActive(b); }

  Handle<Label> pieceName;
  Handle<Image> bgImage;
  Handle<TextureImage> pieceIcon;
  Handle<Node> basicBase, nextBase;

 private:
  Tween run;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
