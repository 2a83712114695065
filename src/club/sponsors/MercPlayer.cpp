/*
 * Describes the table of ready-made players to the data loader, with the name held as a reference
 * to a text and the other fields read plainly.
 */
#include "club/sponsors/MercPlayer.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void MercPlayer::Describe(TypeBuilder<MercPlayer>& type) {
  using T = MercPlayer;
  type.Base<ModelList<MercPlayer>>();
  type.Field<&T::nameCode>().Names("text");
  type.Fields<&T::grade, &T::pos, &T::gender, &T::cnd, &T::pow, &T::agi, &T::chm, &T::ctr, &T::equipData,
              &T::exportPredictCode, &T::hireCost>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
