#include "tests/drive/career/Manager.h"

#include <optional>

#include "club/Lists.h"
#include "club/houses/Training.h"
#include "club/houses/TrainingRun.h"
#include "club/roster/ShortOfPlayers.h"
#include "club/season/RestAdvice.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/Const.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "engine/scene/timing/Time.h"
#include "people/SharedControlAD.h"
#include "people/items/Item.h"
#include "people/items/ItemVal.h"
#include "people/shop/ItemUse.h"
#include "screens/matchday/MenuMatchReadyBottom.h"
#include "tests/drive/Session.h"
#include "town/PrefTycoon.h"

namespace drive::Career {
namespace {

constexpr int kRestDays = 2, kExtraDaysPerRetry = 3, kMostExtraDays = 6;
// The manager who runs the club rests his starters a few days more while their mean condition is below this, and then
// feeds those still below it.
constexpr int kReady = 800, kMostRestDays = 5;

// The players who would start the next game.
PlayerList LineUp() {
  const TeamVal& club = MyTeam();
  PlayerList players;
  for (const int uid : club.MakeEntryList()) {
    if (const Ref<Player> player = club.GetPlayerFromUID(uid)) players.push_back(player);
  }
  return players;
}

int MeanCondition(const PlayerList& players) {
  int sum = 0;
  for (const Ref<Player>& player : players) sum += player->stats->currentCondition;
  return players.empty() ? 0 : sum / static_cast<int>(std::ssize(players));
}

// The manager who runs the club picks the freshest line-up.
bool IsLineUpReady() {
  MyTeam().AutoPosition();
  return MeanCondition(LineUp()) >= kReady;
}

// What the match's ready screen asks of a club that keeps its line-up: Auto when a place is empty.
void FillLineUp() {
  if (!SharedControlSB::IsAvailableMatchStart()) MyTeam().AutoPosition();
}

// Whether the ready screen would ask "Several starters are tired" before the start.
bool IsWarned() { return !MenuMatchReadyBottom::CheckTeamCond(MyTeam()); }

// Keeps back the price of a successor for each player who retires by next season.
bool Pay(const Cost& price) {
  constexpr int64_t kPerSuccessor = 50000;
  constexpr int kDaysAhead = 365;
  const int64_t leaving = std::ranges::count_if(MyTeam().allPlayer, [](const Ref<Player>& player) {
    return SharedControlSB::Instance->IsRetirementInDay(player, kDaysAhead);
  });
  return UserData::Instance->coin.Value() - price._cost >= leaving * kPerSuccessor &&
         Wallet::Instance->ConsumeCredit({price});
}

// The walkers' part: the tired rest where condition comes back fastest (or in the dormitory alone), and the others go
// to the first house with room that gives no rest.
void SendPlayersOut(bool isEveOfGame, bool inDormitory = false) {
  constexpr int kTired = 600;
  const Field::Houses& houses = Field::Instance->houseDatas;
  for (const Ref<HouseVal>& house : houses) house->playerInHouse.clear();
  const auto hasRoom = [](const Ref<HouseVal>& house) {
    return std::ssize(house->playerInHouse) < house->Const()->playerCapacity;
  };
  const auto rest = [](const Ref<HouseVal>& house) {
    return house->Const()->GetEffectMagnitude(EffectType::RecoveryCnd);
  };
  for (const Ref<Player>& player : MyTeam().allPlayer) {
    const auto open = std::ranges::find_if(houses, [&](const Ref<HouseVal>& house) {
      return !house->Const()->HasEffect(EffectType::RecoveryCnd) && hasRoom(house);
    });
    const bool rests = isEveOfGame || player->stats->currentCondition < kTired || open == houses.end();
    Ref<HouseVal> place = rests ? Field::Instance->GetHouseGroupList("hLiving").at(0) : *open;
    if (rests && !inDormitory) {
      for (const Ref<HouseVal>& house : houses) {
        if (hasRoom(house) && rest(house) > rest(place)) place = house;
      }
    }
    place->playerInHouse.push_back(People::GetPeopleFromCharId(player->uid)->uid);
  }
}

bool Hire(PlayerList& pool, const Cost& price, const Ref<Player>& player) {
  if (!BookWaivedHire(price) && !Wallet::Instance->ConsumeCredit({price})) return false;
  SharedControlSB::HireNewPlayer(player);
  std::erase(pool, player);
  return true;
}

bool IsShortOfPlayers() { return std::ssize(MyTeam().allPlayer) < PlayState::kMinimumPlayers; }

// From the recruit queue while the coins last, and then with gems.
void FillGaps() {
  UserData& career = *UserData::Instance;
  for (const Ref<Player>& recruit : PlayerList(career.entryPlayer)) {
    if (IsShortOfPlayers()) Hire(career.entryPlayer, SharedControlSB::GetRecruitCost(recruit), recruit);
  }
  for (const Ref<Player>& agent : PlayerList(career.faPlayer)) {
    if (IsShortOfPlayers()) Hire(career.faPlayer, PrefSoftBall::Instance->hiddenPlayerHireCost, agent);
  }
}

// Gems go to a top free agent who beats the player at his position, and that player goes.
void HireFreeAgent() {
  PlayerList& agents = UserData::Instance->faPlayer;
  for (const Ref<Player>& agent : PlayerList(agents)) {
    const PlayerList rivals = Filtered(MyTeam().allPlayer, [&](const Ref<Player>& player) {
      return player->stats->position == agent->stats->position;
    });
    const bool isBetter = rivals.empty() || rivals[0]->stats->GetSumMainStats(0) < agent->stats->GetSumMainStats(0);
    if (agent->stats->origins != PlayerGradeType::UR || !isBetter) continue;
    if (SharedControlSB::Instance->RemainPlayerForRecruit() <= 0) return;
    if (Hire(agents, PrefSoftBall::Instance->hiddenPlayerHireCost, agent) && !rivals.empty()) {
      SharedControlSB::FiringPlayer(rivals[0]);
    }
  }
}

void SignSponsors() {
  UserData& career = *UserData::Instance;
  while (!career.sponsorOfferList.empty() &&
         std::ssize(career.sponsor) < CurrentLeague().CurrentStage()->sponsorLimits) {
    SignSponsor(std::ranges::max(career.sponsorOfferList));
  }
}

// The houses that it wants need one cell each, so the first free one will do.
std::optional<HousePos> FreeCell() {
  const Field& field = *Field::Instance;
  for (int y = 0; y <= field.fieldSize.forward; ++y) {
    for (int x = -field.fieldSize.left; x <= field.fieldSize.right; ++x) {
      const auto isHere = [&](const Ref<HouseVal>& house) { return house->pos == HousePos{x, y}; };
      if (std::ranges::none_of(field.houseDatas, isHere)) return HousePos{x, y};
    }
  }
  return {};
}

// One of each, and then their upgrades.
void Build() {
  for (const std::string family : {"hTraining", "hGym", "hBurger", "hLounge", "hPark", "hSpa"}) {
    const Field::Houses built = Filtered(
        Field::Instance->houseDatas, [&](const Ref<HouseVal>& house) { return house->houseID.starts_with(family); });
    const House* next = House::Find(built.empty() ? family + "01" : built[0]->Const()->upgradedHouse);
    if (!next || SharedControl::IsLocked(next->unlockCond) || !Pay(next->buildCost)) continue;
    if (built.empty()) {
      PlaceHouse(next->id, FreeCell().value());
    } else {
      Field::Instance->UpgradeHouse(built[0]);
    }
  }
}

float BattingGain(const Training* course) {
  const EffectOptionTable gain(course->effectOption);
  return gain.powExp + gain.ctrExp;
}

// The courses of the town's best training house that do most for power and control, or none without one.
std::vector<const Training*> BattingCourses() {
  if (Field::Instance->GetHouseGroupList("hTraining").empty()) return {};
  const auto& offered = Training::trainingOfGrade.at(BestTrainingHouseGrade());
  const float most = BattingGain(std::ranges::max(offered, {}, BattingGain));
  return Filtered(offered, [&](const Training* course) { return BattingGain(course) == most; });
}

// Each player who still grows takes a few of the courses that do most for power and control.
void Train() {
  constexpr int kCoursesEach = 3, kDeclining = 3;
  const std::vector<const Training*> courses = BattingCourses();
  if (courses.empty()) return;
  for (int round = 0; round < kCoursesEach; ++round) {
    for (const Ref<Player>& player : MyTeam().allPlayer) {
      const Training& course = *DrawFrom(courses);
      if (player->GetPeakState() < kDeclining && Pay(TrainingPrice(course, 1, 1))) TrainPlayer(player, course, 1);
    }
  }
}

// Each starter takes one of those courses, when his condition is what the course asks.
void TrainStarters() {
  const std::vector<const Training*> courses = BattingCourses();
  if (courses.empty()) return;
  MyTeam().AutoPosition();
  for (const Ref<Player>& player : LineUp()) {
    const Training& course = *DrawFrom(courses);
    if (player->stats->currentCondition >= course.requireCond && Pay(TrainingPrice(course, 1, 1)))
      TrainPlayer(player, course, 1);
  }
}

int Recovery(const ItemPurchasable* food) { return static_cast<int>(food->effect.front().magnitude); }

// As the shop sells it: the piece on its shelf, paid at the shelf's price and used by the player.
bool BuyAndUse(const ItemPurchasable* item, const Ref<Player>& player) {
  const ItemList& shelf = *Item::shop;
  const auto piece = std::ranges::find(shelf, item->id, &ItemVal::itemID);
  if (piece == shelf.end() || !Pay(PriceOf(**piece))) return false;
  SharedControlAD::Instance->UseItemOfShop(player, *piece);
  return true;
}

// Each starter below readiness eats, while the coins last, the largest food sold for coins that does not overfill him,
// or else the smallest.
void Feed() {
  std::vector<const ItemPurchasable*> menu = Filtered(Item::itemFood, [](const ItemPurchasable* food) {
    return food->cost._type == CostType::Point && !food->effect.empty() &&
           food->effect.front().type == EffectType::RecoveryCnd && !SharedControl::IsLocked({food->unlockCond});
  });
  if (menu.empty()) return;
  std::ranges::sort(menu, {}, Recovery);
  MyTeam().AutoPosition();
  for (const Ref<Player>& player : LineUp()) {
    PlayerStats& stats = *player->stats;
    while (stats.currentCondition < kReady) {
      const int room = stats.condition - stats.currentCondition;
      const auto fits = std::ranges::find_if(menu.rbegin(), menu.rend(),
                                             [&](const ItemPurchasable* food) { return Recovery(food) <= room; });
      if (!BuyAndUse(fits == menu.rend() ? menu.front() : *fits, player)) break;
    }
  }
}

// A club that was not promoted last season also buys each starter goods that add power and control experience, while
// the coins last.
void BuyGrowth() {
  constexpr int kEach = 2;
  if (CurrentLeague().tryNum == 0) return;
  const std::vector<const ItemPurchasable*> goods = Filtered(Item::itemEtc, [](const ItemPurchasable* item) {
    return item->cost._type == CostType::Point && !item->effect.empty() &&
           (item->effect.front().type == EffectType::UpPowExp || item->effect.front().type == EffectType::UpCtrExp) &&
           !SharedControl::IsLocked({item->unlockCond});
  });
  MyTeam().AutoPosition();
  for (int round = 0; round < kEach; ++round) {
    for (const Ref<Player>& player : LineUp()) {
      for (const ItemPurchasable* item : goods) BuyAndUse(item, player);
    }
  }
}

}  // namespace

Manager::Manager(Style style) : broadcast(Node::Create("broadcast")->AddComponent<BroadcastManager>()), style_(style) {
  broadcast->isAllSkip = true;
  SetUpClub();
}

void Manager::PlaySeason() {
  do {
    if (style_ == Style::RunsTheClub) {
      RunClub();
      // A club that was not promoted spends more days in the houses that train.
      const int days = kRestDays + std::min(kExtraDaysPerRetry * CurrentLeague().tryNum, kMostExtraDays);
      for (int day = 1; day <= days; ++day) RestDay(day == days);
      RestAndFeed();
    } else if (style_ == Style::FollowsTheTip) {
      RestAsTheTipSays();
    } else if (style_ == Style::Climbs) {
      Climb();
      RestAsTheTipSays();
    }
    PlayGame();
  } while (CurrentLeague().currentGameNum > 0);
}

void Manager::RestDay(bool isEveOfGame) {
  SendPlayersOut(isEveOfGame, style_ == Style::FollowsTheTip);
  PlayDay();
  ++restDays;
}

void Manager::RestAsTheTipSays() {
  constexpr int kMostDays = 30;
  // The question comes for the line-up that would start.
  const auto isWarned = [this] {
    style_ == Style::Climbs ? MyTeam().AutoPosition() : FillLineUp();
    return IsWarned();
  };
  if (knowsTheTip_ && games > 0) {
    for (int day = 0; day < GetRestAdvice().daysAfterGame; ++day) RestDay(true);
  }
  if (!isWarned()) return;
  ++warned;
  knowsTheTip_ = true;
  for (int day = 0; day < kMostDays && isWarned(); ++day) RestDay(true);
}

void Manager::RestAndFeed() {
  for (int day = 0; day < kMostRestDays && !IsLineUpReady(); ++day) RestDay(true);
  Feed();
}

void Manager::RunClub() {
  SignSponsors();
  HireFreeAgent();
  Build();
  Train();
  BuyGrowth();
}

void Manager::Climb() {
  SignSponsors();
  HireFreeAgent();
  TrainStarters();
  Build();
}

void Manager::PlayDay() {
  RunToNextDay();
  if (flow_.Take() == "FORCED_RETIREMENT") SharedControlSB::RetirementPlayer();
  FillGaps();
  if (afterDay) afterDay();
}

void Manager::PlayGame() {
  const PlayState& play = *PlayState::Instance;
  const bool picksByAuto = style_ == Style::RunsTheClub || style_ == Style::Climbs;
  picksByAuto ? MyTeam().AutoPosition() : FillLineUp();
  if (style_ != Style::FollowsTheTip && style_ != Style::Climbs && IsWarned()) ++warned;
  lowestCondition = std::min(lowestCondition, MeanCondition(LineUp()));
  SetUpMatch(NextSeasonGame());
  if (!play.myTeamIsNotEnoughPlayerLose) BroadcastMatch();
  SharedControlSB::MatchEnd();
}

void Manager::GiveUpGame() {
  SetUpMatch(NextSeasonGame());
  PlayState::Instance->myTeamIsNotEnoughPlayerLose = true;
  SharedControlSB::MatchEnd();
}

void Manager::BroadcastMatch() {
  // Every wait of the broadcast then takes one frame.
  constexpr float kTimeScale = 100;
  const PlayState& play = *PlayState::Instance;
  Time::SetScale(kTimeScale);
  SharedControlSB::InitGame();
  SharedControlSB::ResetGround();
  PlayState::Instance->ChangeGroundData();
  broadcast->pitcherUID = TeamVal::kNoPlayer;
  do {
    const RoutineHandle half = broadcast->StartRoutine(broadcast->PlayInning());
    while (half.IsRunning()) Session::RunFrames();
    SharedControlSB::ResetGround();
    SharedControlSB::NextInning();
  } while (flow_.Take() == "NEXT");
  Time::SetScale(1);

  ++games;
  runsScored += play.myTeamIsHome ? play.TotalScoreHomeTeam() : play.TotalScoreAwayTeam();
  runsAllowed += play.myTeamIsHome ? play.TotalScoreAwayTeam() : play.TotalScoreHomeTeam();
  if (afterLastOut) afterLastOut();
}

}  // namespace drive::Career
