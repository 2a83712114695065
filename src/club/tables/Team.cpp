/*
 * Names the fields of a club row for the reflection layer and checks each row. A club's number is
 * not stored but found from its row's place in the list. The uniform's item id and the row checks
 * are built on that number, so moving a row changes which uniform its club needs.
 */
#include "club/tables/Team.h"

#include "engine/base/Format.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "people/items/Item.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void Team::UnlockCond::Describe(TypeBuilder<UnlockCond>& type) {
  using T = UnlockCond;
  type.Fields<&T::winCount, &T::seasonCompleteCount, &T::seasonWinCount>();
}

void Team::Describe(TypeBuilder<Team>& type) {
  using T = Team;
  type.Base<ModelListBase>();
  type.Field<&T::teamLogo>();
  type.Field<&T::defaultFullName>().Names("text");
  type.Fields<&T::defaultShortName, &T::mainColor, &T::unlockCond>();
  type.Check<&T::CheckRow>(CheckedBy::DataCheck);
}

int Team::GetIndex(const std::string& teamId) {
  // A linear search from the front, so of two rows with the same id the first one counts.
  const auto row = std::ranges::find(list, teamId, &Team::id);
  return row == list.end() ? -1 : static_cast<int>(row - list.begin());
}

// Numbers start at 0 but uniforms at 1: club 0 has "uniform01", club 11 "uniform12".
std::string Team::UniformId(int teamNum) { return Format("uniform{0:00}", teamNum + 1); }

void Team::CheckRow() const {
  const int teamNum = GetIndex(id);
  if (!Item::Find(UniformId(teamNum))) ReportFault("the club lacks the item " + UniformId(teamNum));
  // One positive count is enough to lock a club.
  const bool isLocked = unlockCond.winCount > 0 || unlockCond.seasonCompleteCount > 0 || unlockCond.seasonWinCount > 0;
  if (teamNum == 0 && isLocked) ReportFault("the first club must be open from the start");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
