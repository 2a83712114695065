#include "club/career/saves/CareerCheck.h"

#include <algorithm>
#include <string_view>

#include "club/career/UserData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/Training.h"
#include "club/sponsors/Sponsor.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Team.h"
#include "people/items/HouseBeautyInfo.h"
#include "people/items/Item.h"
#include "town/field/House.h"
#include "town/interior/Interior.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// Far beyond any career, and far enough below the largest int that the rules can add seasons to it.
constexpr int64_t kLatestTick = 1 << 28;
// An event that is never due is set at half the largest int.
constexpr int64_t kLatestEventTick = 1 << 30;
// Each new uid is the last one plus one.
constexpr int64_t kLargestUid = 1 << 30;
// Coins, gems and fans are added and multiplied in 64 bits.
constexpr int64_t kMostPoints = int64_t{1} << 53;

bool IsWithin(int64_t value, int64_t most) { return value >= -most && value <= most; }

template <class Row>
bool IsKnown(const std::string& id) {
  return Row::Find(id) != nullptr;
}

template <class Row>
bool AreKnown(const std::vector<std::string>& ids) {
  return std::ranges::all_of(ids, IsKnown<Row>);
}

template <class List>
bool HasNoNull(const List& list) {
  return std::ranges::none_of(list, [](const auto& record) { return !record; });
}

bool IsSoundPlayer(const Ref<Player>& player) { return player && player->stats && player->appearance; }

bool AreSoundPlayers(const PlayerList& players) { return std::ranges::all_of(players, IsSoundPlayer); }

bool AreSoundItems(const Ref<ItemList>& items) {
  return !items ||
         std::ranges::all_of(*items, [](const Ref<ItemVal>& item) { return item && IsKnown<Item>(item->itemID); });
}

// The houses whose screens and daily rules read their contents, and the kind of record that each reads.
struct ContentsKind {
  std::string_view family;
  bool (*isOfKind)(const Ref<Object>& contents);
};

template <class Contents>
bool IsA(const Ref<Object>& contents) {
  return contents.As<Contents>() != nullptr;
}

bool HasSoundContents(const HouseVal& house) {
  static constexpr ContentsKind kKinds[] = {{"hGift", IsA<HouseGiftShopInfo>},
                                            {"hTraining", IsA<HouseTrainingInfo>},
                                            {"hBeauty", IsA<HouseBeautyInfo>},
                                            {"hLiving", IsA<Interior>}};
  const Ref<Object>& contents = house.contentsData;
  if (const auto shop = contents.As<HouseGiftShopInfo>(); shop && !HasNoNull(shop->items)) return false;
  if (const auto room = contents.As<Interior>(); room && !HasNoNull(room->itemData)) return false;
  if (const auto salon = contents.As<HouseBeautyInfo>(); salon && !HasNoNull(salon->hairs)) return false;
  for (const ContentsKind& kind : kKinds) {
    if (house.houseID.starts_with(kind.family)) return kind.isOfKind(contents);
  }
  return true;
}

bool IsSoundTown(const FieldSB& field) {
  return std::ranges::all_of(field.houseDatas, [](const Ref<HouseVal>& house) {
    return house && IsKnown<House>(house->houseID) && HasSoundContents(*house);
  });
}

bool IsSoundClub(const Ref<TeamVal>& club, size_t index) {
  if (!club || index >= Team::list.size() || club->id != Team::list[index]->id) return false;
  const auto hasPlayers = [](const auto& byNumber) {
    return std::ranges::all_of(byNumber, [](const auto& entry) { return IsSoundPlayer(entry.second); });
  };
  return AreSoundPlayers(club->allPlayer) && hasPlayers(club->hitterDic) && hasPlayers(club->pitcherDic);
}

bool AreSoundClubs(const UserData& career) {
  const auto& clubs = career.teamDatas;
  if (clubs.size() > Team::list.size()) return false;
  for (size_t index = 0; index < clubs.size(); ++index) {
    if (!IsSoundClub(clubs[index], index)) return false;
  }
  return true;
}

bool IsSoundLeague(const League& league) {
  return league.stageNum >= 0 && league.tryNum >= 0 && league.currentGameNum >= 0 && league.playoffGameNum >= 0 &&
         AreKnown<Team>(league.teamRank) && AreKnown<Team>(league.leagueTeam) &&
         AreKnown<Team>(league.playoffSemiFinalTeamID) && AreKnown<Team>(league.playoffFinalTeamID);
}

bool AreSoundClocks(const UserData& career) {
  const int64_t ticks[] = {career.nextSponsorADEvent, career.nextSnsEvent, career.nextForcedRetirementEvent,
                           career.lastFriendlyGameDay};
  return career.timeTick.Value() >= 0 && career.timeTick.Value() <= kLatestTick &&
         std::ranges::all_of(ticks, [](int64_t tick) { return IsWithin(tick, kLatestEventTick); });
}

bool AreSoundCounters(const UserData& career) {
  const int64_t uids[] = {career.playerUID, career.itemUID, career.houseUID, career.interiorItemUID, career.peopleUID};
  const int64_t points[] = {career.coin.Value(), career.gem.Value(), career.fan.Value(), career.matchScore};
  return std::ranges::all_of(uids, [](int64_t uid) { return uid >= 0 && uid <= kLargestUid; }) &&
         std::ranges::all_of(points, [](int64_t value) { return IsWithin(value, kMostPoints); }) &&
         career.hairTicket.Value() >= 0 && career.coreDataVersion >= 0;
}

bool AreSoundOffers(const UserData& career) {
  const auto isSoundOffer = [](const auto& entry) { return IsSoundPlayer(entry.second); };
  const auto isSoundSponsor = [](const Ref<SponsorVal>& sponsor) { return sponsor && IsKnown<Sponsor>(sponsor->id); };
  const auto isKnownClub = [](const GameWithTeamCond& offer) { return IsKnown<Team>(offer.teamID); };
  return std::ranges::all_of(career.peopleEntryPlayer, isSoundOffer) &&
         std::ranges::all_of(career.sponsor, isSoundSponsor) && AreKnown<Sponsor>(career.sponsorOfferList) &&
         std::ranges::all_of(career.friendlyGameCond, isKnownClub);
}

}  // namespace

std::string CareerCheck::WhyUnplayable(const UserData& career) {
  const struct {
    bool isSound;
    const char* problem;
  } checks[] = {
      {career.teamNum >= 0 && career.teamNum < std::ssize(career.teamDatas), "its club is not among its clubs"},
      {AreSoundClubs(career), "a club is missing, unknown, out of order or has a player without a record"},
      {AreSoundPlayers(career.retiredPlayers) && AreSoundPlayers(career.entryPlayer) &&
           AreSoundPlayers(career.faPlayer),
       "a list of players holds one without a record"},
      {career.field && IsSoundTown(*career.field), "the town is missing or has an unknown house or wrong contents"},
      {career.league && IsSoundLeague(*career.league), "the league is missing or names an unknown club"},
      {!career.peoples || HasNoNull(*career.peoples), "a walker is missing"},
      // The shop is made anew at every load.
      {AreSoundItems(career.inventory), "an item is missing or unknown"},
      {AreSoundOffers(career), "an offer, a sponsor or a friendly game is missing or unknown"},
      {AreSoundClocks(career), "its clock lies outside the range that the rules can run"},
      {AreSoundCounters(career), "a counter or an amount lies outside the range that the rules can run"},
  };
  for (const auto& [isSound, problem] : checks) {
    if (!isSound) return problem;
  }
  return "";
}

bool CareerCheck::IsNewer(const UserData& career, const std::string& unknownMember) {
  return career.coreDataVersion > PrefSoftBall::Instance->coreDataVersion || !unknownMember.empty();
}

FileManager::Verdict CareerCheck::Judge(const UserData& career, const std::string& unknownMember) {
  using Verdict = FileManager::Verdict;
  if (IsNewer(career, unknownMember)) return Verdict::Newer;
  const std::string problem = WhyUnplayable(career);
  if (problem.empty()) return Verdict::Accepted;
  LogWarning("The career cannot be played: " + problem + ".");
  return Verdict::Refused;
}

bool IsPlayable(const Ref<UserData>& career) { return career && CareerCheck::WhyUnplayable(*career).empty(); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
