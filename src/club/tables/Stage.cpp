#include "club/tables/Stage.h"

#include <algorithm>

#include "club/tables/Team.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void Stage::Describe(TypeBuilder<Stage>& type) {
  using T = Stage;
  type.Base<ModelListBase>();
  type.Fields<&T::teamSize, &T::defaultFieldSize, &T::sponsorLimits, &T::regularGameSize, &T::playOffSize,
              &T::giftShopSize, &T::winRewardGem>();
  type.Check<&T::CheckRow>(CheckedBy::DataCheck);
}

const Stage* Stage::GetStage(int stageNum) { return list.at(std::min<size_t>(stageNum, list.size() - 1)); }

// Five names repeat: first plain, then behind each of two prefixes, and from then on with a running number.
std::string Stage::GetLeagueName(int num) {
  constexpr int kNameCount = 5;
  constexpr int kLastPrefix = 2;
  constexpr int kFirstNumberedRound = 4;
  const int round = num / kNameCount;
  // Below zero the name is that of the remainder, and there is no prefix: the table has names for neither.
  const int nameIndex = (num % kNameCount + kNameCount) % kNameCount;
  std::string name = Localization::Get(Format("lName{0:00}", nameIndex));
  if (round > 0) name = Localization::Get(Format("lfName{0:00}", std::min(round, kLastPrefix))) + " " + name;
  if (round >= kFirstNumberedRound) name += Format(" {0}", round - 1);
  return name;
}

void Stage::CheckRow() const {
  constexpr int kSemiFinalists = 4;
  constexpr int kShortestSeason = 3;
  if (teamSize % 2 != 0 || teamSize < kSemiFinalists || teamSize > std::ssize(Team::list)) {
    ReportFault("teamSize must be even, at least 4 and at most the number of clubs");
  }
  if (regularGameSize < kShortestSeason) ReportFault("regularGameSize leaves no league game before the play-offs");
  if (defaultFieldSize.forward < 1) ReportFault("the town needs a second row for the living room");
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
