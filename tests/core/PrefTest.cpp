/*
 * Checks how settings take effect when Init runs, and how a locale picks the default language.
 * Results are mostly read back from shared state such as Screen and Preferences.
 */
#include <gtest/gtest.h>

#include "core/settings/PrefStandard.h"
#include "core/settings/PrefVellPackage.h"
#include "engine/render/Screen.h"
#include "engine/services/Device.h"
#include "engine/storage/Preferences.h"

namespace VellPackage {
namespace {

TEST(PrefTest, TheHighestPriorityWinsAndOfEqualsTheFirst) {
  PrefVellPackage low, high, equal;
  low.priority = 1;
  high.priority = equal.priority = 5;
  // high (5) displaces low (1); equal only ties and the second low is beaten, so neither displaces
  // high.
  for (PrefVellPackage* pref : {&low, &high, &equal, &low}) pref->Init();
  EXPECT_EQ(PrefVellPackage::Instance.Get(), &high);
}

TEST(PrefTest, AForcedResolutionKeepsTheScreensShape) {
  // The screen is scaled by the larger of the ratios of wanted to actual size. For 2960x1440 these
  // are 0.65 and 0.75, which gives 2220x1080; for 1600x1200 they are 0.8 and 0.6, which gives
  // 1280x960. In the first case the factor is 1, so nothing is requested.
  const struct {
    glm::ivec2 screen;
    Vec2 wanted;
    std::optional<glm::ivec2> requested;
  } cases[] = {
      {{2400, 1080}, {1920, 1080}, std::nullopt},
      {{2960, 1440}, {1920, 1080}, glm::ivec2(2220, 1080)},
      {{1600, 1200}, {1280, 720}, glm::ivec2(1280, 960)},
      {{1920, 1080}, {1280, 720}, glm::ivec2(1280, 720)},
  };
  for (const auto& [screen, wanted, requested] : cases) {
    Screen::SetSize(screen.x, screen.y);
    PrefVellPackage pref;
    pref.forcedResolutionSize = true;
    pref.resolutionSize = wanted;
    pref.Init();
    EXPECT_EQ(Screen::TakeResolutionRequest(), requested) << screen.x;
  }
}

TEST(PrefTest, OptionsComeFromThePreferencesAndCanBeReset) {
  Preferences::SetInt("targetFps", 0);
  Preferences::SetFloat("volumeBGM", 0);
  PrefStandard options;
  options.targetFpsDef = 30;
  options.volumeBGMDef = options.volumeEffectDef = 1;
  options.Init();
  // A stored 0 is kept as the option's value, but for the frame rate the screen gets the default
  // of 30. volumeEffect was not stored here, so it takes its default.
  EXPECT_EQ(options.targetFps, 0);
  EXPECT_EQ(Screen::TargetFrameRate(), 30);
  EXPECT_EQ(options.volumeBGM, 0);
  EXPECT_EQ(options.volumeEffect, 1);
  options.ResetPref();
  EXPECT_EQ(Preferences::GetFloat("volumeBGM", -1), 1);
}

TEST(PrefTest, TheDefaultLanguageFollowsTheLocale) {
  // Chinese needs the territory to choose between its two scripts; without one it falls back to
  // english, as nl does.
  const std::pair<Locale, std::string> cases[] = {
      {{"ko", "kr"}, "korean"}, {{"zh", "cn"}, "chSimple"}, {{"zh", "tw"}, "chTraditional"},
      {{"zh", ""}, "english"},  {{"nl", "nl"}, "english"},
  };
  for (const auto& [locale, language] : cases) {
    Device::SetUserLocale(locale);
    EXPECT_EQ(PrefBase::GetDefaultLanguage(), language);
  }
}

}  // namespace
}  // namespace VellPackage
