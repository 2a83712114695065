/*
 * Tests the script driver on commands that must throw, on screens that must be reported and on
 * games that random play must survive or give up. Scenes written in a test are added to the data
 * files before BootGame loads them, and then Play or RunMonkey acts on the running game.
 */
#include <gmock/gmock.h>

#include "core/local/Localization.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/base/Fault.h"
#include "tests/drive/Monkey.h"
#include "tests/support/TestGame.h"

// Every script relies on the driver failing when it should.
namespace drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DriverTest, ACommandThatCannotBeDoneFailsAndSaysWhy) {
  test::BootGame("EngineShow");
  // Leaves a dialog open, which the cases below need: it covers the open button and makes "absent
  // dialog" fail.
  test::Play("tap open\nuntil dialog");
  const struct {
    const char* script;
    const char* trouble;
  } cases[] = {
      {"tap open", "is covered by"},
      {"tap \"Noa Finch\"", "is not on the screen"},
      {"tap 5000,10", "is not on the screen"},
      {"until nothing 1", "is not on the screen"},
      {"expect alog", "is not on the screen"},
      {"absent dialog", "it is on the screen"},
      {"type Otters", "nothing is asking for text"},
      {"expect-quit", "the game goes on"},
      {"wait soon", "is no number"},
      {"wait 1e30", "is not from 0 to 3600"},
      {"until dialog -1", "is not from 0 to 3600"},
      {"run-days 2147483647", "is not from 0 to 3650"},
      {"drag open", "usage: drag"},
      {"# A comment\n\nfly", "script:3: fly: unknown command"},
  };
  // The cases run one after another in the same game, so a script added here must leave the dialog
  // open for the rest.
  for (const auto& [script, trouble] : cases) {
    EXPECT_THAT([&] { test::Play(script); }, ThrowsMessage<engine::Error>(HasSubstr(trouble))) << script;
  }
}

TEST(DriverTest, AShotReportsTextsThatCannotBeRead) {
  // The second box has ample room, so its only trouble is the character. The raw string leaves the
  // \U escape to the YAML reader.
  engine::DataFiles::AddText("Scene/Cramped.yaml", R"(
Canvas: {}
children:
  - {name: long, size: [40, 20], Label: {text: Far too many words for this box}}
  - {name: odd, size: [200, 40], Label: {text: "\U0010FF00"}}
)");
  test::BootGame("Cramped");
  const TemporaryFolder folder;
  // Starts after the boot, so a fault while booting still fails the test. The match below wants
  // exactly these two faults, in this order.
  const engine::FaultCapture capture;
  test::Play("shot " + (folder.Path() / "cramped.png").string());
  EXPECT_THAT(capture.Faults(), testing::ElementsAre(HasSubstr("overflows"), HasSubstr("lacks a glyph")));
}

// A script written against the English screens plays unchanged in Korean.
TEST(DriverTest, InKoreanAnEnglishTextFindsItsTranslation) {
  using VellPackage::Localization;
  Session::GetOptions().language = "korean";
  Localization::SetLanguage("korean");
  // Each row holds a key, the English and the Korean. "Build: Gym" has to be found through two
  // rows: the pattern with {0}, and Gym for what fills it.
  const std::vector<std::string> rows[] = {{"tBuild", "Build: {0}", "{0} 짓기"}, {"tGym", "Gym", "체육관"},
                                           {"tGear", "Gear", "장비품"},          {"tKit", "Kit", "장비품"},
                                           {"tGrant", "Grant", "지원금"},        {"tWeek", "week", "주일"}};
  for (const std::vector<std::string>& row : rows) Localization::AddCSV({row, static_cast<int>(row.size())});
  engine::DataFiles::AddText("Scene/Korean.yaml", R"(
Canvas: {}
children:
  - {name: build, size: [300, 40], Label: {text: 체육관 짓기}}
  - {name: grant, size: [300, 40], Label: {text: "지원금  3,000/주일"}}
  - {name: kit, size: [300, 40], Label: {}, Localize: {key: tKit}}
  - {name: lines, size: [300, 80], Label: {text: "체육관\n주일"}}
)");
  test::BootGame("Korean");
  const TemporaryFolder folder;
  EXPECT_NO_THROW(
      test::Play("expect \"Build: Gym\"\nexpect \"3,000/week\"\nexpect \"Kit\"\nexpect \"week\"\nexpect "
                 "\"체육관 짓기\"\nshot " +
                 (folder.Path() / "korean.png").string()));
  // The shot was asked for as korean.png, and the language is added to its name.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "korean-ko.png"));
  // The label shows the key of a kit, which the Korean shares with gear.
  for (const char* script : {"expect \"Build: Pool\"", "expect \"Gear\""}) {
    // Pool has no row of its own, so the pattern for "Build: {0}" alone must not be enough for a
    // match.
    EXPECT_THAT([&] { test::Play(script); }, ThrowsMessage<engine::Error>(HasSubstr("is not on the screen"))) << script;
  }
}

TEST(DriverTest, TheMonkeyPlaysOnWhileTheScreenResponds) {
  test::BootGame("EngineShow");
  EXPECT_NO_THROW(RunMonkey(200));
}

TEST(DriverTest, TheMonkeyGivesUpOnADeadScreen) {
  // The default scene is the empty one, so no tap can get an answer.
  test::BootGame();
  EXPECT_THAT([] { RunMonkey(1000); }, ThrowsMessage<engine::Error>(HasSubstr("nothing on the screen has responded")));
}

// Its tabs answer every tap, but nothing leads away.
TEST(DriverTest, TheMonkeyGivesUpOnAScreenThatCannotBeLeft) {
  engine::DataFiles::AddText("Scene/Trap.yaml", R"(
children:
  - {use: Kit/ui_camera, with: {background: backdrop}}
  - name: canvas
    layer: UI
    Canvas: {}
    children: [{use: Kit/tabs, with: {labels: [gem, coin]}, size: [400, 60]}]
)");
  test::BootGame("Trap");
  // The limit is far above that of the dead screen, since this one keeps answering and only the
  // ten minutes without a change of screen end the run.
  EXPECT_THAT([] { RunMonkey(20000); },
              ThrowsMessage<engine::Error>(HasSubstr("no screen has opened or closed for ten minutes")));
}

}  // namespace
}  // namespace drive
