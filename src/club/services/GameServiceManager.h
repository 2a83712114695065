#pragma once

#include "club/career/Milestones.h"
#include "core/model/ModelOnScene.h"
#include "engine/services/GameServices.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UserData;

// What the player last chose about signing in; kept in the preferences.
enum class LoginChoice { NeverAsked, SignedOut, SignedIn };

// Connects the game to the platform's game services: sign-in, achievements, leaderboards and a copy of the career in
// the cloud. Callbacks may be empty.
class GameServiceManager : public ModelOnScene<GameServiceManager> {
 public:
  using Callback = std::function<void(bool)>;

  static LoginChoice StoredLogin();

  bool IsAuthenticated() const;
  // Answers false at once when the player is signed in already.
  void SignIn(Callback callback);
  void SignOut();
  // Signs in or out for the player, and keeps the outcome for the next launch.
  void ChooseLogin(bool signIn, Action done);
  std::string GetPlayerName() const;

  void LoadAchievement();
  // Does not answer while signed out.
  void UnlockAchievement(const std::string& achievementID, Callback callback);
  void IncrementAchievement(const std::string& achievementID, int step, Callback callback);
  // Only a score above the best since signing in goes out.
  void ReportScore(int64_t score, const std::string& leaderboardID, Callback callback);
  // Answers 0 when there is no rank.
  void LoadPlayerRank(const std::string& leaderboardID, std::function<void(int)> callback);
  void ShowLeaderboardUI(const std::string& boardID = "");
  void ShowAchievementsUI();

  // Both go through the platform's picker, and end in a toast.
  void CloudSave();
  void CloudLoad();
  void SaveGame(const SavedGame& game, const std::string& savedData, double playTime);
  static std::string GetFileName(const SavedGame& game, bool isSave);
  static void NewUserData(const Ref<UserData>& udata);

  // The platform has lost the sign-in.
  VellAction<> OnLogout;

 private:
  void OnEnabled() override;
  void OnStart() override;
  void Update() override;

  void OnAchievementEarned(Achievement achievement);
  void OnScoreRaised(Leaderboard board, int64_t score);

  void OpenPicker(bool toSave);
  void OnSavedGameSelected(std::optional<SavedGame> game);
  void OnSavedGameOpened(std::optional<SavedGame> game);
  void OnSavedGameLoaded(std::optional<Bytes> data);
  void Commit(SavedGame game, const Bytes& body, double playTime);

  OrderedMap<std::string, bool> achievementCache;
  OrderedMap<std::string, int64_t> leaderboardCache;
  bool isSaving = false;
  float timer = 0;  // Seconds since the sign-in was last found lost.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
