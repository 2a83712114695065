#pragma once

#include "people/looks/AppearanceControl.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// Draws new looks from the whole catalogue.
class AppearanceControlSB : public AppearanceControl {
 public:
  static inline Ref<AppearanceControlSB> Instance;

  std::string GetRandomFace(int gender) override;
  std::string GetRandomHair(int gender) override;
  // The tier of the first call holds for all later ones.
  std::string GetRandomTop(int gender, int tier) override;
  std::string GetRandomBottom(int gender, int tier) override;

  // As CreateShowcasePlayer, with the stadium's figure.
  virtual Handle<PlayerEntityOutfit> CreateInGamePlayer(Handle<Node> targetAnchor, const Ref<Appearance>& app, int mode,
                                                        int teamSide);
  virtual Handle<PlayerEntityOutfit> CreateInGamePlayer(Handle<Node> targetAnchor, const Ref<Appearance>& app, int mode,
                                                        bool helmet, bool glove, bool protector, int teamSide);

 private:
  // The candidates, each list built on first use.
  std::vector<const ItemFace*> faceMale, faceFemale;
  std::vector<const ItemHair*> hairMale, hairFemale;
  std::vector<const ItemCloth*> topMale, topFemale, bototmMale, bottomFemale;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
