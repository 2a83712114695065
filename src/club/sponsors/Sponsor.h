#pragma once

#include "core/model/ModelList.h"
#include "economy/Cost.h"
#include "town/effects/EffectOption.h"
#include "town/effects/UnlockCond.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

enum class SponsorWantType {
  None,
  FanNum,
  WinNumPerWeek,
  PlayNumPerWeek,
  FanIncreaseNumPerWeek,
  GiftRevenuePerWeek,
  PlayerNum,
  Rank,
};
void Describe(EnumBuilder<SponsorWantType>& type);

// What a sponsor demands and pays at one grade of its contract.
struct SponsorWant {
  // The layouts of GetWantsString.
  enum TextStyle { kIconAmount = 0, kIconNameAmount = 1 };

  SponsorWantType type = SponsorWantType::None;
  int intValue = 0;
  // Paid every week, despite the name.
  int grantPerMonth = 0;

  static void Describe(TypeBuilder<SponsorWant>& type);

  // Empty for an unknown layout.
  std::string GetWantsString(int textStyle) const;
};

// The advert that a sponsor's club can shoot.
struct SponsorAD {
  int consumeCond = 0;
  std::vector<EffectOption> effectOption;
  // By the number of players in it: none or one.
  std::vector<Cost> reward;

  static void Describe(TypeBuilder<SponsorAD>& type);
};

// A row of the sponsor table.
class Sponsor : public ModelList<Sponsor> {
 public:
  static void Describe(TypeBuilder<Sponsor>& type);

  std::string nameCode;
  const Sprite* logoSpr = nullptr;
  Color mainColor;
  // One per grant grade, lowest first.
  std::vector<SponsorWant> wantData;
  SponsorAD ad;
  UnlockCond unlockCond;

 private:
  void FindArt();
  void CheckData() const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
