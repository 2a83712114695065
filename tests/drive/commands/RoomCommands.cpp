// The commands that put the houses' rooms to use.
#include <algorithm>

#include "club/houses/TrainingMachManager.h"
#include "people/actions/FieldActionPoint.h"
#include "people/actions/FieldActionPointManager.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Crowd.h"
#include "town/field/Field.h"

namespace drive {
namespace {

using namespace VellPackage;
using namespace VellPackage::Tycoon;
using namespace VellPackage::Tycoon::Adoptor;

// In seconds, for someone to walk to the action point.
constexpr float kPatience = 30;

// Empties the town of the club's players and lists them in this house alone. Other people stay
// where they are.
void MoveClubInto(HouseVal& house) {
  for (const Ref<People>& person : *People::peopleList) {
    if (!person->IsClubPlayer()) continue;
    PeopleManager::Instance->RemovePeople(person->uid);
    std::erase(Field::Instance->peopleInField, person->uid);
    // Every house is swept before the player is added below, so his uid ends up in one list. It
    // also keeps a second call from listing him twice in the same house.
    for (const Ref<HouseVal>& other : Field::Instance->houseDatas) std::erase(other->playerInHouse, person->uid);
    house.playerInHouse.push_back(person->uid);
  }
}

// The players are listed first and the house is entered after, so the room opens with them already
// in it.
void VisitWithClub(const Arguments& arguments) {
  MoveClubInto(*Career::FindHouse(arguments.Text(0)));
  Career::EnterHouse(arguments.Text(0));
}

// Passes as soon as any one walker is at such a point. A walker still on his way has the same
// destination but is not yet in action, so he does not count.
void UntilPerformed(const Arguments& arguments) {
  const auto isPerformed = [&](const Handle<PeopleEntityControl>& walker) {
    // The destination need not be an action point, hence the test of `point` before its animation
    // name is read.
    const auto point = FieldActionPointManager::Instance()->GetFieldActionPoint(walker->people->destinationID);
    return walker->people->isInAction && point && point->animationName == arguments.Text(0);
  };
  if (!Session::RunUntil([&] { return std::ranges::any_of(PeopleManager::Instance->Walkers(), isPerformed); },
                         kPatience))
    throw Error("nobody came to " + arguments.Text(0));
}

const CommandSet kCommands = {
    {"visit-with-club ID", "enters the first such house, with all the club's players in it", VisitWithClub},
    {"until-performed STATE", "lets frames run until someone is at an action point with that figure state",
     UntilPerformed},
    {"machine PLACE ID GRADE", "puts a machine of grade 0 to 2 into the open training house",
     [](const Arguments& arguments) {
       SoftBall::TrainingMachManager::Instance->BuildNewMachine(arguments.Int(0), arguments.Text(1), arguments.Int(2));
     }},
};

}  // namespace
}  // namespace drive
