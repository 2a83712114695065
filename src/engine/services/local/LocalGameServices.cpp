/*
 * Plays the part of an online game service with one account on this machine, held in memory and
 * saved as key-value lines. Activate loads the account and SignIn opens it; until then progress
 * and scores are refused. Replies go through Tell, on a later frame. Progress and scores share
 * RaiseTo, which never lowers a stored value, while saved games are passed on to LocalCloud if
 * Activate asked for them and the player is signed in.
 */
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/services/GameServices.h"
#include "engine/services/local/LocalCloud.h"
#include "engine/services/local/LocalService.h"
#include "engine/services/local/SavedGameDialog.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

// The account's lines: "user=local", "progress.ACHIEVEMENT=100" and "score.BOARD=2500".
constexpr const char* kAccountFile = "account.txt";
constexpr const char* kUser = "user";
const std::string kProgress = "progress.", kScore = "score.";
constexpr int kComplete = 100;

// The one player of this machine is alone on every board.
class LocalGameServices final : public GameServices, private LocalService {
 public:
  LocalGameServices() : LocalService("games") {}

  void Activate(bool withSavedGames) override {
    hasSavedGames_ = withSavedGames;
    account_ = ReadKeyValueFile(UserFolders::DataFile(kAccountFile));
  }

  // Asks only until the player has agreed, and again after signing out.
  void SignIn(Reply<bool> reply) override {
    // Shared by the silent and the asking path. The user line is written only when it is new, so
    // later sign-ins leave the file alone.
    const auto finish = [this, reply](bool agreed) {
      isSignedIn_ = agreed && !IsFailing();
      if (isSignedIn_ && account_.emplace(kUser, "local").second) WriteAccount();
      Tell(reply, isSignedIn_);
    };
    // A failing service ends here too, without a dialog: finish(true) still answers false, because
    // finish checks the fault itself.
    if (IsFailing() || account_.contains(kUser)) return finish(true);
    ServiceDialog::Open("SignIn", Owned(this, finish));
  }

  void SignOut() override {
    isSignedIn_ = false;
    // Progress and scores stay in the account for the next sign-in; only the user line goes.
    account_.erase(kUser);
    WriteAccount();
  }

  bool IsSignedIn() const override { return isSignedIn_ && !IsFailing(); }

  std::string UserId() const override { return IsSignedIn() ? account_.at(kUser) : ""; }

  void LoadAchievements(Reply<OrderedMap<std::string, bool>> reply) override {
    OrderedMap<std::string, bool> achievements;
    for (const auto& [key, value] : account_) {
      // Signed out, no key passes and the reply is an empty map.
      if (IsSignedIn() && key.starts_with(kProgress))
        achievements.Set(key.substr(kProgress.size()), NumberAt(key) >= kComplete);
    }
    Tell(reply, achievements);
  }

  void ReportProgress(const std::string& achievement, int percent, Reply<bool> reply) override {
    // False also when the write fails, though the raised value then stays in memory and goes out
    // with the next write.
    Tell(reply, RaiseTo(kProgress + achievement, std::min(percent, kComplete)) && WriteAccount());
  }

  // Every local achievement has a hundred steps.
  void IncrementAchievement(const std::string& achievement, int steps, Reply<bool> reply) override {
    // Turns steps into a new total: 90 and 20 more make 110, which ReportProgress cuts to 100.
    ReportProgress(achievement, static_cast<int>(NumberAt(kProgress + achievement)) + steps, reply);
  }

  void ShowAchievements() override {
    for (const Handle<Node> row : OpenList("Achievements")) {
      row->Find("earned")->SetActive(NumberAt(kProgress + row->Name()) >= kComplete);
    }
  }

  // Scores can rise every frame, so they reach the disk in batches.
  void ReportScore(const std::string& board, int64_t score, Reply<bool> reply) override {
    constexpr float kBatchSeconds = 5;
    const bool isTaken = RaiseTo(kScore + board, score);
    // The first score sets the flag and starts the timer; those that follow within the five
    // seconds join that write, which saves the values of that moment.
    if (isTaken && !std::exchange(isWriteDue_, true))
      DelayedCall::AfterReal(this, kBatchSeconds, [this] { WriteAccount(); });
    Tell(reply, isTaken);
  }

  void LoadRank(const std::string& board, Reply<std::optional<int>> reply) override {
    Tell(reply, IsSignedIn() && account_.contains(kScore + board) ? std::optional(1) : std::nullopt);
  }

  void ShowLeaderboard(const std::string& board) override {
    for (const Handle<Node> row : OpenList("Leaderboards")) {
      row->SetActive(board.empty() || board == row->Name());
      if (!IsSignedIn() || !account_.contains(kScore + row->Name())) continue;
      row->Find("score")->GetComponent<Label>()->SetText(Format("#1   {0:n0}", NumberAt(kScore + row->Name())));
    }
  }

  void PickSavedGame(const SavedGamePicker& picker, Reply<std::optional<SavedGame>> reply) override {
    const auto finish = [this, reply](std::optional<SavedGame> game) { Tell(reply, game); };
    HasCloud() ? SavedGameDialog::Open(picker, Owned(this, finish)) : finish(std::nullopt);
  }

  void OpenSavedGame(const std::string& name, Reply<std::optional<SavedGame>> reply) override {
    // A name without a save gives a new, empty entry, which isn't stored until it is committed.
    const SavedGame game = LocalCloud::Find(name).value_or(SavedGame{name, "", {}});
    Tell(reply, HasCloud() && !name.empty() ? std::optional(game) : std::nullopt);
  }

  void CommitSavedGame(const SavedGame& game, const Bytes& body, Reply<bool> reply) override {
    Tell(reply, HasCloud() && LocalCloud::Write(game, body));
  }

  void ReadSavedGame(const SavedGame& game, Reply<std::optional<Bytes>> reply) override {
    Tell(reply, HasCloud() ? LocalCloud::Read(game.name) : std::nullopt);
  }

 private:
  template <class T>
  void Tell(const Reply<T>& reply, const T& value) const {
    // The reply and the value are copied, as the caller's own may be gone when the answer runs.
    if (reply) Answer([reply, value] { reply(value); });
  }

  // The dialog's rows are named by the ids of what they show.
  static std::vector<Handle<Node>> OpenList(const std::string& name) {
    const Handle<ServiceDialog> dialog = ServiceDialog::Open(name, nullptr);
    // No dialog gives no rows, so the callers' loops do nothing.
    return dialog ? dialog->GetNode()->Find("rows")->Children() : std::vector<Handle<Node>>();
  }

  bool HasCloud() const { return hasSavedGames_ && IsSignedIn(); }

  int64_t NumberAt(const std::string& key) const {
    return account_.contains(key) ? std::strtoll(account_.at(key).c_str(), nullptr, 10) : 0;
  }

  bool RaiseTo(const std::string& key, int64_t value) {
    if (!IsSignedIn()) return false;
    // A lower value is accepted without effect: with 2500 stored, 1800 leaves 2500 and still
    // returns true. A missing line counts as 0.
    account_[key] = std::to_string(std::max(NumberAt(key), value));
    return true;
  }

  bool WriteAccount() {
    // Any write covers the scores that wait for the timer, so the next score may start a new one.
    isWriteDue_ = false;
    return WriteKeyValueFile(UserFolders::DataFile(kAccountFile), account_);
  }

  KeyValues account_;
  bool hasSavedGames_ = false;
  bool isSignedIn_ = false;
  bool isWriteDue_ = false;
};

}  // namespace

std::unique_ptr<GameServices> GameServices::MakeLocal() { return std::make_unique<LocalGameServices>(); }

}  // namespace engine
