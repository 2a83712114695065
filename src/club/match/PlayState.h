#pragma once

#include "club/match/GameType.h"
#include "club/match/Ground.h"
#include "club/roster/team/TeamVal.h"
#include "club/tables/GameCond.h"
#include "core/events/Observable.h"
#include "core/model/ModelStable.h"

namespace engine {
class Node;
class Sprite;
class Texture;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// One at-bat of the broadcast, in BroadcastManager's codes.
struct PlayRecord {
  bool myTeamIsOffence = false;
  int batterUID = 0;
  int pitcherUID = 0;
  int hit = 0;
  int outNum = -1;
  int hitNum = -1;
};

// The values of PlayState::hitType: what came of a pitch in the stadium.
namespace PitchResult {
inline constexpr int kStrike = -1;
inline constexpr int kBall = 0;
inline constexpr int kSingle = 1;  // Also any ball in play that has yet to be fielded.
inline constexpr int kDouble = 2;
inline constexpr int kTriple = 3;
inline constexpr int kHomeRun = 4;
inline constexpr int kFoul = 5;
inline constexpr int kCaught = 6;
}  // namespace PitchResult

// The match being played. It is never saved.
class PlayState : public ModelStable<PlayState> {
 public:
  // The values of inningTopBottom. The away club bats in the top half.
  static constexpr int kTop = 0, kBottom = 1;
  static constexpr int kOutsPerHalf = 3;
  // A smaller club forfeits.
  static constexpr int kMinimumPlayers = 10;

  // Leaves the ball, strike and out counts as they are: see ResetGroundData.
  void InitState(const GameWithTeamCond& gameCond, GameType gameType, bool myTeamIsHome, int friendlyType);

  int TotalScoreAwayTeam() const;
  int TotalScoreHomeTeam() const;
  // The user's runs minus the opponent's.
  int CheckRelativeScore() const;
  bool IsHomeAhead() const { return TotalScoreHomeTeam() > TotalScoreAwayTeam(); }
  // A lead of ten runs calls the game.
  bool IsCalledGame() const;
  // Gives the batting club an entry for this inning.
  void InitScore() { SetScore(0); }
  // Adds to the batting club's runs of this inning.
  void SetScore(int score);

  bool IsTopHalf() const { return inningTopBottom.Value() == kTop; }
  bool IsAttMyTeam() const { return myTeamIsHome != IsTopHalf(); }
  // The last regular inning, or an extra one.
  bool IsFinalInning() const;
  // What the ability getters take in this match.
  int FriendlyGrade() const { return gameType == GameType::Friendly ? friendlyType : 0; }

  Ref<TeamVal> OffenseTeam() const { return IsTopHalf() ? awayTeam : homeTeam; }
  Ref<TeamVal> DefenceTeam() const { return IsTopHalf() ? homeTeam : awayTeam; }
  Ref<TeamVal> MyTeam() const { return myTeamIsHome ? homeTeam : awayTeam; }
  Ref<TeamVal> OppTeam() const { return myTeamIsHome ? awayTeam : homeTeam; }
  // By the runs alone, so a forfeit does not count; a tie goes to the away club.
  Ref<TeamVal> GetWinnerTeam() const;
  Ref<TeamVal> GetLoserTeam() const;
  // The opponent's logo, whichever side is asked for.
  const Sprite* GetTeamLog(bool isHome) const;

  int CurrentHitOrder() const { return IsTopHalf() ? awayBatterOrder : homeBatterOrder; }
  Ref<Player> GetPlayerFromUID(int id) const;
  Ref<Player> GetCurrentBatter() const { return GetPlayerFromUID(groundData->batterBoxPlayerUID); }
  Ref<Player> GetCurrentPitcher() const { return GetPlayerFromUID(groundData->pitcherPlayerUID); }
  Ref<Player> GetCurrentCatcher() const { return GetPlayerFromUID(groundData->catcherPlayerUID); }
  // A fielder out of position counts half. 0 without fielders.
  float GetAllDefAverageAgi() const;

  // Sets the field for the current half.
  void ChangeGroundData();
  // Clears the counts and the field, so ChangeGroundData must come after it.
  void ResetGroundData();
  // Both clear the balls and strikes.
  void AddOutCount(int num);
  void AddOutCount() { AddOutCount(outCount.Value() + 1); }

  // Fans won and lost. Each starter's figures are drawn once, when first asked for, and kept for the match, so
  // what the match end books is what the result pages show. A change of the score draws them anew.
  int TeamLikeCount() const;
  int TeamDislikeCount() const;
  int PlayerLikeCount(int uid) const;
  int PlayerDislikeCount(int uid) const;
  // The experience that a starter gains; the same for one player within one tick.
  EffectOption GetPlayerStatup(int uid) const;

  GameWithTeamCond currentGameCond;
  std::vector<std::shared_ptr<Texture>> bestShot;
  Handle<Node> currentBall;
  ObservableInt inning;  // From 0.
  ObservableInt inningTopBottom;
  std::vector<int> scoreboardAwayTeam;
  std::vector<int> scoreboardHomeTeam;
  VellAction<> onChangeScore;
  bool myTeamIsNotEnoughPlayerLose = false;  // Also set when the user gives up.
  ObservableInt remainSpeakerTicker;
  ObservableInt ballCount;
  ObservableInt strikerCount;
  ObservableInt outCount;
  std::array<ObservableVector2, 4> basePointer;  // Mini-map positions of the players who carry a base marker.
  int hitType = 0;                               // A PitchResult.
  int hitID = 0;                                 // The hit kind of a fielded ball.
  int outID = 0;                                 // The out kind of a caught ball.
  Ref<Ground> groundData = MakeRef<Ground>();
  int homeBatterOrder = 0;
  int awayBatterOrder = 0;
  Ref<TeamVal> awayTeam;
  Ref<TeamVal> homeTeam;
  bool myTeamIsHome = false;
  GameType gameType = GameType::Regular;
  int friendlyType = 0;
  std::vector<PlayRecord> playRecord;
  // The strike zone, in canvas units from the canvas's centre.
  Vec2 szLT{0}, szRB{0}, szCenter{0};
  OrderedMap<int, Ref<PlayerRecord>> playerRecord;  // Of the user's players, by uid.

 private:
  struct FanCount {
    int likes = 0, dislikes = 0;
  };
  const FanCount& FansOf(int uid) const;

  // The drawn figures by uid, and the lead and forfeit that they were drawn for.
  mutable OrderedMap<int, FanCount> fanCounts;
  mutable int fansDrawnForLead = 0;
  mutable bool fansDrawnForForfeit = false;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
