#pragma once

#include <string>

#include "core/save/SaveVerdict.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UserData;

// What a career read from a file or from the cloud must be before the game plays it. The rules index, look up and walk
// a career without asking again, so every index, id, record, size and clock value that they rely on is checked here
// once.
// The kind of fault that the judge found first, for those who act on it; the reason tells it in words.
enum class CareerFault {
  None,
  NoCareer,       // what was read holds no career (never the judge's own finding)
  NoClub,         // its own club is none of its clubs
  Clubs,          // a club is missing, unknown, out of order, or has a player without a record
  Players,        // a list of players holds one without a record
  Town,           // the town is missing, or has an unknown house or wrong contents
  TownSize,       // the town or a house lies beyond what the town can grow to
  League,         // the league is missing or names an unknown club
  Walkers,        // a walker is missing, of no known kind, or a player whom the club lacks
  Items,          // an item is missing or unknown
  Offers,         // an offer, a sponsor or a friendly game is missing or unknown
  Looks,          // a player's name or look is none that the tables hold
  OutOfBounds,    // a member lies outside the bounds that its type declares with it
  NewerData,      // its data version is above this version's
  UnknownMember,  // it holds a member unknown here
};

struct CareerVerdict {
  SaveVerdict verdict = SaveVerdict::Accepted;
  CareerFault fault = CareerFault::None;
  // Empty for a career that plays; else what is wrong with it, for the log.
  std::string reason;
};

// A career is Newer when a later version of the game wrote it: its data version is higher, or `unknownMember`
// ("Class.member", the first member of its stream that no field takes) is not empty.
CareerVerdict Judge(const UserData& career, const std::string& unknownMember);

// How far a town may reach, in cells, summed over its three sides: its stage's size at each season, and the player's
// expansions up to their cap. A house may stand as far from the middle, and no farther.
int LargestTownGrowth();

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
