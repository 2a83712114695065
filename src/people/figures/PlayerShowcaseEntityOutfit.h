#pragma once

#include "people/figures/PlayerEntityOutfit.h"

namespace VellPackage::Tycoon::Adoptor {

// The figure of the menus. It tries on the piece that is being looked at, and in uniform holds its bat and ball.
class PlayerShowcaseEntityOutfit : public PlayerEntityOutfit {
 public:
  // What all preview figures try on over their own look; screens empty it to drop the preview.
  static inline Ref<Appearance> tempApperance;

  static void Describe(TypeBuilder<PlayerShowcaseEntityOutfit>& type);

  // Makes a new try-on look of that one piece, in the colour of what it replaces on `playerApp`, which may be absent.
  static void SetPreviewItem(const Ref<ItemVal>& val, const Ref<Appearance>& playerApp);
  static Ref<ItemVal> GetPreviewItem(ItemType type);

  using PlayerEntityOutfit::UpdateModel;
  void Init(Ref<Appearance> app, int teamSide) override;
  // A uniform comes with helmet and glove.
  void UpdateModel(int appMode) override;
  // Starts the idle over when the mode or what the figure holds has changed.
  void AnimatorRebind() override;
  void UpdateCloth() override;
  void UpdateUniform(bool helmet, bool glove, bool protector) override;

  void AnimIdle();
  // The try-on piece with `useTemp`, else the look's own; the plain one where that is missing.
  Handle<Node> CreateBat(bool useTemp);
  Handle<Node> CreateBall(bool useTemp);

  bool isDebug = false;

 protected:
  void OnEnabled() override { AnimIdle(); }
  void OnDisabled() override { StopAllRoutines(); }

 private:
  static const Appearance& TryOn();
  // The try-on piece of that slot when there is one for the figure's gender.
  Ref<ItemVal> FittingTryOn(Ref<ItemVal> Appearance::*slot) const;
  Appearance UniformLook(bool helmet) const;

  bool isAnimatorInited = false;
  bool oldHasBat = false, oldHasBall = false;
  int oldAppMode = kOwnClothes;
  bool hasBat = false, hasBall = false;
  int appMode = kOwnClothes;
};

}  // namespace VellPackage::Tycoon::Adoptor
