/*
 * Describes SharedControlSB to the reflection layer: its base class, then its static methods in
 * groups for recruiting, the town, notices, the tutorial and matches. The methods are template
 * arguments, so renaming or removing one in the class stops this from compiling until the list
 * follows.
 */
#include "club/SharedControlSB.h"

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the flow graphs call by name.
void SharedControlSB::Describe(TypeBuilder<SharedControlSB>& type) {
  using T = SharedControlSB;
  type.Base<SharedControlAD>();
  // RetirementPlayer has two overloads, so its bare address would be ambiguous; the cast picks the
  // one without a parameter.
  type.Methods<static_cast<void (*)()>(&T::RetirementPlayer), &T::RecruitPeopleToNomalize, &T::RecruitPeopleFromField,
               &T::MakePlayerPeopleFromTeam, &T::MakeFriendlyGameList>();

  // SetBuildMode takes a bool, where the others in this group take nothing.
  type.Methods<&T::BranchTeamInfoSetuped, &T::CheckReturnVisit, &T::CheckNewSeason, &T::BranchSceneIsMainField,
               &T::SetBuildMode, &T::ShowBus, &T::OutBus, &T::PrepareFaceIcon, &T::OpenTip, &T::LoadLeaderboardRank>();
  type.Methods<&T::ModalWelcome, &T::ModalNewSeason, &T::ModalRetrySeason, &T::ModalEventSuddenMatch, &T::ModalEventAD,
               &T::ModalEventSNS, &T::ModelEventForcedRetirement, &T::ModalEventReview,
               &T::ModalNoticePeakStatePlayer>();
  type.Methods<&T::BranchTuSponsorExist, &T::BranchTuPrExist, &T::CheckAndStartEquipTutorial>();
  type.Methods<&T::OnRegularGameOccur, &T::OnSemiFinalGameOccur, &T::OnFinalGameOccur, &T::SelectPlayType,
               &T::BranchTeamIsForfeiture, &T::BranchIsEventMatch, &T::BranchWinLose, &T::PrepareMatchFaceIcon>();

  type.Methods<&T::InitGame, &T::ResetGround, &T::NextInning, &T::MakeAutoPlayState>();
  // The match's methods are described in match/, the screens' in screens/, beside their bodies.

  type.Methods<&T::MatchEnd, &T::BranchMatchEnd, &T::MatchEndRewardAds, &T::MatchEndShowInter>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
