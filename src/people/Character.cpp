/*
 * Describes a character's fields for reflection, and turns a pair of name codes into a spelled
 * name. Only the codes are kept, so the spelling is looked up anew on each call and follows the
 * language setting.
 */
#include "people/Character.h"

#include "core/settings/PrefStandard.h"
#include "engine/base/Format.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/Uid.h"

namespace VellPackage::Tycoon::Adoptor {

void Character::StatWeight::Describe(TypeBuilder<StatWeight>& type) {
  using T = StatWeight;
  type.Fields<&T::cond, &T::pow, &T::agi, &T::chm, &T::ctr>();
}

void Character::Describe(TypeBuilder<Character>& type) {
  using T = Character;
  type.Fields<&T::uid, &T::nameCode1, &T::nameCode2, &T::appearance>();
  type.OptionalFields<&T::buff>();
  type.Field<&T::statWeight>();
}

int Character::MakeUID() { return NextUID(lastUID); }

std::string Character::MakeName(int gender, int& nameCode1, int& nameCode2) {
  // The upper end must be excluded: 87 last names allow 0 to 86.
  nameCode2 = Random::Range(0, kLastNameCount);
  nameCode1 = Random::Range(0, FirstNameCount(gender));
  return KoreanName(gender, nameCode1, nameCode2);
}

// Codes from outside should pass here first, since the tables' at() throws on a bad one.
bool Character::IsNameCode(int gender, int firstCode, int lastCode) {
  return firstCode >= 0 && firstCode < FirstNameCount(gender) && lastCode >= 0 && lastCode < kLastNameCount;
}

std::string Character::uName() const {
  // Every language but "korean" gets the Latin name.
  const auto spell = PrefStandard::Instance->language == "korean" ? KoreanName : LatinName;
  return spell(appearance->genderType, nameCode1, nameCode2);
}

std::string Character::KoreanName(int gender, int firstCode, int lastCode) {
  // The last name comes first and without a space: 김 and 민준 give 김민준.
  return Format("{0}{1}", lastName.at(lastCode),
                gender == Appearance::kFemale ? firstNameF.at(firstCode) : firstNameM.at(firstCode));
}

std::string Character::LatinName(int gender, int firstCode, int lastCode) {
  return Format("{0} {1}", gender == Appearance::kFemale ? firstNameF_en.at(firstCode) : firstnameM_en.at(firstCode),
                lastName_en.at(lastCode));
}

}  // namespace VellPackage::Tycoon::Adoptor
