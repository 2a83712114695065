#include <functional>

#include "club/career/saves/CareerCheck.h"
#include "engine/reflect/Cloner.h"
#include "people/crowd/People.h"
#include "tests/club/CareerFixture.h"
#include "tests/drive/career/Spoils.h"

namespace drive::Career {
namespace {

class CareerBoundsTest : public CareerFixture {
 protected:
  static GameCoreState& State() { return *GameCoreState::Instance; }
};

// A copy of a real career with one member at an end of its type, or one list empty or one item past its declared
// bound: the judge refuses it (or takes it for a newer version's), or it plays a day of the rules.
TEST_F(CareerBoundsTest, EveryMemberAtTheEndsOfItsTypeAndEveryListPastItsBoundIsRefusedOrPlays) {
  Saved().peoples->push_back(MakeRef<People>(People::kPasserBy, 0));
  const Ref<UserData> real = UserData::Instance;
  struct Trial {
    std::string name;
    std::function<bool(UserData&)> spoil;
    bool isRefused = false;  // Else it may be refused or play.
  };
  std::vector<Trial> trials;
  for (const std::string& line : MemberNames(*real)) {
    const std::string member = line.substr(0, line.find(' '));
    const bool isText = line.ends_with(" text");
    for (const std::string end : {isText ? "" : "min", isText ? "huge" : "max"}) {
      trials.push_back({member + " " + end, [=](UserData& career) { return SetMember(career, member, end); }});
    }
  }
  for (const ListMember& list : ListMembers(*real)) {
    trials.push_back({list.name + " empty", [=](UserData& career) { return ResizeList(career, list.name, 0); }});
    if (list.longest == 0) continue;
    trials.push_back({list.name + " one past its bound",
                      [=](UserData& career) { return ResizeList(career, list.name, list.longest + 1); }, true});
  }
  int refused = 0, played = 0;
  for (const Trial& trial : trials) {
    const Ref<UserData> copy = Clone(real);
    ASSERT_TRUE(trial.spoil(*copy)) << trial.name;
    // A version above this one's is not played either.
    if (Judge(*copy, "").verdict != SaveVerdict::Accepted) {
      ++refused;
      continue;
    }
    ASSERT_FALSE(trial.isRefused) << trial.name;
    SCOPED_TRACE(trial.name);
    State().InstallUserData(copy);
    RunToNextDay();
    ++played;
  }
  State().InstallUserData(real);
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace drive::Career
