#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/clock/DateTime.h"
#include "engine/base/numbers/Math.h"
#include "engine/reflect/TypeInfo.h"

// Records that between them have every kind of saved field, for the stream's tests and its fuzzer.
namespace sample {

using namespace engine;

enum class Hand : uint8_t { Left, Right };
void Describe(EnumBuilder<Hand>& type);

class Member : public Record {
 public:
  static void Describe(TypeBuilder<Member>& type);

  std::string name;
  int age = 0;
  Ref<Member> mentor;
};

class Pitcher : public Member {
 public:
  static void Describe(TypeBuilder<Pitcher>& type);

  Hand hand = Hand::Left;
  float speed = 0;
  int warmth = 0;  // not saved
};

class Club : public Record {
 public:
  static void Describe(TypeBuilder<Club>& type);

  bool isOpen = false;
  uint8_t level = 0;
  int16_t rank = 0;
  int64_t coins = 0;
  double rating = 0;
  DateTime founded;
  Vec3 gate{0};
  std::optional<int> streak;
  std::array<int, 3> scores{};
  std::vector<std::string> mottos;
  std::vector<Ref<Member>> members;
  OrderedMap<int, Ref<Member>> byNumber;
  OrderedMap<std::string, std::vector<int>> results;
  SharedList<int> emptyList;
  SharedList<int> absentList;
  Ref<Object> mascot;
};

void RegisterRecords();
// A club with every field set; its first member is reached three times.
Ref<Club> MakeClub();

}  // namespace sample
