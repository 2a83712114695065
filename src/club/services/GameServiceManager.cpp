/*
 * Keeps the player's sign-in to the platform and passes achievements and scores on to it.
 * Milestones raise the events, the listeners look up the platform's ids, and the unlock and report
 * methods send them. Two caches hold back what need not be sent again; both start afresh after a
 * successful sign-in, since they describe one player. The stored choice is separate from the
 * platform's own state, and Update compares the two.
 */
#include "club/services/GameServiceManager.h"

#include "club/SharedControlSB.h"
#include "club/services/PrefGameServices.h"
#include "core/fsm/FsmEntity.h"
#include "engine/scene/templates/Scenes.h"
#include "engine/scene/timing/Time.h"
#include "engine/storage/Preferences.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr const char* kLoginKey = "Login";

void StoreLogin(bool isSignedIn) {
  // The choice is kept as its number, SignedOut as 1 and SignedIn as 2, so reordering LoginChoice
  // would change the meaning of stored values.
  Preferences::SetInt(kLoginKey, static_cast<int>(isSignedIn ? LoginChoice::SignedIn : LoginChoice::SignedOut));
  Preferences::Flush();
}

void Answer(const GameServiceManager::Callback& callback, bool result) {
  if (callback) callback(result);
}

}  // namespace

LoginChoice GameServiceManager::StoredLogin() { return static_cast<LoginChoice>(Preferences::GetInt(kLoginKey)); }

void GameServiceManager::OnEnabled() {
  Milestones::OnAchievement.AddListener(this, &GameServiceManager::OnAchievementEarned);
  Milestones::OnScore.AddListener(this, &GameServiceManager::OnScoreRaised);
}

void GameServiceManager::OnStart() { GameServices::Get().Activate(true); }

void GameServiceManager::Update() {
  constexpr float kGraceSeconds = 1;
  if (StoredLogin() != LoginChoice::SignedIn) return;
  timer += Time::Delta();
  // Time is counted while the stored choice is SignedIn, and a missing sign-in counts as lost
  // after more than a second, in the main scene.
  if (timer <= kGraceSeconds || IsAuthenticated() || Scenes::ActiveName() != "main") return;
  timer = 0;
  // With SignedOut stored, the next frame returns at the first check, so one loss raises OnLogout
  // once.
  StoreLogin(false);
  OnLogout.Raise();
}

bool GameServiceManager::IsAuthenticated() const { return GameServices::Get().IsSignedIn(); }

void GameServiceManager::SignIn(Callback callback) {
  if (IsAuthenticated()) return Answer(callback, false);
  GameServices::Get().SignIn(Owned(this, [this, callback](bool success) {
    if (success) {
      LoadAchievement();
      leaderboardCache.clear();
    }
    Answer(callback, success);
  }));
}

void GameServiceManager::SignOut() {
  if (IsAuthenticated()) GameServices::Get().SignOut();
}

void GameServiceManager::ChooseLogin(bool signIn, Action done) {
  const auto finish = [this, done](bool) {
    // The outcome is read from the platform and not from the answer, because SignIn answers false
    // for a player who is signed in already.
    StoreLogin(IsAuthenticated());
    done();
  };
  if (signIn) return SignIn(finish);
  SignOut();
  finish(false);
}

std::string GameServiceManager::GetPlayerName() const { return IsAuthenticated() ? GameServices::Get().UserId() : ""; }

void GameServiceManager::LoadAchievement() {
  // The cache is empty until the answer arrives, so an unlock made in between goes out to the
  // platform.
  achievementCache.clear();
  GameServices::Get().LoadAchievements(Owned(this, [this](OrderedMap<std::string, bool> achievements) {
    for (const auto& [id, isCompleted] : achievements) achievementCache.Set(id, isCompleted);
  }));
}

void GameServiceManager::UnlockAchievement(const std::string& achievementID, Callback callback) {
  constexpr int kComplete = 100;
  if (!IsAuthenticated()) return;
  if (achievementCache.GetOr(achievementID, false)) return Answer(callback, true);
  const auto finish = [this, achievementID, callback](bool success) {
    // A failed report is stored as false, which lets a later unlock try again.
    achievementCache.Set(achievementID, success);
    Answer(callback, success);
  };
  GameServices::Get().ReportProgress(achievementID, kComplete, Owned(this, finish));
}

void GameServiceManager::IncrementAchievement(const std::string& achievementID, int step, Callback callback) {
  GameServices::Get().IncrementAchievement(achievementID, step, std::move(callback));
}

void GameServiceManager::ReportScore(int64_t score, const std::string& leaderboardID, Callback callback) {
  const int64_t* best = leaderboardCache.Find(leaderboardID);
  // A score equal to the best is held back too: after 500, another 500 answers false and 501 goes
  // out.
  if (!IsAuthenticated() || (best && *best >= score)) return Answer(callback, false);
  leaderboardCache.Set(leaderboardID, score);
  GameServices::Get().ReportScore(leaderboardID, score, std::move(callback));
}

void GameServiceManager::LoadPlayerRank(const std::string& leaderboardID, std::function<void(int)> callback) {
  if (!callback) return;
  if (!IsAuthenticated()) return callback(0);
  GameServices::Get().LoadRank(leaderboardID, [callback](std::optional<int> rank) { callback(rank.value_or(0)); });
}

void GameServiceManager::ShowLeaderboardUI(const std::string& boardID) { GameServices::Get().ShowLeaderboard(boardID); }

void GameServiceManager::ShowAchievementsUI() {
  if (IsAuthenticated()) GameServices::Get().ShowAchievements();
}

void GameServiceManager::OnAchievementEarned(Achievement achievement) {
  UnlockAchievement(PrefGameServices::Instance->IdOf(achievement), nullptr);
}

void GameServiceManager::OnScoreRaised(Leaderboard board, int64_t score) {
  ReportScore(score, PrefGameServices::Instance->IdOf(board), nullptr);
}

void SharedControlSB::LoadLeaderboardRank() {
  // The old rank is cleared before the request. A signed-out player gets 0 within this call, and
  // the event is sent all the same.
  myPanRank = 0;
  GameServiceManager::Instance->LoadPlayerRank(PrefGameServices::Instance->IdOf(Leaderboard::Fans), [](int rank) {
    myPanRank = rank;
    FsmEntity::SendEvent("LOAD_LEADERBOARD");
  });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
