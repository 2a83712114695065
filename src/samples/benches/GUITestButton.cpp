/*
 * Draws a status line and a column of buttons, each of which calls the game services. OnGui lays
 * the column out from the top on each pass, with NextButton moving rect down a row before it
 * draws. Handlers and bridge messages report by writing str; where a service answers through a
 * callback, that answer replaces the provisional text.
 */
#include "samples/benches/GUITestButton.h"

#include "club/services/GameServiceManager.h"
#include "club/services/PrefGameServices.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kTrialScore = 100;

std::string TrueOrFalse(bool value) { return value ? "true" : "false"; }

// The manager must exist before this is called, as Instance is dereferenced untested.
GameServiceManager& Services() { return *GameServiceManager::Instance; }

}  // namespace

void GUITestButton::Describe(TypeBuilder<GUITestButton>& type) {
  using T = GUITestButton;
  type.Base<ImmediateGui>();
  type.Methods<&T::TestM, &T::OnNationalCode, &T::LoadUsersAndDisplay>();
}

void GUITestButton::TestM(const std::string& text) { str = "Test :" + text; }

void GUITestButton::OnNationalCode(const std::string& code) { str = "OnNationalCode :" + code; }

void GUITestButton::LoadUsersAndDisplay(const std::string& leaderboard) {
  // The callback discards its answer, so the status line does not change.
  Services().LoadPlayerRank(leaderboard, [](int) {});
}

void GUITestButton::OnGui() {
  constexpr float kFontSize = 35, kLeft = 20, kTopShare = 0.1f, kWidthShare = 0.3f, kHeightShare = 0.1f * 2 / 3;
  const Vec2 screen = ScreenSize();
  fontSize = kFontSize;
  // Starts the column afresh, since NextButton has left rect at the last button. On a screen 1000
  // by 1500 the label is 300 wide and 100 high with its top at 150, and the first button spans 260
  // to 360.
  rect = GuiRect(kLeft, screen.y * kTopShare, screen.x * kWidthShare, screen.y * kHeightShare);
  // Drawn before the buttons are handled, so text set by a press appears on the next pass.
  DrawLabel(rect, str);

  if (NextButton("Check Login")) str = "Login : " + TrueOrFalse(Services().IsAuthenticated());
  if (NextButton("Login")) {
    // Set before the call, so that it cannot overwrite an answer that comes back at once.
    str = "Login......";
    Services().SignIn(Owned(this, [this](bool success) { str = "Login : " + TrueOrFalse(success); }));
  }
  if (NextButton("Logout")) {
    str = "SignOut......";
    Services().SignOut();
  }
  if (NextButton("ShowLeaderBoardsUI")) {
    str = "ShowLeaderboardUI......";
    Services().ShowLeaderboardUI();
  }
  if (NextButton("ShowAchievementsUI")) {
    str = "ShowAchievementsUI......";
    Services().ShowAchievementsUI();
  }
  if (NextButton("리더보드 점수 업로드(leaderboard_campaign_score) - 콜백을 사용할 경우")) {
    str = "ReportScore......";
    Services().ReportScore(kTrialScore, PrefGameServices::Instance->trialLeaderboardId,
                           Owned(this, [this](bool success) {
                             // Only success changes the text; after a failure the provisional line
                             // stays.
                             if (success) str = "업로드 성공";
                           }));
  }
  if (NextButton("도전과제 언락(achievement_first_win) -  콜백을 사용할 경우")) {
    str = "UnlockAchievement......";
    Services().UnlockAchievement(PrefGameServices::Instance->trialAchievementId, Owned(this, [this](bool success) {
                                   if (success) str = "언락 성공";
                                 }));
  }
}

bool GUITestButton::NextButton(std::string_view text) {
  constexpr float kGap = 10;
  // Read before the edges move, because the height depends on both of them.
  const float height = rect.Height();
  rect.min.y = rect.max.y + kGap;
  rect.max.y = rect.min.y + height;
  return DrawButton(rect, text);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
