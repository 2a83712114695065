#include <gtest/gtest.h>

#include "club/career/UserData.h"
#include "core/flags/Flag.h"
#include "tests/support/TestGame.h"
#include "ui/tutorial/TutorialManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// A tutorial that needs something the club lacks says where it will come from, and ends, so that nothing waits for it.
TEST(HouseTutorialsTest, WithoutAnOfferOrThreeRestedPlayersATutorialExplainsAndEnds) {
  test::BootGame("start");
  test::Play("career tutoSponsor tutoMedia\nenter-town");
  const struct {
    const char* tutorial;
    const char* start;
    const char* explanation;
  } cases[] = {
      {"tutoSponsor", "tap sponsors", "Sponsors send their offers here at noon"},
      {"tutoMedia", "back\nuntil-state town", "A media event needs three players"},
  };
  UserData::Instance->sponsorOfferList.clear();
  for (const auto& [tutorial, start, explanation] : cases) {
    SCOPED_TRACE(tutorial);
    test::Play(start);
    // The media centre's is started as its house is built; nothing else needs the house.
    if (!TutorialManager::Instance()->IsInTutorial()) {
      ASSERT_TRUE(TutorialManager::Instance()->CheckAndStartTutorial(tutorial));
    }
    test::Play(std::string("until \"") + explanation + "\"\nwait 1\ntap 640,360\nwait 0.5");
    EXPECT_FALSE(TutorialManager::Instance()->IsInTutorial());
    EXPECT_EQ(Flag::Instance->GetFlag(tutorial), 1);
  }
}

}  // namespace
}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
