#pragma once

#include "people/looks/Appearance.h"
#include "ui/recolor/MeshVertexColor.h"

namespace engine {
class Animator;
}

namespace VellPackage::Tycoon::Adoptor {

class Character;

// Dresses a figure from a look: each slot gets a copy of a catalogue part, bound to the base skin's bones and coloured.
class PlayerEntityOutfit : public Component {
 public:
  // The dress modes. Any other number is underwear too, which is also what people swim in.
  static constexpr int kOwnClothes = 0, kUniform = 1, kUnderwear = 2;

  struct Outfit {
    static void Describe(TypeBuilder<Outfit>& type);

    SkinMeshVertexColorProp head, face, hair, top, bottom, foot, acc01, acc02, glove, helmet, protector;
  };

  static void Describe(TypeBuilder<PlayerEntityOutfit>& type);

  // Draws nothing yet. The side picks the club colour: 0 home, 1 away.
  virtual void Init(Ref<Appearance> app, int teamSide);
  virtual void OnPlayerEquipmentChange(Ref<Character> cha);
  // A uniform comes with its helmet.
  virtual void UpdateModel(int appMode);
  // The three pieces of gear count only with a uniform.
  virtual void UpdateModel(int appMode, bool helmet, bool glove, bool protector, bool rebindAnim);
  // Lets the animator find the new parts, and carries on in the same states.
  virtual void AnimatorRebind();
  virtual void UpdateCloth();
  virtual void UpdateUniform(bool helmet, bool glove, bool protector);
  virtual void UpdateUnderwear();
  // Both answer the new part's node. Without a target they leave the slot as it is.
  virtual Handle<Node> ReplaceSkinParts(SkinMeshVertexColorProp& source, Handle<SkinnedMeshRenderer> target,
                                        Color color);
  virtual Handle<Node> ReplaceUniformParts(SkinMeshVertexColorProp& source, Handle<SkinnedMeshRenderer> target,
                                           const Material* mat);
  virtual void RemoveParts(SkinMeshVertexColorProp& source);

  void DisableUpdateWhenEquipChange();
  void EndableUpdateWhenEquipChange();
  void SkinColorUpdate();
  void ChangeLayerMask(const std::string& layerName);
  void ChangeLayerMask(int layer, Handle<Node> trans);
  void ChangeSkinUpdateMode(bool updateOnOffscreen);
  void ChangeSkinUpdateMode(bool updateOnOffscreen, Handle<Node> trans);

  Handle<SkinnedMeshRenderer> baseSkin;
  // Redraws in that mode whenever the look's equipment changes.
  bool updateWhenEquipChange = false;
  int updateWhenEquipChangeMode = kOwnClothes;
  std::string layerName = "Default";
  Outfit outfit;
  // Where the ball and the bat are held.
  Handle<Node> leftHand, rightHand;
  Ref<Appearance> appearance;
  int teamSide = 0;

 protected:
  static constexpr int kBodyLayer = 0, kFaceLayer = 1;
  // Long enough to pose the bones, too short to see.
  static constexpr float kPoseStep = 0.001f;

  // The states that the animator is in, remembered across a rebind; empty ones where it cannot play.
  struct Pose {
    std::string body;
    float bodyTime = 0;
    std::string face;
  };
  // Rebinds the animator and answers the states it was in before.
  static Pose Rebind(Animator& animator, const Node& figure);

  void OnEnabled() override;
  void OnDisabled() override;

  void WearClothes(const Appearance& look);
  void WearUniform(const Appearance& look, bool helmet, bool glove, bool protector);

 private:
  // The parts of the preview template of the look's gender.
  const Outfit& Defaults() const;
  MeshColor SkinColor() const;
  Handle<SkinnedMeshRenderer> Fit(SkinMeshVertexColorProp& slot, Handle<SkinnedMeshRenderer> part);
  // Without a valid piece the slot gets the fallback in its colour, or is emptied when there is none.
  void Wear(SkinMeshVertexColorProp& slot, const Ref<ItemVal>& piece, Handle<SkinnedMeshRenderer> fallback = nullptr,
            Color fallbackColor = Color::White());
  void WearHair(const Appearance& look);
  void WearShoes(const Appearance& look, Color plainColor);
  void WearHeadgear(const Appearance& look, bool helmet, bool protector);
  void WearGlove(const Appearance& look);
  void PutGearAway();
  void EmptyHands();
};

// Whether there is such an accessory and it stays on with a uniform.
bool GoesWithUniform(const Ref<ItemVal>& accessory);

}  // namespace VellPackage::Tycoon::Adoptor
