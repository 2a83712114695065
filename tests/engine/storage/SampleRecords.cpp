/*
 * Describes the sample records to the reflection system and builds one filled club from them. Each
 * Describe names the fields of its type, RegisterRecords makes the three record types known, and
 * MakeClub returns an object graph with shared, null and empty parts.
 */
#include "tests/engine/storage/SampleRecords.h"

#include "engine/reflect/TypeBuilder.h"

namespace sample {

void Describe(EnumBuilder<Hand>& type) { type.Values<Hand::Left, Hand::Right>(); }

void Member::Describe(TypeBuilder<Member>& type) { type.Fields<&Member::name, &Member::age, &Member::mentor>(); }

void Pitcher::Describe(TypeBuilder<Pitcher>& type) {
  type.Base<Member>();
  type.Fields<&Pitcher::hand, &Pitcher::speed>();
  // MakeClub sets this to 9 rather than the default 0, so a copy read back can show that it was
  // left out.
  type.Field<&Pitcher::warmth>().NotSaved();
}

void Club::Describe(TypeBuilder<Club>& type) {
  using T = Club;
  type.Fields<&T::isOpen, &T::level, &T::rank, &T::coins, &T::rating, &T::founded, &T::gate, &T::streak>();
  type.Field<&T::scores>().SavedAsArray();
  type.Fields<&T::mottos, &T::members, &T::byNumber, &T::results, &T::emptyList, &T::absentList, &T::mascot>();
}

void RegisterRecords() {
  Register<Member>();
  Register<Pitcher>();
  Register<Club>();
}

Ref<Club> MakeClub() {
  const Ref<Pitcher> ace = MakeRef<Pitcher>();
  ace->name = "박민아";
  ace->hand = Hand::Right;
  ace->speed = 104.5f;
  ace->warmth = 9;
  const Ref<Member> rookie = MakeRef<Member>();
  rookie->name = "Jun";
  rookie->age = 17;
  rookie->mentor = ace;

  const Ref<Club> club = MakeRef<Club>();
  club->isOpen = true;
  club->level = 200;
  club->rank = -3;
  // Too large for 32 bits, whose unsigned limit is 4,294,967,295.
  club->coins = 5'000'000'000;
  club->rating = 0.1;
  club->founded = {DateTime::kUnixEpochTicks};
  club->gate = {1, 2, 3};
  club->streak = 4;
  club->scores = {7, 0, -1};
  club->mottos = {"", std::string(200, 'x')};
  // The ace is reached here, as the rookie's mentor and under number 18, all through one shared
  // object.
  club->members = {ace, nullptr, rookie};
  club->byNumber = {{18, ace}, {2, rookie}};
  club->results = {{"spring", {1, 2}}, {"autumn", {}}};
  // An empty list, unlike absentList, which stays null.
  club->emptyList = MakeRef<std::vector<int>>();
  club->mascot = MakeRef<Pitcher>();
  return club;
}

}  // namespace sample
