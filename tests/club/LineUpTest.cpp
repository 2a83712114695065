/*
 * Checks how a change to the line-up carries over to the pitcher, the field and the batting order.
 * Arrange writes a starting arrangement into the user's club and builds a LineUp on it; after one
 * change Expect reads the club itself, so the change must have reached it. The tables hold roster
 * numbers, which Uid turns into uids on both sides.
 */
#include "club/roster/team/LineUp.h"

#include "tests/club/CareerFixture.h"

namespace drive::Career {
namespace {

// Players are numbered by their place in the roster; -1 is nobody.
struct Arrangement {
  int pitcher;
  // Place n from 1 to 8 is defense[n - 1]; place 0 is the pitcher and place 9 the hitter without a
  // place in the field.
  std::vector<int> defense, batting;
};

const Arrangement kTenPlayers{0, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
// The pitcher holds places 0 and 9 at once.
const Arrangement kPitcherBats{0, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 0}};

class LineUpTest : public CareerFixture {
 protected:
  static int Uid(int number) { return number < 0 ? TeamVal::kNoPlayer : MyTeam().allPlayer.at(number)->uid; }
  static std::vector<int> Uids(std::vector<int> numbers) {
    for (int& number : numbers) number = Uid(number);
    return numbers;
  }
  static LineUp Arrange(const Arrangement& places) {
    MyTeam().pitcher = Uid(places.pitcher);
    MyTeam().defense = Uids(places.defense);
    MyTeam().batting = Uids(places.batting);
    return LineUp(MyTeam());
  }
  static void Expect(const Arrangement& places) {
    EXPECT_EQ(MyTeam().pitcher, Uid(places.pitcher));
    EXPECT_EQ(MyTeam().defense, Uids(places.defense));
    EXPECT_EQ(MyTeam().batting, Uids(places.batting));
  }
};

TEST_F(LineUpTest, ASwapLeavesNobodyInTwoPlacesAndAtMostNineBatters) {
  // In the second row player 1 goes to pitch and loses his turn, while 0 comes into the field and
  // bats last, so nine still bat. The batting pitcher leaves both his places for the catcher's, so
  // place 0 stays open rather than name him twice.
  const struct {
    const char* name;
    Arrangement before;
    int from, to;
    Arrangement after;
  } cases[] = {
      {"fielders", kTenPlayers, 2, 8, {0, {1, 8, 3, 4, 5, 6, 7, 2}, kTenPlayers.batting}},
      {"pitcher and catcher", kTenPlayers, 0, 1, {1, {0, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9, 0}}},
      {"hitter and pitcher", kTenPlayers, 9, 0, {9, kTenPlayers.defense, kPitcherBats.batting}},
      {"batting pitcher", kPitcherBats, 9, 1, {-1, {0, 2, 3, 4, 5, 6, 7, 8}, kPitcherBats.batting}},
      {"fielder who does not bat",
       {-1, kTenPlayers.defense, {2, 3, 4, 5, 6, 7, 8, 9, 0}},
       1,
       2,
       {-1, {2, 1, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9, 0}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Arrange(each.before).Swap(each.from, each.to);
    Expect(each.after);
  }
}

TEST_F(LineUpTest, AFreePlaceDecidesWhetherItsPlayerBats) {
  const std::vector<int> field{1, 2, 3, 4, 5, 6, 7, -1}, noCatcher{-1, 2, 3, 4, 5, 6, 7, -1};
  const std::vector<int> order{1, 2, 3, 4, 5, 6, 7};
  // Going to pitch costs player 1 his turn; going to place 9 keeps it. A pitcher who takes a field
  // place gains no turn, but one who takes place 9 bats last.
  const struct {
    int pitcher, player, place;
    Arrangement after;
  } cases[] = {
      {-1, 1, 0, {1, noCatcher, {2, 3, 4, 5, 6, 7}}},
      {0, 1, 9, {0, noCatcher, order}},
      {0, 0, 8, {-1, {1, 2, 3, 4, 5, 6, 7, 0}, order}},
      {0, 0, 9, {-1, field, {1, 2, 3, 4, 5, 6, 7, 0}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.place);
    Arrange({each.pitcher, field, order}).MoveToFreePlace(MyTeam().allPlayer.at(each.player), each.place);
    Expect(each.after);
  }
}

// Player 9 comes from the bench; whoever had the place goes there, out of the field and the batting order.
TEST_F(LineUpTest, ASubstituteTakesThePlaceAndTheTurnOfWhoeverHadIt) {
  const std::vector<int> field{1, 2, 3, 4, 5, 6, 7, 8}, order{1, 2, 3, 4, 5, 6, 7, 8};
  // At a free place there is no turn to inherit, so 9 bats last. The pitcher here does not bat, so
  // replacing him leaves the order alone.
  const struct {
    const char* name;
    Arrangement before;
    int place;
    Arrangement after;
  } cases[] = {
      {"second base", {0, field, order}, 3, {0, {1, 2, 9, 4, 5, 6, 7, 8}, {1, 2, 9, 4, 5, 6, 7, 8}}},
      {"a free place",
       {0, {1, 2, -1, 4, 5, 6, 7, 8}, {1, 2, 4, 5, 6, 7, 8}},
       3,
       {0, {1, 2, 9, 4, 5, 6, 7, 8}, {1, 2, 4, 5, 6, 7, 8, 9}}},
      {"the pitcher", {0, field, order}, 0, {9, field, order}},
      {"the designated hitter",
       {0, {1, 2, 3, 4, 5, 6, 7, -1}, order},
       9,
       {0, {1, 2, 3, 4, 5, 6, 7, -1}, {1, 2, 3, 4, 5, 6, 7, 9}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Arrange(each.before).Substitute(MyTeam().allPlayer.at(9), each.place);
    Expect(each.after);
  }
}

TEST_F(LineUpTest, AMovedBatterShiftsThoseInBetween) {
  // Indices count from 0, and a target past the end means the last turn: moving 2 to 8 among six
  // batters puts player 3 last.
  const struct {
    int from, to;
    std::vector<int> after;
  } cases[] = {{1, 4, {1, 3, 4, 5, 2, 6}}, {4, 1, {1, 5, 2, 3, 4, 6}}, {2, 8, {1, 2, 4, 5, 6, 3}}};
  for (const auto& each : cases) {
    Arrange({0, kTenPlayers.defense, {1, 2, 3, 4, 5, 6}}).MoveBatter(each.from, each.to);
    EXPECT_EQ(MyTeam().batting, Uids(each.after));
  }
}

}  // namespace
}  // namespace drive::Career
