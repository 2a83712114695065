// The questions that the graphs ask, each answered with an event, and the small steps between their screens.
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"
#include "club/tables/Stage.h"
#include "club/town/TrafficControl.h"
#include "core/fsm/FsmEntity.h"
#include "people/crowd/PeopleManager.h"
#include "people/figures/face/FaceTextureControl.h"
#include "town/loading/FieldLoader.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Sends the event if it is due, which it then no longer is.
bool SendIfDue(bool& isDue, const std::string& event) {
  // The flag is read and cleared in one step before the event goes out, so whatever the event sets
  // off already finds it down, and may raise it again without losing it.
  if (!std::exchange(isDue, false)) return false;
  FsmEntity::SendEvent(event);
  return true;
}

void QueuePortraits(const PlayerList& players, int teamSide) {
  for (const Ref<Player>& player : players) FaceTextureControl::PrepareTex(player->uid, player->appearance, teamSide);
}

// The standby list is dropped, so portraits are queued just for the players entered in the match.
PlayerList EntryListOf(const TeamVal& team) {
  PlayerList entry, standby;
  team.MakeMatchPlayerList(entry, standby);
  return entry;
}

void AnswerTutorial(bool isOk) { TutorialManager::Instance()->SendEvent(isOk ? "OK" : "NO"); }

}  // namespace

void SharedControlSB::SelectPlayType() { FsmEntity::SendEvent(PlayState::Instance->IsAttMyTeam() ? "ATT" : "DEF"); }

// Nine players forfeit and ten go on.
void SharedControlSB::BranchTeamIsForfeiture() {
  constexpr size_t kFewestPlayers = 10;
  FsmEntity::SendEvent(UserData::Instance->MyTeam()->allPlayer.size() >= kFewestPlayers ? "CONTINUE" : "FORFEITURE");
}

void SharedControlSB::BranchIsEventMatch() {
  const GameType type = PlayState::Instance->gameType;
  FsmEntity::SendEvent(type == GameType::Friendly || type == GameType::Sudden ? "EVENT_MATCH" : "NORMAL_MATCH");
}

// The lead is turned to the user's side: at home 3, away 5, with the user's team away, it is (3 -
// 5) * -1 = 2, a win. A lead of 0 sends LOSE, and so does a match lost for want of players,
// whatever the score.
void SharedControlSB::BranchWinLose() {
  const PlayState& play = *PlayState::Instance;
  const int lead = (play.TotalScoreHomeTeam() - play.TotalScoreAwayTeam()) * (play.myTeamIsHome ? 1 : -1);
  FsmEntity::SendEvent(lead > 0 && !play.myTeamIsNotEnoughPlayerLose ? "WIN" : "LOSE");
}

// The mode is set before the portraits are queued, here as in PrepareFaceIcon. Side 0 is the home
// team and side 1 the away team.
void SharedControlSB::PrepareMatchFaceIcon() {
  FaceTextureControl::outfitMode = 1;
  QueuePortraits(EntryListOf(*PlayState::Instance->homeTeam), 0);
  QueuePortraits(EntryListOf(*PlayState::Instance->awayTeam), 1);
}

void SharedControlSB::PrepareFaceIcon() {
  FaceTextureControl::RemoveAllText();
  FaceTextureControl::outfitMode = 0;
  QueuePortraits(UserData::Instance->MyTeam()->allPlayer, 0);
}

// Drops a new season still due and notes whether the team was already set up, which
// CheckReturnVisit later turns into the welcome.
void SharedControlSB::BranchTeamInfoSetuped() {
  openNewSeason = false;
  isRVisit = UserData::Instance->isTeamInfoSetuped;
  FsmEntity::SendEvent(isRVisit ? "CONTINUE" : "TEAM_INFO_SETUP");
}

void SharedControlSB::CheckReturnVisit() {
  // One call sends at most one event. The `||` stops at the first that is due, so when both flags
  // are up the retry stays due for the next call.
  if (SendIfDue(openNewSeason, "NEW_SEASON_POP") || SendIfDue(openRetrySeason, "RETRY_SEASON_POP")) return;
  if (SendIfDue(isRVisit, "WELCOME")) return;
  const UserData& career = *UserData::Instance;
  // Reached when no pop-up was due. The flag is not set here but by the answer to the modal, so
  // the question returns until it is answered.
  if (career.flag->GetFlag("review") != 1 && career.league->stageNum >= 1) FsmEntity::SendEvent("REVIEW");
}

void SharedControlSB::CheckNewSeason() { SendIfDue(openNewSeason, "NEW_SEASON_POP"); }

void SharedControlSB::BranchSceneIsMainField() {
  FsmEntity::SendEvent(FieldLoader::currentLoadedScene == "field" ? "YES" : "NO");
}

void SharedControlSB::SetBuildMode(bool mode) {
  // The selection is cleared before the mode changes, so that nothing reacting to the change finds
  // the old position.
  TycoonState::Instance->selectedPos = HousePos::NoPosition();
  TycoonState::Instance->isBuildMode.SetValue(mode);
}

void SharedControlSB::ShowBus() {
  TrafficControl::ShowBus();
  PeopleManager::PauseManger();
  std::vector<Ref<People>> lineUp;
  for (const int uid : UserData::Instance->MyTeam()->batting) {
    // An empty place in the order must not be taken for a passer-by.
    if (const Ref<People> person = uid > 0 ? People::GetPeopleFromCharId(uid) : nullptr) lineUp.push_back(person);
  }
  PeopleManager::Instance->PeopleGotoPortalPoint(lineUp);
}

void SharedControlSB::OutBus() { TrafficControl::OutBus(); }

void SharedControlSB::GetPackage(const RewardPack& pack) {
  if (!pack.goodCost.empty()) Wallet::Instance->AddCredit(pack.goodCost);
  for (const std::string& id : pack.itemId) BuyItem(MakeRef<ItemVal>(id, Color::White()));
}

void SharedControlSB::BranchTuSponsorExist() {
  const UserData& career = *UserData::Instance;
  // Needs both an offer and a free place: with a limit of 3, two sponsors still allow OK and three
  // give NO.
  AnswerTutorial(!career.sponsorOfferList.empty() &&
                 std::ssize(career.sponsor) < career.league->CurrentStage()->sponsorLimits);
}

void SharedControlSB::BranchTuPrExist() {
  constexpr size_t kPlayersOfAnEvent = 3;
  AnswerTutorial(MakePrPlayerList().size() >= kPlayersOfAnEvent);
}

void SharedControlSB::CheckAndStartEquipTutorial() {
  // The helmet is given just when the tutorial starts on this call, and goes to the front of the
  // inventory, ahead of what the user already owns.
  if (!TutorialManager::Instance()->CheckAndStartTutorial("tutoPlayerInfo4")) return;
  ItemList& items = *UserData::Instance->inventory;
  items.insert(items.begin(), MakeRef<ItemVal>("helmet01", Color::White()));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
