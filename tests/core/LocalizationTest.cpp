/*
 * Covers the way from a table of texts to what labels show: splitting CSV rows, finding faults in
 * a table, choosing a language and refreshing components when it changes. The fixture registers a
 * small English and Korean table with its options, and LoadLocalOption has to run before a text is
 * looked up. Show does that, then builds nodes from YAML and makes them the roots that a language
 * change reaches.
 */
#include "core/local/Localization.h"

#include <gmock/gmock.h>

#include "core/local/ByteReader.h"
#include "core/local/TextTableCheck.h"
#include "engine/assets/data/DataFiles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/templates/Templates.h"
#include "engine/services/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tests/support/TestGame.h"

namespace VellPackage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ByteReaderTest, SplitsRowsIntoCells) {
  // A comma at the end adds no cell, and blank lines before a row are skipped. A written \n
  // becomes a line break, with or without quotes. Within quotes a real line break continues the
  // cell, and a quote that is never closed gives no row at all.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a,b,", {"a", "b"}},
      {"\r\n\na,,c", {"a", "", "c"}},
      {R"(a,"b,""c""",d)", {"a", "b,\"c\"", "d"}},
      {R"(a,"")", {"a", ""}},
      {R"(a\nb,"c\nd")", {"a\nb", "c\nd"}},
      {"a,\"b\nc\"", {"a", "b\nc"}},
      {"a,\"b\r\nc\"", {"a", "b\n\nc"}},
      {"a,\"never closed", {}},
  };
  for (const auto& [text, cells] : cases) {
    const BetterList<std::string>* row = ByteReader(text).ReadCSV();
    EXPECT_EQ(row ? std::vector(row->begin(), row->end()) : std::vector<std::string>(), cells) << text;
  }
}

TEST(TextTableCheckTest, NamesTheLineOfEachFault) {
  using namespace std::string_literals;
  const TextAsset table{
      "T",
      "KEY,english,korean\n# A, b\na,x,y\na,x,y\nb,x\nc,x,y,z\nd,{0},y\ne,\"x,y\nf,\"\",\"\"\ng,x\0,y\nh,\xff\xfe,y\n"s,
      "Local/T.csv"};
  EXPECT_THAT(FindTextTableFaults(table),
              ElementsAre(HasSubstr("Local/T.csv:4: \"a\" is already on line 3"),
                          HasSubstr(":5: \"b\" has no text in korean"), HasSubstr(":6: \"c\" has too many"),
                          HasSubstr(":7: \"d\" has other arguments"), HasSubstr(":8: a quote"),
                          HasSubstr(":10: holds a control character"), HasSubstr(":11: is not UTF-8")));
  EXPECT_THAT(FindTextTableFaults(TextAsset{"T", "", "Local/T.csv"}),
              ElementsAre(HasSubstr("Local/T.csv:1: names no language")));
}

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    DataFiles::AddText(
        "Local/Test.yaml",
        "priority: 9\nlocalAssetName: Test\nlocalData: [{localCode: korean, font: heavy, defaultFontScale: 1.2}]");
    // The text starts with a byte order mark, which must not become part of the first cell. "hi"
    // stands twice and the first row wins. "tap Mobile" has only an English text.
    DataFiles::AddText(
        "Local/Test.csv",
        "\xEF\xBB\xBFid,english,korean\nhi,Hello,안녕\nhi,Again,다시\ntap,Click,클릭\ntap Mobile,Touch\nshort,Only\n"
        "wins,{0} wins,{0}승\n");
    Device::SetUserLocale({"en", "us"});
  }

  Handle<Node> Show(const std::string& yaml) {
    Localization::LoadLocalOption();
    DataFiles::AddText("Test/Labels.yaml", yaml);
    root = Instantiate(Templates::Get("Test/Labels"));
    // The root is static, so this function can read it without a capture, and a later Show
    // replaces what it returns.
    Localization::localizedRoots = [] { return std::vector{root}; };
    test::RunFrames();
    return root;
  }
  static Handle<Label> LabelOf(int child) { return root->Child(child)->GetComponent<Label>(); }

  static inline Handle<Node> root;
};

TEST_F(LocalizationTest, LooksTextsUpInTheChosenColumn) {
  Localization::LoadLocalOption();
  EXPECT_EQ(Localization::Get("hi"), "Hello");
  // The "tap Mobile" row takes precedence over "tap". It has no Korean text, so Korean falls back
  // to the plain row below.
  EXPECT_EQ(Localization::Get("tap"), "Touch");
  Localization::SetLanguage("korean");
  // The header row is found under KEY, although its first cell here is "id".
  EXPECT_EQ(Localization::Get("KEY"), "korean");
  EXPECT_EQ(Localization::Get("tap"), "클릭");
  EXPECT_EQ(Preferences::GetString("Language"), "korean");

  const FaultCapture missing;
  EXPECT_EQ(Localization::Get("short"), "short");
  EXPECT_EQ(Localization::Get("unknown"), "unknown");
  // A key without a text in this language and an unknown key are each shown as they stand and each
  // reported.
  EXPECT_EQ(missing.Faults().size(), 2u);
}

TEST_F(LocalizationTest, ALanguageThatCannotBeHadNeverLeavesBareKeys) {
  Device::SetUserLocale({"fr", "fr"});
  Localization::LoadLocalOption();
  EXPECT_EQ(Localization::Get("hi"), "Hello");
  Localization::SetLanguage("korean");
  // Neither name can be loaded, so both the texts and the current option have to stay Korean.
  for (const char* language : {"thai", ""}) {
    Localization::SetLanguage(language);
    EXPECT_EQ(Localization::Get("hi"), "안녕");
    EXPECT_EQ(Localization::currentOption.localCode, "korean");
  }
}

TEST_F(LocalizationTest, AStoredLanguageThatTheTableLacksIsToldAndForgotten) {
  Preferences::SetString("Language", "klingon");
  testing::internal::CaptureStderr();
  Localization::LoadLocalOption();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "warning: " + UserFolders::ConfigFile("preferences.txt").string() +
                ": Language=klingon is not a language of the game, so english is used\n");
  EXPECT_EQ(Localization::Get("hi"), "Hello");
  // Forgetting the bad value keeps the warning from coming back at the next start.
  EXPECT_FALSE(Preferences::Has("Language"));
}

TEST_F(LocalizationTest, AOneLanguageFileStandsInForAMissingTable) {
  DataFiles::AddText("Local/Test.csv", "");
  // In this format the last "hi" wins, unlike in a table. The commented line and the one without
  // an equals sign are passed over.
  DataFiles::AddText("english.txt", "// hi = No\nhi = First\nhi = Hello\\nthere\nbroken\n");
  Localization::LoadLocalOption();
  EXPECT_EQ(Localization::Get("hi"), "Hello\nthere");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage) {
  // LocalizeFormat puts the looked-up text into its own format, "[{0}]". LocalizeFormatInverse
  // takes the looked-up text as the format, so "{0} wins" with 3 gives "3 wins".
  Show(R"(children:
  - {Label: {}, Localize: {key: hi, toUpper: true}}
  - {RichLabel: hi, LocalizeFormat: {formatString: "[{0}]"}}
  - {Label: {}, LocalizeFormatInverse: {key: wins, argString: "3"}}
  - {Label: {}, LocalizeLink: {key: [hi, tap], linkString: " / "}}
)");
  const auto texts = [] {
    return std::vector{LabelOf(0)->Text(), LabelOf(1)->Text(), LabelOf(2)->Text(), LabelOf(3)->Text()};
  };
  EXPECT_THAT(texts(), ElementsAre("HELLO", "[Hello]", "3 wins", "Hello / Touch"));
  // The label is inactive while the language changes, so it has to catch up when it is switched on
  // again.
  root->Child(0)->SetActive(false);
  Localization::SetLanguage("korean");
  root->Child(0)->SetActive(true);
  EXPECT_THAT(texts(), ElementsAre("안녕", "[안녕]", "3승", "안녕 / 클릭"));
}

TEST_F(LocalizationTest, FontsAndMeshesChangeWithTheLanguageAndBack) {
  Show(R"(children:
  - {Label: {size: 30}, FontReplace: {}}
  - {Label: {size: 30}, FontReplace: {opt: [{localCode: korean, defaultFontScale: 0.8}]}}
  - {RichLabel: {size: 30}, FontReplace: {opt: [{localCode: korean, fontAsset: heavy}]}}
  - {mesh: {box: 1}, LocalMeshReplace: {localMesh: [[korean, {box: 2}]]}}
)");
  const Handle<MeshRenderer> sign = root->Child(3)->GetComponent<MeshRenderer>();
  const Mesh* designed = sign->GetMesh();
  Localization::SetLanguage("korean");
  // Korean scales by 1.2 in the options file, so 30 becomes 36. The second label brings its own
  // scale of 0.8 and gets 24.
  EXPECT_EQ(LabelOf(0)->BestFitMaxSize(), 36);
  EXPECT_EQ(LabelOf(0)->GetFont(), Assets::Find<Font>("heavy"));
  EXPECT_EQ(LabelOf(1)->FontSize(), 24);
  EXPECT_EQ(LabelOf(2)->GetFont(), &Font::Default());
  EXPECT_NE(sign->GetMesh(), designed);
  Localization::SetLanguage("english");
  // Going back must restore the designed size, font and the very same mesh object, so the
  // originals have to be remembered.
  EXPECT_EQ(LabelOf(0)->BestFitMaxSize(), 30);
  EXPECT_EQ(LabelOf(0)->GetFont(), &Font::Default());
  EXPECT_EQ(sign->GetMesh(), designed);
}

}  // namespace
}  // namespace VellPackage
