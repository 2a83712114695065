#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/clock/DateTime.h"
#include "engine/services/Service.h"
#include "engine/storage/Bytes.h"

namespace engine {

// What the cloud knows of a saved game besides its body.
struct SavedGame {
  std::string name;  // Empty for one that the player has just asked the picker to create.
  std::string description;
  TimeSpan playedTime;
};

struct SavedGamePicker {
  std::string title;
  int maxShown = 1;
  bool canCreate = false;
  bool canDelete = false;
};

// The player's account with achievements, leaderboards and saved games. Every answer comes on a later frame, and is
// false or absent when the request failed. A launch starts signed out.
class GameServices : public Service<GameServices> {
 public:
  template <class T>
  using Reply = std::function<void(T)>;

  static std::unique_ptr<GameServices> MakeLocal();

  // Comes first.
  virtual void Activate(bool withSavedGames) = 0;

  virtual void SignIn(Reply<bool> reply) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string UserId() const = 0;

  // By id: whether it is completed.
  virtual void LoadAchievements(Reply<OrderedMap<std::string, bool>> reply) = 0;
  virtual void ReportProgress(const std::string& achievement, int percent, Reply<bool> reply) = 0;
  virtual void IncrementAchievement(const std::string& achievement, int steps, Reply<bool> reply) = 0;
  virtual void ShowAchievements() = 0;

  // A board keeps the best score.
  virtual void ReportScore(const std::string& board, int64_t score, Reply<bool> reply) = 0;
  // Among all users, of all time; from 1.
  virtual void LoadRank(const std::string& board, Reply<std::optional<int>> reply) = 0;
  // All boards for the empty id.
  virtual void ShowLeaderboard(const std::string& board) = 0;

  virtual void PickSavedGame(const SavedGamePicker& picker, Reply<std::optional<SavedGame>> reply) = 0;
  // Also a name that is new. Of conflicting copies the one played longest is kept.
  virtual void OpenSavedGame(const std::string& name, Reply<std::optional<SavedGame>> reply) = 0;
  virtual void CommitSavedGame(const SavedGame& game, const Bytes& body, Reply<bool> reply) = 0;
  virtual void ReadSavedGame(const SavedGame& game, Reply<std::optional<Bytes>> reply) = 0;
};

}  // namespace engine
