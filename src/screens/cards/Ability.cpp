/*
 * Holds the table that ties each ability to its icon, name, stats and effects, along with helpers
 * for experience bars and grade colours. The member pointers let one loop over the table serve all
 * four abilities.
 */
#include "screens/cards/Ability.h"

#include "club/tables/PrefSoftBall.h"
#include "people/looks/ColorModel.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

using enum EffectType;

const std::array<Ability, 4> kAbilities{{
    {"<sprite=\"points\" name=str>", "pow2", &PlayerStats::FinalPow, &PlayerStats::powExp, UpPow, UpPowExp},
    {"<sprite=\"points\" name=ctr>", "ctr2", &PlayerStats::FinalCtr, &PlayerStats::ctrExp, UpCtr, UpCtrExp},
    {"<sprite=\"points\" name=dex>", "agi2", &PlayerStats::FinalAgi, &PlayerStats::agiExp, UpAgi, UpAgiExp},
    {"<sprite=\"points\" name=chm>", "chm2", &PlayerStats::FinalChm, &PlayerStats::chmExp, UpChm, UpChmExp},
}};

// The level effect and the experience effect lead to the same row: UpPow and UpPowExp both find
// the first.
const Ability* Ability::RaisedBy(EffectType type) {
  for (const Ability& ability : kAbilities) {
    if (type == ability.levelEffect || type == ability.expEffect) return &ability;
  }
  return nullptr;
}

// Clamped so that surplus experience cannot stretch the bar past its full length.
void ShowExp(Node& gauge, float exp) { gauge.SetLocalScale({Clamp01(exp / PrefSoftBall::Instance->statExp), 1, 1}); }

std::optional<Color> GradeColor(PlayerGradeType grade) {
  if (grade < PlayerGradeType::N || grade > PlayerGradeType::UR) return std::nullopt;
  // Colours count from 0, so the grade with value 1 takes colour 0.
  return ColorModel::Instance->GetGroupColor("grade", static_cast<int>(grade) - 1);
}

Color HiddenGradeColor() {
  constexpr int kAfterTheGrades = 5;
  return ColorModel::Instance->GetGroupColor("grade", kAfterTheGrades);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
