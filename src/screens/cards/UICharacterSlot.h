#pragma once

#include "engine/scene/Component.h"
#include "people/Character.h"

namespace engine {
class Label;
class TextureImage;
}  // namespace engine

namespace VellPackage {
class Tab;
}

namespace VellPackage::Tycoon::Adoptor {

class PlayerEntityOutfit;
class UIEquipSlotItem;

// Shows someone's kept portrait, which is taken now if there is none yet.
void ShowPortrait(TextureImage& image, int uid, const Ref<Appearance>& appearance);

// A character's card: name, portrait, figure and equipment boxes. A widget that the template lacks is skipped.
class UICharacterSlot : public Component {
 public:
  static void Describe(TypeBuilder<UICharacterSlot>& type);

  // Switches every card between own clothes and the uniform.
  static void ToggleOutfit();

  const Ref<Character>& Cha() const { return cha; }

  // A card that is shown already keeps its figure as it is, unless `reInit` is set.
  virtual void Init(Ref<Character> character, bool reInit);
  virtual void UpdateUI();
  virtual void OnPlayerEquipmentChange(Ref<Character> changed);
  virtual void OnStateUpdate(Ref<Character> /*changed*/) {}
  // `num` is a dress mode of PlayerEntityOutfit.
  void UpdateModel(int num);
  void OnButtonChangeMode() { ToggleOutfit(); }

  bool disableAndRemoveCache = false;  // Forgets the character when it is disabled.
  Handle<TextureImage> faceIconImg;
  Handle<Node> showcaseModelAnchor;
  Handle<Tab> clothModeTab;
  Handle<Label> nameText;
  std::vector<Handle<UIEquipSlotItem>> slot;  // Eight, or none.
  Handle<Node> spinnerObject;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Character> cha;
  Handle<PlayerEntityOutfit> outfit;
  bool inited = false;

 private:
  void DrawAndListen();
  void UpdateLook();
};

}  // namespace VellPackage::Tycoon::Adoptor
