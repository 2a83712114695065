#pragma once

#include <unordered_map>

#include "core/Prelude.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor {

class Character;

// One person of the town: a passer-by, one of the club's players, a recruit or a former player.
class People : public Record {
 public:
  // Values of `charUID`; a positive one is the uid of one of the club's players.
  static constexpr int kPasserBy = 0, kRecruit = -1, kFormerPlayer = -2;
  // Values of `destinationID`; a positive one is the uid of a house or, indoors, of an action point.
  static constexpr int kWander = 0, kExit = -1, kPortal = -2;
  static constexpr int kRequestKinds = 3;

  static void Describe(TypeBuilder<People>& type);

  static inline int lastUID = 0;
  // The career's own list, absent until one is loaded, and the same records by uid.
  static inline SharedList<Ref<People>> peopleList;
  static inline std::unordered_map<int, Ref<People>> peopleDict;

  // For the crowd: a club player's walker (by uid) has left for good; a recruit's walker is about to become a player.
  static inline VellAction<int> OnDismissed;
  static inline VellAction<Ref<People>, Ref<Character>> OnRecruited;

  static int MakeUID();
  // Moves the counter past every uid in use.
  static void RecheckAndAssignUID();
  // Both are empty when there is no such person.
  static Ref<People> GetPeople(int uid);
  static Ref<People> GetPeopleFromCharId(int charId);

  explicit People(Blank) {}
  // Joins no list.
  People(int charUID, uint8_t genderType);

  bool IsClubPlayer() const { return charUID > 0; }

  int uid = 0;
  int charUID = kPasserBy;
  // A visitor's request, counted from 1; 0 for none.
  int reqID = 0;
  uint8_t genderType = 0;
  int destinationID = kWander;
  int prevDestinationID = 0;
  // Sent by the player, so a full house still lets them in.
  bool ignoreBlockByCapacity = false;
  bool isInAction = false;
  Ref<Object> extraContents;
};

}  // namespace VellPackage::Tycoon::Adoptor
