#include "club/career/saves/CareerCheck.h"

#include <algorithm>
#include <string_view>

#include "club/career/UserData.h"
#include "club/houses/HouseGiftShopInfo.h"
#include "club/houses/Training.h"
#include "club/sponsors/Sponsor.h"
#include "club/sponsors/SponsorVal.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "club/tables/Team.h"
#include "engine/base/Format.h"
#include "people/PrefAdoptor.h"
#include "people/items/HouseBeautyInfo.h"
#include "people/items/Item.h"
#include "town/PrefTycoon.h"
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
  // The hitters and pitchers are found by uid.
  const auto hasPlayers = [](const auto& byUid) {
    return std::ranges::all_of(
        byUid, [](const auto& entry) { return IsSoundPlayer(entry.second) && entry.first == entry.second->uid; });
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
  const auto isSoundSponsor = [](const Ref<SponsorVal>& sponsor) {
    const Sponsor* row = sponsor ? Sponsor::Find(sponsor->id) : nullptr;
    return row && sponsor->currentGrantGrade >= 0 && sponsor->currentGrantGrade < std::ssize(row->wantData);
  };
  const auto isKnownClub = [](const GameWithTeamCond& offer) { return IsKnown<Team>(offer.teamID); };
  return std::ranges::all_of(career.peopleEntryPlayer, isSoundOffer) &&
         std::ranges::all_of(career.sponsor, isSoundSponsor) && AreKnown<Sponsor>(career.sponsorOfferList) &&
         std::ranges::all_of(career.friendlyGameCond, isKnownClub);
}

// The town grows to its stage's size at each season, and by the player's expansions up to their cap.
int LargestTownGrowth() {
  int largest = 0;
  for (const Stage* stage : Stage::list) largest = std::max(largest, stage->defaultFieldSize.GetExpandCount());
  return largest + PrefTycoon::Instance->fieldMaxExpand;
}

// The town's drawing, walkers and placements walk every cell, so its size is bounded, and so is the place of every
// house: within the largest town, since a house may stand beyond the cells that the player can build on.
bool IsSoundTownSize(const FieldSB& field) {
  const FieldSize& size = field.fieldSize;
  const int largest = LargestTownGrowth();
  if (size.left < 0 || size.right < 0 || size.forward < 0) return false;
  if (int64_t{size.left} + size.right + size.forward > largest) return false;
  return std::ranges::all_of(field.houseDatas, [largest](const Ref<HouseVal>& house) {
    const HousePos pos = house->pos;
    return pos.x >= -largest && pos.x <= largest && pos.y >= 0 && pos.y <= largest;
  });
}

// A walker is a passer-by, a recruit, a former player or one of the club's own players.
bool AreSoundWalkers(const UserData& career) {
  if (!career.peoples) return true;
  if (!HasNoNull(*career.peoples)) return false;
  const TeamVal& club = *career.MyTeam();
  return std::ranges::all_of(*career.peoples, [&club](const Ref<People>& walker) {
    return walker->charUID >= People::kFormerPlayer &&
           (!walker->IsClubPlayer() || club.GetPlayerFromUID(walker->charUID));
  });
}

template <class Visit>
void ForEachPlayer(const UserData& career, const Visit& visit) {
  for (const PlayerList* list : {&career.retiredPlayers, &career.entryPlayer, &career.faPlayer}) {
    for (const Ref<Player>& player : *list) visit(*player);
  }
  for (const auto& [walker, player] : career.peopleEntryPlayer) visit(*player);
  for (const Ref<TeamVal>& club : career.teamDatas) {
    for (const Ref<Player>& player : club->allPlayer) visit(*player);
  }
}

bool IsKnownLook(const Appearance& look) {
  const Ref<ItemVal> worn[] = {look.helmet,  look.bat,  look.ball, look.glove, look.top,  look.bottom,
                               look.uniform, look.hair, look.shoe, look.acc01, look.acc02};
  const Item* face = look.face.empty() ? nullptr : Item::Find(look.face);
  return (look.face.empty() || dynamic_cast<const ItemFace*>(face)) &&
         std::ranges::all_of(worn, [](const Ref<ItemVal>& item) { return !item || IsKnown<Item>(item->itemID); });
}

// Names are rows of the name tables, and each look and piece worn a row of the item tables.
bool AreSoundLooks(const UserData& career) {
  bool isSound = true;
  ForEachPlayer(career, [&isSound](const Player& player) {
    isSound = isSound && Character::IsNameCode(player.appearance->genderType, player.nameCode1, player.nameCode2) &&
              IsKnownLook(*player.appearance);
  });
  return isSound;
}

bool AreSoundChoices(const UserData& career) {
  return career.trainingHardMode >= 0 && career.trainingHardMode < std::ssize(PrefAdoptor::Instance->actRequireMinCond);
}

// Empty for a career that can be played; else the first thing wrong with it. Each check may rely on those before it.
std::string WhyUnplayable(const UserData& career) {
  using Check = bool (*)(const UserData&);
  const struct {
    Check isSound;
    const char* problem;
  } kChecks[] = {
      {[](const UserData& c) { return c.teamNum >= 0 && c.teamNum < std::ssize(c.teamDatas); },
       "its club is not among its clubs"},
      {AreSoundClubs, "a club is missing, unknown, out of order or has a player without a record"},
      {[](const UserData& c) {
         return AreSoundPlayers(c.retiredPlayers) && AreSoundPlayers(c.entryPlayer) && AreSoundPlayers(c.faPlayer);
       },
       "a list of players holds one without a record"},
      {[](const UserData& c) { return c.field && IsSoundTown(*c.field); },
       "the town is missing or has an unknown house or wrong contents"},
      {[](const UserData& c) { return IsSoundTownSize(*c.field); },
       "the town's size or a house's place lies outside what the town can grow to"},
      {[](const UserData& c) { return c.league && IsSoundLeague(*c.league); },
       "the league is missing or names an unknown club"},
      {AreSoundWalkers, "a walker is missing, of no known kind or a player whom the club lacks"},
      // The shop is made anew at every load.
      {[](const UserData& c) { return AreSoundItems(c.inventory); }, "an item is missing or unknown"},
      {AreSoundOffers, "an offer, a sponsor or a friendly game is missing or unknown"},
      {AreSoundLooks, "a player's name or look is none that the tables hold"},
      {AreSoundChoices, "a choice of the player is none that the rules offer"},
      {AreSoundClocks, "its clock lies outside the range that the rules can run"},
      {AreSoundCounters, "a counter or an amount lies outside the range that the rules can run"},
  };
  for (const auto& [isSound, problem] : kChecks) {
    if (!isSound(career)) return problem;
  }
  return "";
}

std::string WhyNewer(const UserData& career, const std::string& unknownMember) {
  const int here = PrefSoftBall::Instance->coreDataVersion;
  if (career.coreDataVersion > here) {
    return Format("its data version {0} is above this version's {1}", career.coreDataVersion, here);
  }
  return unknownMember.empty() ? "" : "its member " + unknownMember + " is unknown here";
}

}  // namespace

CareerVerdict Judge(const UserData& career, const std::string& unknownMember) {
  if (std::string newer = WhyNewer(career, unknownMember); !newer.empty()) {
    return {SaveVerdict::Newer, std::move(newer)};
  }
  std::string problem = WhyUnplayable(career);
  return {problem.empty() ? SaveVerdict::Accepted : SaveVerdict::Refused, std::move(problem)};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
