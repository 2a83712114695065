/*
 * Moves players into and out of the user's club and lists those who are free for an activity. Both
 * ways of hiring go through JoinClub: HireNewPlayer then gives the player a new walker in a house,
 * while a recruit from the town takes over the walker who offered him. PeopleRecruit remembers
 * that walker in recruitWalker, and RecruitPeopleFromField or RecruitPeopleToNomalize uses it up.
 * Leaving goes through FiringPlayer, to which RetirementPlayer adds a copy that walkers can offer
 * again.
 */
#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/sponsors/SponsorVal.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "engine/reflect/Cloner.h"
#include "people/items/Item.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kPoolSize = 3;

TeamVal& MyTeam() { return *UserData::Instance->MyTeam(); }

void JoinClub(const Ref<Player>& player) {
  UserData& career = *UserData::Instance;
  // A returning player is a clone of the retiree, so he is found by uid. Left on the retired list,
  // he could be offered again while he plays.
  const auto retired =
      std::ranges::find(career.retiredPlayers, player->uid, [](const Ref<Player>& former) { return former->uid; });
  if (retired != career.retiredPlayers.end()) career.retiredPlayers.erase(retired);
  // 0 marks a career not yet begun. A start already set is kept, since career length is counted
  // from it.
  if (player->playStartTick == 0) player->playStartTick = TimeTick::Tick();
  // A new career's first pools are made before its club is chosen.
  player->JoinTeam(career.teamNum);
  MyTeam().AddPlayer(player, true);
}

void MoveIn(const Player& player, HouseVal& home) {
  const auto walker = MakeRef<People>(player.uid, player.appearance->genderType);
  People::peopleList->push_back(walker);
  // The list, the dictionary and the house each record the walker, and MoveOut has to clear all of
  // them.
  People::peopleDict[walker->uid] = walker;
  home.playerInHouse.push_back(walker->uid);
}

void MoveOut(const Player& player) {
  const Ref<People> walker = People::GetPeopleFromCharId(player.uid);
  if (!walker) return;
  std::erase(*People::peopleList, walker);
  People::peopleDict.erase(walker->uid);
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) std::erase(house->playerInHouse, walker->uid);
  std::erase(Field::Instance->peopleInField, walker->uid);
  // Raised last, when the lists above no longer hold the walker.
  People::OnDismissed.Raise(walker->uid);
}

// Plain clothes (tier 0) and those of tier 99 and above stay on.
bool IsReturnedClothing(const Ref<ItemVal>& item) {
  constexpr int kFirstKeptTier = 99;
  if (!ItemVal::IsValid(item)) return false;
  const int tier = Item::Get<ItemCloth>(item->itemID)->tier;
  return tier > 0 && tier < kFirstKeptTier;
}

void ReturnEquipment(const Ref<Player>& player) {
  const Appearance& look = *player->appearance;
  const Ref<ItemVal> top = IsReturnedClothing(look.top) ? look.top : nullptr;
  const Ref<ItemVal> bottom = IsReturnedClothing(look.bottom) ? look.bottom : nullptr;
  // The braced list holds its own references, so taking an item off the look does not disturb the
  // loop.
  for (const Ref<ItemVal>& item : {look.helmet, look.bat, look.ball, look.glove, top, bottom, look.acc01, look.acc02}) {
    if (ItemVal::IsValid(item)) SharedControlSB::Instance->UnequipItem(player, item);
  }
}

void QuitJob(const Ref<Player>& player) {
  for (const Ref<HouseVal>& house : Field::Instance->houseDatas) {
    if (!Holds(house->arbeitPlayer.playerList(), player)) continue;
    house->arbeitPlayer.RemovePlayer(player);
    if (house->arbeitPlayer.playerList().empty()) house->ArbeitStop();
  }
  // 0 means no job, which is what TeamVal::MakeNoArbeitList looks for.
  player->arbeitHouseID = 0;
}

PlayerGradeType DrawGrade(PlayerGradeType lowest, PlayerGradeType highest) {
  // The added 1 keeps the highest grade within the draw.
  return static_cast<PlayerGradeType>(Random::Range(static_cast<int>(lowest), static_cast<int>(highest) + 1));
}

// A former player's walker offers a retired player whom no other walker offers; otherwise it is someone new.
Ref<Player> MakeOffer(const People& walker) {
  const UserData& career = *UserData::Instance;
  if (walker.charUID != People::kRecruit) {
    PlayerList candidates = career.retiredPlayers;
    // The candidates are a copy, so the career's own list is untouched. With three retired players
    // and two of them on offer, the third is drawn.
    for (const auto& [walkerUID, offered] : career.peopleEntryPlayer) std::erase(candidates, offered);
    if (!candidates.empty()) return DrawFrom(candidates);
  }
  return MakeRef<Player>(false, career.teamNum);
}

PlayerList RestedSince(int Player::*lastTick, int interval) {
  // At tick 1000 with an interval of 100 the limit is 900: a last tick of 899 passes, 900 does
  // not.
  const int latest = TimeTick::Tick() - interval;
  return Filtered(SharedControlSB::MakeResponsePlayerList(),
                  [&](const Ref<Player>& player) { return (*player).*lastTick < latest; });
}

}  // namespace

void SharedControlSB::HireNewPlayer(Ref<Player> player) {
  JoinClub(player);
  MoveIn(*player, *DrawFrom(Field::Instance->GetHouseGroupList("hLiving")));
}

void SharedControlSB::MakePlayerPeopleFromTeam() {
  const Field::Houses& homes = Field::Instance->GetHouseGroupList("hLiving");
  const PlayerList& players = MyTeam().allPlayer;
  if (homes.empty()) return;
  // Homes are filled in turn: with 4 of them, players 0, 4 and 8 share the first. The check above
  // keeps the remainder from dividing by 0. Walkers already in town are not looked for, so a
  // second call would double them.
  for (size_t i = 0; i < players.size(); ++i) MoveIn(*players[i], *homes[i % homes.size()]);
}

// The player is taken by value, so the reference stays good even if the caller passed an entry of
// a list that he is removed from here.
void SharedControlSB::FiringPlayer(Ref<Player> player) {
  ReturnEquipment(player);
  QuitJob(player);
  MyTeam().RetirementPlayer(player);
  MoveOut(*player);
  Instance->SetDataModifiedFlag(true);
}

void SharedControlSB::RetirementPlayer(Ref<Player> player) {
  FiringPlayer(player);
  player->appearance->MakeDefaultApp();

  // Cloned after the gear is returned and the look reset, so he comes back plain. The retirement
  // effect and the zeroed start go to the clone, because the hall of fame below still reads the
  // retiree's own stats and start tick.
  const Ref<Player> comeback = Clone(player);
  comeback->AdjustRetirementEffect();
  comeback->playStartTick = 0;
  UserData::Instance->retiredPlayers.push_back(comeback);

  TycoonStateSB::Instance->retirementPlayer = player;
  UserData::Instance->hallOfFame->Consider(*player);
}

void SharedControlSB::RetirementPlayer() { RetirementPlayer(TycoonStateSB::Instance->retirementPlayer); }

Ref<Player> SharedControlSB::FindForcedRetirementPlayer() const {
  for (const Ref<Player>& player : MyTeam().allPlayer) {
    // Finds one player a call, the first in club order. When several are due, the next comes up
    // once this one has left.
    if (player->RetirementTick() < TimeTick::Tick()) return player;
  }
  return nullptr;
}

PlayerList SharedControlSB::MakeFAPlayer() const {
  constexpr int kLegendPercent = 2;
  PlayerList pool;
  for (int i = 0; i < kPoolSize; ++i) {
    const PlayerGradeType grade = DrawGrade(PlayerGradeType::SR, PlayerGradeType::UR);
    const bool isLegend = Random::Range(0, 100) < kLegendPercent;
    pool.push_back(MakeRef<Player>(grade, UserData::Instance->teamNum, isLegend));
  }
  return pool;
}

PlayerList SharedControlSB::MakeEntryPlayer() const {
  PlayerList pool;
  for (int i = 0; i < kPoolSize; ++i) {
    const PlayerGradeType grade = DrawGrade(PlayerGradeType::N, PlayerGradeType::R);
    pool.push_back(MakeRef<Player>(grade, UserData::Instance->teamNum, false));
  }
  return pool;
}

Cost SharedControlSB::GetRecruitCost(const Ref<Player>& player) { return {CostType::Point, player->stats->GetCost()}; }

void SharedControlSB::PeopleRecruit(const Ref<People>& people, Handle<PeopleEntityControl> pe) {
  auto& offers = UserData::Instance->peopleEntryPlayer;
  // An offer is drawn once for a walker and kept until it is accepted or dropped, so asking him
  // again shows the same player.
  if (!offers.contains(people->uid)) offers.Set(people->uid, MakeOffer(*people));
  recruitWalker = people;
  TycoonStateAD::selectedPeople = pe;
  FsmEntity::SendEvent("INSTANCE_RECRUIT");
}

void SharedControlSB::RecruitPeopleToNomalize() {
  // Clearing the field at once makes a second call do nothing.
  const Ref<People> walker = std::exchange(recruitWalker, nullptr);
  if (!walker) return;
  // This also frees a retired player for other walkers, since MakeOffer passes over those still on
  // offer.
  UserData::Instance->peopleEntryPlayer.Remove(walker->uid);
  walker->charUID = People::kPasserBy;
}

void SharedControlSB::RecruitPeopleFromField() {
  auto& offers = UserData::Instance->peopleEntryPlayer;
  const Ref<People> walker = std::exchange(recruitWalker, nullptr);
  const Ref<Player> player = walker ? offers.GetOr(walker->uid) : nullptr;
  if (!player) return;
  offers.Remove(walker->uid);
  JoinClub(player);
  People::OnRecruited.Raise(walker, player);
  // The walker now stands for the player, so no new one is moved in, and MoveOut can find him by
  // this uid.
  walker->charUID = player->uid;
  walker->genderType = player->appearance->genderType;
  Audio::PlayOneShot(walker->genderType == Appearance::kMale ? "hoorayM" : "hoorayF");
}

PlayerList SharedControlSB::MakeNoGameEnterList() { return MyTeam().MakeNoGameEnterList(); }

PlayerList SharedControlSB::MakeNoArbeitEnterList() { return MyTeam().MakeNoArbeitList(); }

void SharedControlSB::PlayerToStandbyList(const Ref<Player>& player) { MyTeam().PlayerToStandbyList(player); }

bool SharedControlSB::PlayerToEntryList(const Ref<Player>& player) { return MyTeam().PlayerToEntryList(player); }

void SharedControlSB::RemovePlayerFromDefense(const Ref<Player>& player) { MyTeam().RemovePlayerFromDefense(player); }

void SharedControlSB::RemovePlayerFromOffense(const Ref<Player>& player) { MyTeam().RemovePlayerFromOffense(player); }

void SharedControlSB::MakeMatchPlayerList(PlayerList& entryList, PlayerList& standbyList) {
  MyTeam().MakeMatchPlayerList(entryList, standbyList);
}

PlayerList SharedControlSB::MakeSNSPlayerList() {
  return RestedSince(&Player::lastSnsTick, PrefSoftBall::Instance->intervalSns);
}

PlayerList SharedControlSB::MakePrPlayerList() {
  return RestedSince(&Player::lastMediaTick, PrefSoftBall::Instance->intervalPr);
}

PlayerList SharedControlSB::MakeADPlayerList() {
  return RestedSince(&Player::lastAdTick, PrefSoftBall::Instance->intervalAd);
}

PlayerList SharedControlSB::MakeResponsePlayerList() {
  return Filtered(MyTeam().allPlayer, [](const Ref<Player>& player) {
    return player->stats->currentCondition > PrefSoftBall::Instance->playerActReqCond;
  });
}

// Training asks for no minimum condition, unlike the SNS, Pr and AD lists.
PlayerList SharedControlSB::MakeTrainingPlayerList() { return MyTeam().allPlayer; }

std::vector<Ref<SponsorVal>> SharedControlSB::MakeAdSponsorList() {
  return Filtered(UserData::Instance->sponsor, [](const Ref<SponsorVal>& contract) {
    // The same strict test as in RestedSince: a contract used at tick 900 with an interval of 100
    // is listed from 1001 on.
    return contract->lastAdTick + PrefSoftBall::Instance->intervalAd < TimeTick::Tick();
  });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
