/*
 * Dresses a figure by swapping skinned meshes in the slots of its outfit. Init stores the look,
 * which UpdateModel needs; that in turn sets the face and then clothes, uniform or underwear by
 * mode. New parts go through Fit, which replaces the old one and ties it to the bones of baseSkin,
 * and are then coloured. Where the look has no valid piece, the showcase prefab's own outfit
 * supplies one. Equipment events can run UpdateModel again while the component is enabled.
 */
#include "people/figures/PlayerEntityOutfit.h"

#include "core/utility/TransformExtension.h"
#include "core/utility/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/templates/Templates.h"
#include "people/TycoonStateAD.h"
#include "town/PrefTycoon.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

constexpr float kSkinMark = 0.9f;
constexpr float kMainMark = 0.5f;
constexpr Color kPlainHairColor = Color::FromHex(0x5B3A29);

Handle<SkinnedMeshRenderer> PartOf(const ItemVal& piece) {
  return Item::Get<ItemEquippable>(piece.itemID)->playablePrefab;
}

}  // namespace

// Validity is tested first, so an absent accessory never reaches the item lookup and counts as
// unsuitable.
bool GoesWithUniform(const Ref<ItemVal>& accessory) {
  return ItemVal::IsValid(accessory) && Item::Get<ItemCloth>(accessory->itemID)->isUniformAcceptable;
}

void PlayerEntityOutfit::Outfit::Describe(TypeBuilder<Outfit>& type) {
  using T = Outfit;
  type.Fields<&T::head, &T::face, &T::hair, &T::top, &T::bottom, &T::foot, &T::acc01, &T::acc02, &T::glove, &T::helmet,
              &T::protector>();
}

void PlayerEntityOutfit::Describe(TypeBuilder<PlayerEntityOutfit>& type) {
  using T = PlayerEntityOutfit;
  type.Base<Component>();
  type.Fields<&T::baseSkin, &T::updateWhenEquipChange, &T::updateWhenEquipChangeMode, &T::layerName, &T::outfit,
              &T::leftHand, &T::rightHand>();
}

void PlayerEntityOutfit::Init(Ref<Appearance> app, int side) {
  appearance = std::move(app);
  teamSide = side;
}

void PlayerEntityOutfit::OnPlayerEquipmentChange(Ref<Character> cha) {
  // The event may concern any character, so only the outfit holding that very look reacts. The
  // short form is used: in uniform mode the helmet is on and glove and protector are off, whatever
  // was chosen before.
  if (cha && appearance && cha->appearance == appearance) UpdateModel(updateWhenEquipChangeMode);
}

void PlayerEntityOutfit::UpdateModel(int appMode) { UpdateModel(appMode, true, false, false, true); }

void PlayerEntityOutfit::UpdateModel(int appMode, bool helmet, bool glove, bool protector, bool rebindAnim) {
  outfit.head.UpdateColor({SkinColor()});
  const std::string& faceId = appearance->face;
  const auto face = faceId.empty() ? Defaults().face.skinMesh : Item::Get<ItemFace>(faceId)->playablePrefab;
  // White is multiplied in, so it leaves the face's own colours alone. Without a face mesh the
  // former part stays as it is.
  if (const Handle<Node> part = ReplaceSkinParts(outfit.face, face, Color::White())) part->SetName("char-face");
  switch (appMode) {
    case kOwnClothes: UpdateCloth(); break;
    case kUniform: UpdateUniform(helmet, glove, protector); break;
    // The three gear flags matter only for the uniform; the other modes put all gear away.
    default: UpdateUnderwear();
  }
  // Has to follow the dressing, so that the newly made parts get the layer too.
  ChangeLayerMask(layerName);
  if (rebindAnim) AnimatorRebind();
}

void PlayerEntityOutfit::AnimatorRebind() {
  const Handle<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  // The body goes on where it was, so a clip at 0.4 resumes at 0.4, while the face starts over. An
  // empty pose means that nothing could be read, and the rebind is all that happens.
  const Pose pose = Rebind(*animator, *GetNode());
  if (pose.body.empty()) return;
  animator->Play(pose.body, kBodyLayer, pose.bodyTime);
  animator->Play(pose.face, kFaceLayer, 0);
  animator->Advance(kPoseStep);
}

PlayerEntityOutfit::Pose PlayerEntityOutfit::Rebind(Animator& animator, const Node& figure) {
  Pose pose;
  if (figure.IsActive() && animator.HasController()) {
    // Read before the rebind, because the caller plays these states again afterwards.
    pose = {animator.CurrentState(kBodyLayer), animator.NormalizedTime(kBodyLayer), animator.CurrentState(kFaceLayer)};
  }
  animator.Rebind();
  return pose;
}

void PlayerEntityOutfit::UpdateCloth() { WearClothes(*appearance); }

void PlayerEntityOutfit::UpdateUniform(bool helmet, bool glove, bool protector) {
  WearUniform(*appearance, helmet, glove, protector);
}

void PlayerEntityOutfit::UpdateUnderwear() {
  WearHair(*appearance);
  // Drawn once, so top, bottom and foot match; another call may pick a different colour.
  const Color color = Utility::PickRandom(ColorModel::Instance->userFavotiteColor);
  for (const auto slot : {&Outfit::top, &Outfit::bottom, &Outfit::foot}) {
    ReplaceSkinParts(outfit.*slot, (Defaults().*slot).skinMesh, color);
  }
  RemoveParts(outfit.acc01);
  RemoveParts(outfit.acc02);
  PutGearAway();
  SkinColorUpdate();
}

Handle<Node> PlayerEntityOutfit::ReplaceSkinParts(SkinMeshVertexColorProp& source, Handle<SkinnedMeshRenderer> target,
                                                  Color color) {
  // Without a target the slot keeps its part and null is returned, which Wear takes as the sign to
  // empty the slot.
  if (!Fit(source, target)) return nullptr;
  source.UpdateColor({SkinColor(), {kMainMark, color, MeshColor::kMultiply}});
  return source.skinMesh->GetNode();
}

Handle<Node> PlayerEntityOutfit::ReplaceUniformParts(SkinMeshVertexColorProp& source,
                                                     Handle<SkinnedMeshRenderer> target, const Material* mat) {
  if (!Fit(source, target)) return nullptr;
  source.skinMesh->material = mat;
  // Only the skin is coloured here, with no garment colour as in ReplaceSkinParts; the cloth is
  // left to the material.
  source.UpdateColor({SkinColor()});
  return source.skinMesh->GetNode();
}

void PlayerEntityOutfit::RemoveParts(SkinMeshVertexColorProp& source) {
  // Destroyed at once rather than at the end of the frame, so the layer change and the rebind that
  // follow do not meet the old part.
  if (source.skinMesh) source.skinMesh->GetNode()->DestroyNow();
  source.skinMesh = nullptr;
}

void PlayerEntityOutfit::DisableUpdateWhenEquipChange() {
  updateWhenEquipChange = false;
  TycoonStateAD::OnItemEquipmentChangeToPlayer.RemoveListener(this, &PlayerEntityOutfit::OnPlayerEquipmentChange);
}

void PlayerEntityOutfit::EndableUpdateWhenEquipChange() {
  updateWhenEquipChange = true;
  TycoonStateAD::OnItemEquipmentChangeToPlayer.AddListener(this, &PlayerEntityOutfit::OnPlayerEquipmentChange);
}

void PlayerEntityOutfit::SkinColorUpdate() {
  for (const auto* slot : {&outfit.face, &outfit.head, &outfit.top, &outfit.bottom, &outfit.foot}) {
    slot->UpdateColor({SkinColor()});
  }
}

void PlayerEntityOutfit::ChangeLayerMask(const std::string& name) { ChangeLayerMask(LayerIndex(name), GetNode()); }

void PlayerEntityOutfit::ChangeLayerMask(int layer, Handle<Node> trans) { trans->SetLayerRecursively(layer); }

void PlayerEntityOutfit::ChangeSkinUpdateMode(bool updateOnOffscreen) {
  ChangeSkinUpdateMode(updateOnOffscreen, GetNode());
}

void PlayerEntityOutfit::ChangeSkinUpdateMode(bool updateOnOffscreen, Handle<Node> trans) {
  for (const auto skin : trans->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    skin->updateWhenOffscreen = updateOnOffscreen;
  }
}

void PlayerEntityOutfit::OnEnabled() {
  if (updateWhenEquipChange) EndableUpdateWhenEquipChange();
}

// The flag is left as it is, so OnEnabled subscribes again; DisableUpdateWhenEquipChange clears it
// and the outfit stays unsubscribed.
void PlayerEntityOutfit::OnDisabled() { TycoonStateAD::OnItemEquipmentChangeToPlayer.RemoveListenersOf(this); }

void PlayerEntityOutfit::WearClothes(const Appearance& look) {
  constexpr int kPlainColorIndex = 6;
  // The palette must hold at least seven colours, since at() throws otherwise.
  const Color plain = ColorModel::Instance->userFavotiteColor.at(kPlainColorIndex);
  WearHair(look);
  Wear(outfit.top, look.top, Defaults().top.skinMesh, plain);
  Wear(outfit.bottom, look.bottom, Defaults().bottom.skinMesh, plain);
  WearShoes(look, plain);
  // Accessories have no fallback, so a missing one empties its slot.
  Wear(outfit.acc01, look.acc01);
  Wear(outfit.acc02, look.acc02);
  PutGearAway();
}

void PlayerEntityOutfit::WearUniform(const Appearance& look, bool helmet, bool glove, bool protector) {
  WearHeadgear(look, helmet, protector);
  glove ? WearGlove(look) : RemoveParts(outfit.glove);
  // The look must have a uniform here; unlike the clothes, it has no fallback.
  const ItemUniform& uniform = *Item::Get<ItemUniform>(look.uniform->itemID);
  const ItemUniform::UniformSkin& skin = look.genderType == Appearance::kMale ? uniform.maleSkin : uniform.femaleSkin;
  ReplaceUniformParts(outfit.top, skin.top, uniform.mat);
  ReplaceUniformParts(outfit.bottom, skin.bottom, uniform.mat);
  ReplaceUniformParts(outfit.foot, skin.foot, uniform.mat);
  // An accessory that does not suit the uniform is passed as null, which takes off the one worn
  // before.
  Wear(outfit.acc01, GoesWithUniform(look.acc01) ? look.acc01 : nullptr);
  Wear(outfit.acc02, GoesWithUniform(look.acc02) ? look.acc02 : nullptr);
  EmptyHands();
  SkinColorUpdate();
}

// In-game figures use the showcase prefab's parts too. The reference points into the prefab
// itself, so it is only for reading and copying from.
const PlayerEntityOutfit::Outfit& PlayerEntityOutfit::Defaults() const {
  const Handle<Node> preview = PrefTycoon::Instance->GetPlayerShowcasePrefab(appearance->genderType);
  return preview->GetComponent<PlayerEntityOutfit>()->outfit;
}

MeshColor PlayerEntityOutfit::SkinColor() const {
  return {kSkinMark, appearance->skinColor.Color(), MeshColor::kReplace};
}

Handle<SkinnedMeshRenderer> PlayerEntityOutfit::Fit(SkinMeshVertexColorProp& slot, Handle<SkinnedMeshRenderer> part) {
  // Tested before the old part is removed, so a missing mesh never leaves the slot bare.
  if (!part) return nullptr;
  RemoveParts(slot);
  slot.skinMesh = Instantiate(part, GetNode());
  // The new part follows the figure's skeleton instead of bones of its own.
  slot.skinMesh->ShareBones(*baseSkin);
  slot.skinMesh->SetActive(true);
  slot.mesh = slot.skinMesh->GetMesh();
  return slot.skinMesh;
}

void PlayerEntityOutfit::Wear(SkinMeshVertexColorProp& slot, const Ref<ItemVal>& piece,
                              Handle<SkinnedMeshRenderer> fallback, Color fallbackColor) {
  if (ItemVal::IsValid(piece)) {
    ReplaceSkinParts(slot, PartOf(*piece), piece->color.Color());
  } else if (!ReplaceSkinParts(slot, fallback, fallbackColor)) {
    RemoveParts(slot);
  }
}

void PlayerEntityOutfit::WearHair(const Appearance& look) {
  // A hair item that is present but not valid still lends its colour to the default hair.
  Wear(outfit.hair, look.hair, Defaults().hair.skinMesh, look.hair ? look.hair->color.Color() : kPlainHairColor);
}

// The bottom decides which shoes are worn; the look's own shoe only gives their colour.
void PlayerEntityOutfit::WearShoes(const Appearance& look, Color plainColor) {
  if (!ItemVal::IsValid(look.bottom)) return Wear(outfit.foot, nullptr, Defaults().foot.skinMesh, plainColor);
  const ItemEquippable& shoe = *Item::Get<ItemEquippable>(Item::Get<ItemCloth>(look.bottom->itemID)->ShoeId());
  // With no shoe in the look, the shoe that belongs to the bottom appears in its default colour.
  ReplaceSkinParts(outfit.foot, shoe.playablePrefab,
                   look.shoe ? look.shoe->color.Color() : shoe.colorValue.defaultColor);
}

void PlayerEntityOutfit::WearHeadgear(const Appearance& look, bool helmet, bool protector) {
  const Color clubColor = ColorModel::Instance->GetGroupColor("teamColor", teamSide);
  // All three are cleared first because each branch fills different slots. The protector goes
  // before the helmet and leaves the hair off.
  for (auto* slot : {&outfit.hair, &outfit.helmet, &outfit.protector}) RemoveParts(*slot);
  if (protector) {
    ReplaceSkinParts(outfit.protector, Defaults().protector.skinMesh, clubColor);
  } else if (helmet) {
    // The helmet needs a hair item in the look, whose helmetedHair mesh replaces the full hair.
    ReplaceSkinParts(outfit.hair, Item::Get<ItemHair>(look.hair->itemID)->helmetedHair, look.hair->color.Color());
    Wear(outfit.helmet, look.helmet, Defaults().helmet.skinMesh, clubColor);
  } else {
    WearHair(look);
  }
}

void PlayerEntityOutfit::WearGlove(const Appearance& look) {
  const auto part = ItemVal::IsValid(look.glove) ? PartOf(*look.glove) : Defaults().glove.skinMesh;
  ReplaceSkinParts(outfit.glove, part, Color::White());
}

void PlayerEntityOutfit::PutGearAway() {
  for (auto* slot : {&outfit.helmet, &outfit.glove, &outfit.protector}) RemoveParts(*slot);
  EmptyHands();
}

// WearUniform calls this directly, since PutGearAway would also strip the gear it has just put on.
void PlayerEntityOutfit::EmptyHands() {
  TransformExtension::Clear(leftHand);
  TransformExtension::Clear(rightHand);
}

}  // namespace VellPackage::Tycoon::Adoptor
