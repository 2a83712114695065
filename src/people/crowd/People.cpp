/*
 * Makes the records of the town's people, hands out their uids and looks people up. GetPeople
 * reads peopleDict while the other searches walk peopleList, so whoever adds or removes a person
 * has to keep the two in step.
 */
#include "people/crowd/People.h"

#include <algorithm>

#include "core/utility/NumberExtensions.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/PrefTycoon.h"
#include "town/Uid.h"

namespace VellPackage::Tycoon::Adoptor {

void People::Describe(TypeBuilder<People>& type) {
  using T = People;
  type.Fields<&T::uid, &T::charUID, &T::reqID, &T::genderType, &T::destinationID, &T::prevDestinationID,
              &T::ignoreBlockByCapacity, &T::isInAction>();
  type.OptionalFields<&T::extraContents>();
}

int People::MakeUID() { return NextUID(lastUID); }

// With lastUID at 4 and uids 1 to 8 in the list, this leaves it at 9. The list must be loaded.
void People::RecheckAndAssignUID() {
  for (const Ref<People>& person : *peopleList) {
    if (person->uid >= lastUID) lastUID = person->uid + 1;
  }
}

Ref<People> People::GetPeople(int uid) {
  const auto found = peopleDict.find(uid);
  return found == peopleDict.end() ? nullptr : found->second;
}

Ref<People> People::GetPeopleFromCharId(int charId) {
  // Many people can share a charUID of 0 or below; the first in the list is returned.
  const auto found = std::ranges::find(*peopleList, charId, &People::charUID);
  return found == peopleList->end() ? nullptr : *found;
}

People::People(int charUID, uint8_t genderType) : uid(MakeUID()), charUID(charUID), genderType(genderType) {
  if (charUID == kPasserBy && IntExtension::ToCoinFlipping(PrefTycoon::Instance->ratioSpecPeople))
    reqID = 1 + Random::Range(0, kRequestKinds);
}

}  // namespace VellPackage::Tycoon::Adoptor
