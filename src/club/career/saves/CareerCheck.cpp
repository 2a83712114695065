/*
 * Decides whether a loaded career can be played, comes from a later version or must be refused.
 * Judge first looks for signs of a newer version, then WhyUnsound runs an ordered table of
 * structural checks, and only a career that passes them all has its members' bounds walked. The
 * first problem found ends the search and gives the verdict its fault and reason. Later checks
 * dereference what earlier ones have proved to be there, so their order matters. The career is
 * only read, and the tables of clubs, houses, items, sponsors and stages must be loaded
 * beforehand.
 */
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
#include "engine/reflect/Bounds.h"
#include "people/PrefAdoptor.h"
#include "people/items/HouseBeautyInfo.h"
#include "people/items/Item.h"
#include "town/PrefTycoon.h"
#include "town/field/House.h"
#include "town/interior/Interior.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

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

// AreSoundLooks later reads the appearance without asking, so a player without one has to be
// stopped here.
bool IsSoundPlayer(const Ref<Player>& player) { return player && player->stats && player->appearance; }

bool AreSoundPlayers(const PlayerList& players) { return std::ranges::all_of(players, IsSoundPlayer); }

bool AreSoundItems(const Ref<ItemList>& items) {
  // A missing list passes; a null entry or an unknown item inside a list does not.
  return !items ||
         std::ranges::all_of(*items, [](const Ref<ItemVal>& item) { return item && IsKnown<Item>(item->itemID); });
}

// The houses whose screens and daily rules read their contents, and the kind of record that each reads.
struct ContentsKind {
  // Matched as a prefix of the house id, so \"hGift\" covers \"hGift01\" and its like.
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
  // These three go by the kind of record, not by the house id, so a null entry in such a list is
  // refused whatever house holds it.
  if (const auto shop = contents.As<HouseGiftShopInfo>(); shop && !HasNoNull(shop->items)) return false;
  if (const auto room = contents.As<Interior>(); room && !HasNoNull(room->itemData)) return false;
  if (const auto salon = contents.As<HouseBeautyInfo>(); salon && !HasNoNull(salon->hairs)) return false;
  for (const ContentsKind& kind : kKinds) {
    // Here the id decides: a house of a listed family needs its own kind of record, and missing
    // contents fail. Houses of other families pass with whatever contents they have.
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
  // The id must match the table's row at the same index, which rules out unknown, swapped and
  // repeated clubs at once. A career with fewer clubs than the table still passes, provided that
  // they are its first rows.
  if (!club || index >= Team::list.size() || club->id != Team::list[index]->id) return false;
  // The hitters and pitchers are found by uid.
  const auto hasPlayers = [](const auto& byUid) {
    // The key must equal the player's own uid, or a lookup by uid would give someone else.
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

bool AreSoundOffers(const UserData& career) {
  const auto isSoundOffer = [](const auto& entry) { return IsSoundPlayer(entry.second); };
  const auto isSoundSponsor = [](const Ref<SponsorVal>& sponsor) {
    const Sponsor* row = sponsor ? Sponsor::Find(sponsor->id) : nullptr;
    // The grade is an index into wantData: with 3 entries, 0 to 2 pass and 3 is refused.
    return row && sponsor->currentGrantGrade >= 0 && sponsor->currentGrantGrade < std::ssize(row->wantData);
  };
  const auto isKnownClub = [](const GameWithTeamCond& offer) { return IsKnown<Team>(offer.teamID); };
  return std::ranges::all_of(career.peopleEntryPlayer, isSoundOffer) &&
         std::ranges::all_of(career.sponsor, isSoundSponsor) && AreKnown<Sponsor>(career.sponsorOfferList) &&
         std::ranges::all_of(career.friendlyGameCond, isKnownClub);
}

// The town's drawing, walkers and placements walk every cell, so its size is bounded, and so is the place of every
// house: within the largest town, since a house may stand beyond the cells that the player can build on.
bool IsSoundTownSize(const FieldSB& field) {
  const FieldSize& size = field.fieldSize;
  const int largest = LargestTownGrowth();
  if (size.left < 0 || size.right < 0 || size.forward < 0) return false;
  // Summed in 64 bits, since three large sides could overflow an int and slip under the limit as a
  // negative number.
  if (int64_t{size.left} + size.right + size.forward > largest) return false;
  return std::ranges::all_of(field.houseDatas, [largest](const Ref<HouseVal>& house) {
    const HousePos pos = house->pos;
    // The town spreads to the left and right of x 0 but only forward from y 0, so x may be
    // negative and y may not.
    return pos.x >= -largest && pos.x <= largest && pos.y >= 0 && pos.y <= largest;
  });
}

// A walker is a passer-by, a recruit, a former player or one of the club's own players.
bool AreSoundWalkers(const UserData& career) {
  if (!career.peoples) return true;
  if (!HasNoNull(*career.peoples)) return false;
  // MyTeam indexes the clubs by teamNum and the result is dereferenced, so this relies on the
  // checks of teamNum and of the clubs having passed.
  const TeamVal& club = *career.MyTeam();
  return std::ranges::all_of(*career.peoples, [&club](const Ref<People>& walker) {
    // kFormerPlayer is the lowest uid allowed. A walker who is one of the club's own players must
    // also be found in the club by that uid.
    return walker->charUID >= People::kFormerPlayer &&
           (!walker->IsClubPlayer() || club.GetPlayerFromUID(walker->charUID));
  });
}

// Visits the retired, the queued, the free agents, the recruits in town and the players of all
// clubs. It dereferences each without asking, so the checks of clubs, players and offers must come
// first.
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
  // An empty face and a piece not worn both pass. A face that is named must be a row of the
  // ItemFace type, not just any item; the cast gives null for an unknown row as well as for a
  // wrong type.
  return (look.face.empty() || dynamic_cast<const ItemFace*>(face)) &&
         std::ranges::all_of(worn, [](const Ref<ItemVal>& item) { return !item || IsKnown<Item>(item->itemID); });
}

// Names are rows of the name tables, and each look and piece worn a row of the item tables.
bool AreSoundLooks(const UserData& career) {
  bool isSound = true;
  ForEachPlayer(career, [&isSound](const Player& player) {
    // Once one player fails, isSound stays false and the short circuit skips the lookups for the
    // rest, though the walk itself goes on.
    isSound = isSound && Character::IsNameCode(player.appearance->genderType, player.nameCode1, player.nameCode2) &&
              IsKnownLook(*player.appearance);
  });
  return isSound;
}

struct Problem {
  CareerFault fault = CareerFault::None;
  std::string reason;
};

// The structure that the walk of the bounds and the rules take for granted: every record there, every id known.
// Each check may rely on those before it.
Problem WhyUnsound(const UserData& career) {
  using Check = bool (*)(const UserData&);
  // A new check belongs below those whose findings it uses. The town size reads `field` and every
  // house's place, so it follows the town; the walkers follow the clubs; the looks come last
  // because they visit players from the clubs, the lists and the offers.
  const struct {
    Check isSound;
    CareerFault fault;
    const char* problem;
  } kChecks[] = {
      {[](const UserData& c) { return c.teamNum >= 0 && c.teamNum < std::ssize(c.teamDatas); }, CareerFault::NoClub,
       "its club is not among its clubs"},
      {AreSoundClubs, CareerFault::Clubs, "a club is missing, unknown, out of order or has a player without a record"},
      {[](const UserData& c) {
         return AreSoundPlayers(c.retiredPlayers) && AreSoundPlayers(c.entryPlayer) && AreSoundPlayers(c.faPlayer);
       },
       CareerFault::Players, "a list of players holds one without a record"},
      {[](const UserData& c) { return c.field && IsSoundTown(*c.field); }, CareerFault::Town,
       "the town is missing or has an unknown house or wrong contents"},
      {[](const UserData& c) { return IsSoundTownSize(*c.field); }, CareerFault::TownSize,
       "the town's size or a house's place lies outside what the town can grow to"},
      {[](const UserData& c) { return c.league != nullptr; }, CareerFault::League, "the league is missing"},
      {AreSoundWalkers, CareerFault::Walkers, "a walker is missing, of no known kind or a player whom the club lacks"},
      // The shop is made anew at every load.
      {[](const UserData& c) { return AreSoundItems(c.inventory); }, CareerFault::Items,
       "an item is missing or unknown"},
      {AreSoundOffers, CareerFault::Offers, "an offer, a sponsor or a friendly game is missing or unknown"},
      {AreSoundLooks, CareerFault::Looks, "a player's name or look is none that the tables hold"},
  };
  for (const auto& [isSound, fault, problem] : kChecks) {
    // Returning at the first failure is what keeps later checks from touching a record that is not
    // there.
    if (!isSound(career)) return {fault, problem};
  }
  return {};
}

// Empty for a career that can be played; else the first thing wrong with it.
Problem WhyUnplayable(const UserData& career) {
  if (Problem unsound = WhyUnsound(career); unsound.fault != CareerFault::None) return unsound;
  if (const std::optional<engine::Breach> breach = engine::FindBreach(career)) {
    return {CareerFault::OutOfBounds, Format("its member {0} is not {1}", breach->member, breach->what)};
  }
  return {};
}

Problem WhyNewer(const UserData& career, const std::string& unknownMember) {
  const int here = PrefSoftBall::Instance->coreDataVersion;
  // Only a higher version counts as newer. If this game is at 3, a career at 4 stops here, while 3
  // or lower goes on to the other checks. The version is compared before the unknown member, so it
  // gives the reason when both apply.
  if (career.coreDataVersion > here) {
    return {CareerFault::NewerData,
            Format("its data version {0} is above this version's {1}", career.coreDataVersion, here)};
  }
  if (unknownMember.empty()) return {};
  return {CareerFault::UnknownMember, "its member " + unknownMember + " is unknown here"};
}

}  // namespace

int LargestTownGrowth() {
  int largest = 0;
  // The largest of all stages counts, not the career's current one. If the stages count up to 20
  // and the player may expand by 30, the result is 50.
  for (const Stage* stage : Stage::list) largest = std::max(largest, stage->defaultFieldSize.GetExpandCount());
  return largest + PrefTycoon::Instance->fieldMaxExpand;
}

CareerVerdict Judge(const UserData& career, const std::string& unknownMember) {
  // Asked before the soundness checks because a later version may use houses, items or clubs that
  // the tables here lack. Such a career is reported as Newer and not as Refused.
  if (Problem newer = WhyNewer(career, unknownMember); newer.fault != CareerFault::None) {
    return {SaveVerdict::Newer, newer.fault, std::move(newer.reason)};
  }
  Problem problem = WhyUnplayable(career);
  return {problem.fault == CareerFault::None ? SaveVerdict::Accepted : SaveVerdict::Refused, problem.fault,
          std::move(problem.reason)};
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
