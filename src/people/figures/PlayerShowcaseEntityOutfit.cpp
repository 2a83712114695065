/*
 * Lays the shared try-on look over a figure's own look, slot by slot, and hands the merged copy to
 * the base class to wear. SetPreviewItem replaces the shared look, and a figure shows it when it
 * is next dressed. UpdateUniform notes whether a bat and a ball are held; AnimatorRebind and
 * AnimIdle choose the idle from those notes and the mode, so the dressing has to come before the
 * rebind.
 */
#include "people/figures/PlayerShowcaseEntityOutfit.h"

#include "core/utility/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/figures/Props.h"

namespace VellPackage::Tycoon::Adoptor {
namespace {

using Slot = Ref<ItemVal> Appearance::*;

// Null for what cannot be tried on.
Slot PreviewSlot(ItemType type, const Ref<Appearance>& wearer) {
  switch (type) {
    case ItemType::Helmet: return &Appearance::helmet;
    case ItemType::Bat: return &Appearance::bat;
    case ItemType::Ball: return &Appearance::ball;
    case ItemType::Glove: return &Appearance::glove;
    case ItemType::Top: return &Appearance::top;
    case ItemType::Bottom: return &Appearance::bottom;
    case ItemType::Hair: return &Appearance::hair;
    case ItemType::Accessory: {
      // With acc01 worn and acc02 free, the piece goes to acc02; with both worn, neither worn or
      // no wearer, it takes acc01.
      const bool onlySecondIsFree = wearer && ItemVal::IsValid(wearer->acc01) && !ItemVal::IsValid(wearer->acc02);
      return onlySecondIsFree ? &Appearance::acc02 : &Appearance::acc01;
    }
    default: return nullptr;
  }
}

// Relies on the order of ItemType: whatever stands at or before Glove passes as gear and keeps its
// own colour in a preview.
bool IsGear(ItemType type) { return type <= ItemType::Glove; }

Handle<Node> Hold(Handle<Node> hand, Handle<Node> prop, Vec3 position, Vec3 angles) {
  TransformExtension::Clear(hand);
  return TransformExtension::SetParentAndPosRot(prop, hand, position, angles);
}

}  // namespace

void PlayerShowcaseEntityOutfit::Describe(TypeBuilder<PlayerShowcaseEntityOutfit>& type) {
  type.Base<PlayerEntityOutfit>();
  type.Field<&PlayerShowcaseEntityOutfit::isDebug>();
}

void PlayerShowcaseEntityOutfit::SetPreviewItem(const Ref<ItemVal>& val, const Ref<Appearance>& playerApp) {
  const Ref<Appearance> look = MakeRef<Appearance>();
  const Slot slot = ItemVal::IsValid(val) ? PreviewSlot(val->Const()->type, playerApp) : nullptr;
  if (slot) {
    // The preview gets its own ItemVal, so the colour set below does not recolour the one passed
    // in.
    const Ref<ItemVal> piece = (*look).*slot = MakeRef<ItemVal>(val);
    const Ref<ItemVal> worn = playerApp ? (*playerApp).*slot : nullptr;
    // An accessory that went to the free acc02 replaces nothing, so it keeps its own colour.
    if (!IsGear(val->Const()->type) && ItemVal::IsValid(worn)) piece->color = worn->color;
    // PreviewSlot never answers the shoe slot, so shoes are previewed through the bottom whose row
    // names them.
    if (look->bottom) look->shoe = ItemVal::MakeInRandomColor(Item::Get<ItemCloth>(val->itemID)->ShoeId());
  }
  // Reached without a slot too: an invalid piece, or one that cannot be tried on, still ends the
  // previous preview.
  tempApperance = look;
}

Ref<ItemVal> PlayerShowcaseEntityOutfit::GetPreviewItem(ItemType type) {
  return tempApperance ? tempApperance->GetItemVal(type) : nullptr;
}

void PlayerShowcaseEntityOutfit::Init(Ref<Appearance> app, int side) {
  PlayerEntityOutfit::Init(std::move(app), side);
  // Makes the first rebind after Init start an idle instead of resuming a clip.
  isAnimatorInited = oldHasBat = oldHasBall = false;
  oldAppMode = kOwnClothes;
}

void PlayerShowcaseEntityOutfit::UpdateModel(int mode) {
  // Set before dressing, because AnimatorRebind and AnimIdle read the mode from this field.
  appMode = mode;
  UpdateModel(mode, true, true, false, true);
}

void PlayerShowcaseEntityOutfit::AnimatorRebind() {
  const Handle<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  const Pose pose = Rebind(*animator, *GetNode());
  // The old clip goes on from its old time only if nothing that selects the idle has changed. When
  // a figure holding just a ball gets a bat, hasBat differs from oldHasBat and "idleBall" gives
  // way to "idleBatBall".
  const bool isUnchanged =
      isAnimatorInited && hasBat == oldHasBat && hasBall == oldHasBall && !pose.body.empty() && appMode == oldAppMode;
  if (isUnchanged) {
    animator->Play(pose.body, kBodyLayer, pose.bodyTime);
  } else if (GetNode()->IsActive()) {
    AnimIdle();
    if (!pose.face.empty()) animator->Play(pose.face, kFaceLayer, 0);
    animator->Advance(kPoseStep);
    // Set only on this path, so a figure that has been inactive since Init still gets its idle at
    // a later rebind, once it is active.
    isAnimatorInited = true;
  }
  oldHasBat = hasBat;
  oldHasBall = hasBall;
  oldAppMode = appMode;
}

void PlayerShowcaseEntityOutfit::UpdateCloth() {
  // Works on a copy, so trying on replaces no slot of the figure's own look.
  Appearance look = *appearance;
  for (const Slot slot :
       {&Appearance::hair, &Appearance::top, &Appearance::bottom, &Appearance::acc01, &Appearance::acc02}) {
    if (const Ref<ItemVal> piece = FittingTryOn(slot)) look.*slot = piece;
  }
  // Bottom and shoe change together: if FittingTryOn refuses a bottom of the other gender, the
  // figure's own shoes stay as well.
  if (look.bottom != appearance->bottom) look.shoe = TryOn().shoe;
  WearClothes(look);
}

void PlayerShowcaseEntityOutfit::UpdateUniform(bool helmet, bool glove, bool protector) {
  const Appearance look = UniformLook(helmet);
  // The one-argument UpdateModel asks for a glove whatever the look holds, so the wish is narrowed
  // here to a valid glove.
  WearUniform(look, helmet, glove && ItemVal::IsValid(look.glove), protector);
  hasBat = ItemVal::IsValid(look.bat);
  hasBall = ItemVal::IsValid(look.ball);
  // Equality means that UniformLook took the try-on bat, which tells CreateBat which of the two
  // looks to read.
  if (hasBat) CreateBat(look.bat == TryOn().bat);
  if (hasBall) CreateBall(look.ball == TryOn().ball);
}

void PlayerShowcaseEntityOutfit::AnimIdle() {
  const Handle<Animator> animator = GetComponent<Animator>();
  if (!animator || appMode < kOwnClothes || appMode > kUnderwear) return;
  const char* inUniform = hasBat ? (hasBall ? "idleBatBall" : "idleBat") : (hasBall ? "idleBall" : "idleEquip");
  animator->Play(appMode == kUniform ? inUniform : "idle", kBodyLayer, 0);
}

Handle<Node> PlayerShowcaseEntityOutfit::CreateBat(bool useTemp) {
  constexpr Vec3 kPosition(-0.159f, 0.012f, -0.144f);
  constexpr Vec3 kAngles(-3.787f, 22.228f, -173.42f);
  return Hold(rightHand, Props::Make(Props::BatRow(useTemp ? TryOn().bat : appearance->bat)), kPosition, kAngles);
}

Handle<Node> PlayerShowcaseEntityOutfit::CreateBall(bool useTemp) {
  constexpr Vec3 kPosition(-0.09f, 0.092f, 0.0092f);
  constexpr Vec3 kAngles(90, 90, 0);
  constexpr Vec3 kScale(0.17f);
  const Handle<Node> ball = Props::Make(Props::BallRow(useTemp ? TryOn().ball : appearance->ball));
  // Scaled after being attached, as a local scale is relative to the hand.
  Hold(leftHand, ball, kPosition, kAngles)->SetLocalScale(kScale);
  return ball;
}

// Fills in an empty look when the preview was dropped, so callers need no null check. The
// reference is good only while tempApperance keeps that look.
const Appearance& PlayerShowcaseEntityOutfit::TryOn() {
  if (!tempApperance) tempApperance = MakeRef<Appearance>();
  return *tempApperance;
}

Ref<ItemVal> PlayerShowcaseEntityOutfit::FittingTryOn(Slot slot) const {
  const Ref<ItemVal>& piece = TryOn().*slot;
  if (!ItemVal::IsValid(piece)) return nullptr;
  const int gender = piece->Const()->genderType;
  return gender == Item::kUnisex || gender == appearance->genderType ? piece : nullptr;
}

Appearance PlayerShowcaseEntityOutfit::UniformLook(bool helmet) const {
  Appearance look = *appearance;
  // Gear is taken whatever its gender, while accessories below must fit the figure and go with a
  // uniform.
  for (const Slot slot : {&Appearance::helmet, &Appearance::glove, &Appearance::bat, &Appearance::ball}) {
    if (ItemVal::IsValid(TryOn().*slot)) look.*slot = TryOn().*slot;
  }
  for (const Slot slot : {&Appearance::acc01, &Appearance::acc02}) {
    if (GoesWithUniform(FittingTryOn(slot))) look.*slot = TryOn().*slot;
  }
  // With a helmet, try-on hair skips the gender check and takes the colour of the figure's own
  // hair, which must therefore exist.
  if (helmet && ItemVal::IsValid(TryOn().hair)) {
    look.hair = TryOn().hair->One();
    look.hair->color = appearance->hair->color;
  } else if (const Ref<ItemVal> hair = FittingTryOn(&Appearance::hair)) {
    look.hair = hair;
  }
  return look;
}

}  // namespace VellPackage::Tycoon::Adoptor
