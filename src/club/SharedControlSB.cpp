#include "club/SharedControlSB.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the flow graphs call by name.
void SharedControlSB::Describe(TypeBuilder<SharedControlSB>& type) {
  using T = SharedControlSB;
  type.Base<SharedControlAD>();
  type.Methods<static_cast<void (*)()>(&T::RetirementPlayer), &T::RecruitPeopleToNomalize, &T::RecruitPeopleFromField,
               &T::MakePlayerPeopleFromTeam, &T::MakeFriendlyGameList>();

  type.Methods<&T::InitGame, &T::ResetGround, &T::NextInning, &T::CheckInGameHitEvent, &T::CheckInGameAgain,
               &T::SetPlayballPlayer, &T::MakeAutoPlayState>();

  type.Methods<&T::MatchEnd, &T::BranchMatchEnd, &T::MatchEndRewardAds, &T::MatchEndShowInter>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
