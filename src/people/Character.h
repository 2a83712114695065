#pragma once

#include <array>
#include <string_view>

#include "people/looks/Appearance.h"

namespace VellPackage::Tycoon::Adoptor {

// Someone who belongs to the club: a name, a look and a taste in houses. Its creator fills every field.
class Character : public Record {
 public:
  // How strongly the character is drawn to houses that restore condition or train each ability.
  class StatWeight : public Record {
   public:
    static void Describe(TypeBuilder<StatWeight>& type);

    int16_t cond = 100, pow = 100, agi = 100, chm = 100, ctr = 100;
  };

  static void Describe(TypeBuilder<Character>& type);

  static inline int lastUID = 0;
  static int MakeUID();
  // Draws the two codes, and answers the Korean name that they stand for.
  static std::string MakeName(int gender, int& nameCode1, int& nameCode2);

  // True for codes that name a row of each name table.
  static bool IsNameCode(int gender, int firstCode, int lastCode);
  // The lengths of the tables of first names, for the gender, and of last names.
  static int FirstNameCount(int gender) { return gender == Appearance::kFemale ? kFemaleNameCount : kMaleNameCount; }
  static int LastNameCount() { return kLastNameCount; }

  // The Korean name and the Latin one of every other language share their codes, but are unrelated.
  std::string uName() const;

  int uid = 0;
  // The rows of the first and of the last name.
  int nameCode1 = 0, nameCode2 = 0;
  Ref<Appearance> appearance;
  // Part of the save, but never filled.
  SharedList<EffectOption> buff;
  Ref<StatWeight> statWeight;

 private:
  static constexpr int kLastNameCount = 87;
  static constexpr int kMaleNameCount = 277;
  static constexpr int kFemaleNameCount = 100;

  static std::string KoreanName(int gender, int firstCode, int lastCode);
  static std::string LatinName(int gender, int firstCode, int lastCode);

  static const std::array<std::string_view, kLastNameCount> lastName, lastName_en;
  static const std::array<std::string_view, kMaleNameCount> firstNameM, firstnameM_en;
  static const std::array<std::string_view, kFemaleNameCount> firstNameF, firstNameF_en;
};

}  // namespace VellPackage::Tycoon::Adoptor
