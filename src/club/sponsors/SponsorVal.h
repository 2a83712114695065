#pragma once

#include <optional>

#include "club/sponsors/Sponsor.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A sponsor contract, rated every week: 1 good, 0 fair, -1 bad.
class SponsorVal : public Record {
 public:
  static constexpr size_t kRatingsKept = 5;

  static void Describe(TypeBuilder<SponsorVal>& type);

  explicit SponsorVal(Blank) {}
  explicit SponsorVal(const Sponsor* sponsor);

  const Sponsor* Const() const;
  const SponsorWant& CurrentWant() const;

  // Starts measuring a per-week demand from now. Call it after signing and after raising the grade.
  void ResetRatingReference();
  // Rating a per-week demand also starts its next week.
  int GetRating();
  void MakeRating();
  bool IsUpgradable() const;

  std::string id;
  // An index into the sponsor's `wantData`.
  int currentGrantGrade = 0;
  int currentSatisfy = 0;
  // The latest ratings, newest first.
  std::vector<int> satisfyCache;
  int nextRatingTick = 0;
  int lastAdTick = 0;
  // Where a per-week demand's measure stood at the last rating.
  std::optional<int64_t> ratingRefData;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
