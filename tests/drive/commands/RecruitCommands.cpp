// The command that brings about a recruit's offer.
#include "club/SharedControlSB.h"
#include "people/crowd/PeopleEntityControl.h"
#include "people/crowd/PeopleManager.h"
#include "tests/drive/Command.h"
#include "tests/drive/Session.h"
#include "tests/drive/career/Career.h"

namespace drive::Career {
namespace {

// Any word but `former` makes a new recruit. The person is entered in the list, the dictionary and
// the field before the walker is made, so that whatever looks him up by uid from then on finds
// him.
void MeetRecruit(const Arguments& arguments) {
  const bool isFormer = arguments.Text(0) == "former";
  const Ref<People> person = MakeRef<People>(isFormer ? People::kFormerPlayer : People::kRecruit, Appearance::kFemale);
  People::peopleList->push_back(person);
  People::peopleDict[person->uid] = person;
  Field::Instance->peopleInField.push_back(person->uid);
  const Handle<PeopleEntityControl> walker = PeopleManager::Instance->InstancePeople(person, true);
  // The walker lives through two frames before the recruiting starts, instead of being used in the
  // frame that made it.
  Session::RunFrames(2);
  SharedControlSB::PeopleRecruit(person, walker);
}

const CommandSet kCommands = {
    {"meet-recruit KIND", "a new or former player comes to town, and is asked for his offer", MeetRecruit},
};

}  // namespace
}  // namespace drive::Career
