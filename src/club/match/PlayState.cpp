/*
 * Holds the running match: its clubs, score, counts, field and the fans it wins or loses.
 * InitState has to come first, since most getters go through the two clubs. Which club bats
 * follows from inningTopBottom, and the score, batting order and field are chosen by it. The fan
 * figures are drawn on demand and cached against the lead and the forfeit, so a change of either
 * discards them.
 */
#include "club/match/PlayState.h"

#include <numeric>

#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Team.h"
#include "engine/base/numbers/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The fans that one starter wins, for the club's lead; or loses, for its deficit.
int DrawFans(int lead) {
  constexpr int kFewest = 100, kMost = 199, kPerRun = 50, kLimit = 1000;
  // The upper bound of Range is exclusive, hence the + 1. A lead of 3 draws 250 to 349; a lead of
  // -3 draws -50 to 49, and the negative part becomes 0.
  return Clamp(Random::Range(kFewest, kMost + 1) + kPerRun * lead, 0, kLimit);
}

// Over the starters that are there: a line-up without a pitcher has no one in his place to be liked or disliked, as
// the rating page shows.
int SumOverStarters(const PlayState& play, int (PlayState::*count)(int uid) const) {
  const TeamVal& team = *play.MyTeam();
  int sum = 0;
  for (int uid : team.MakeEntryList()) {
    if (team.GetPlayerFromUID(uid)) sum += (play.*count)(uid);
  }
  return sum;
}

}  // namespace

void Describe(EnumBuilder<GameType>& type) {
  using enum GameType;
  type.Values<Regular, Friendly, Sudden, SemiFinal, Final>();
}

void PlayState::InitState(const GameWithTeamCond& gameCond, GameType type, bool isHome, int friendlyGrade) {
  const Ref<TeamVal> own = UserData::Instance->MyTeam(), other = UserData::Instance->GetTeam(gameCond.teamID);
  gameType = type;
  friendlyType = friendlyGrade;
  myTeamIsHome = isHome;
  homeTeam = isHome ? own : other;
  awayTeam = isHome ? other : own;
  bestShot.clear();
  currentGameCond = gameCond;
  scoreboardAwayTeam.clear();
  scoreboardHomeTeam.clear();
  playRecord.clear();
  playerRecord.clear();
  fanCounts.clear();
  inning.SetValue(0);
  inningTopBottom.SetValue(kTop);
  // The away club bats first, so home defends. This is a new object: a reference to the previous
  // Ground, or a listener on it, does not carry over. Both clubs must be set by now.
  groundData = MakeRef<Ground>(*homeTeam, awayTeam, 0);
  homeBatterOrder = awayBatterOrder = 0;
  remainSpeakerTicker.SetValue(PrefSoftBall::Instance->defaultSpeakerTicket);
  // Nine players forfeit, ten play.
  myTeamIsNotEnoughPlayerLose = std::ssize(own->allPlayer) < kMinimumPlayers;
}

int PlayState::TotalScoreAwayTeam() const { return std::reduce(scoreboardAwayTeam.begin(), scoreboardAwayTeam.end()); }

int PlayState::TotalScoreHomeTeam() const { return std::reduce(scoreboardHomeTeam.begin(), scoreboardHomeTeam.end()); }

int PlayState::CheckRelativeScore() const {
  const int homeLead = TotalScoreHomeTeam() - TotalScoreAwayTeam();
  // With home on 2 runs and away on 5, homeLead is -3, so a user who is away gets 3.
  return myTeamIsHome ? homeLead : -homeLead;
}

bool PlayState::IsCalledGame() const {
  constexpr int kCallingLead = 10;
  return std::abs(CheckRelativeScore()) >= kCallingLead;
}

void PlayState::SetScore(int score) {
  std::vector<int>& board = IsTopHalf() ? scoreboardAwayTeam : scoreboardHomeTeam;
  // The board grows to reach the current inning, and innings skipped on the way count 0. With a
  // score of 0 this still creates the entry and raises onChangeScore.
  if (std::ssize(board) <= inning.Value()) board.resize(inning.Value() + 1);
  board.at(inning.Value()) += score;
  onChangeScore.Raise();
}

// Innings count from 0: an endInning of 7 makes index 6 the last regular one, and later ones pass
// too.
bool PlayState::IsFinalInning() const { return inning.Value() >= PrefSoftBall::Instance->endInning - 1; }

Ref<TeamVal> PlayState::GetWinnerTeam() const { return IsHomeAhead() ? homeTeam : awayTeam; }

Ref<TeamVal> PlayState::GetLoserTeam() const { return IsHomeAhead() ? awayTeam : homeTeam; }

const Sprite* PlayState::GetTeamLog(bool) const { return Team::dict.at(currentGameCond.teamID)->teamLogo; }

Ref<Player> PlayState::GetPlayerFromUID(int id) const {
  const Ref<Player> player = homeTeam->GetPlayerFromUID(id);
  return player ? player : awayTeam->GetPlayerFromUID(id);
}

float PlayState::GetAllDefAverageAgi() const {
  constexpr float kOutOfPosition = 0.5f;
  float sum = 0;
  int count = 0;
  int position = static_cast<int>(PlayerPositionType::B1);
  for (int uid : groundData->defensePlayerUID) {
    // The position advances before the test below, so an empty slot does not shift the fielders
    // after it.
    const auto place = static_cast<PlayerPositionType>(position++);
    const Ref<Player> fielder = GetPlayerFromUID(uid);
    if (!fielder || !fielder->stats) continue;
    // Two fielders of agility 80, one of them out of position, average (80 + 40) / 2 = 60. The
    // divisor counts heads, not weights.
    sum += fielder->stats->GetRealAgi(0) * (fielder->stats->position == place ? 1 : kOutOfPosition);
    ++count;
  }
  return count == 0 ? 0 : sum / count;
}

void PlayState::ChangeGroundData() { groundData->ChangeGround(*DefenceTeam(), OffenseTeam(), CurrentHitOrder()); }

void PlayState::ResetGroundData() {
  AddOutCount(0);
  groundData->Reset();
}

void PlayState::AddOutCount(int num) {
  ballCount.SetValue(0);
  strikerCount.SetValue(0);
  // The argument is the new total, not an increment; the overload without one passes the present
  // count plus 1.
  outCount.SetValue(num);
}

int PlayState::TeamLikeCount() const { return SumOverStarters(*this, &PlayState::PlayerLikeCount); }

int PlayState::TeamDislikeCount() const { return SumOverStarters(*this, &PlayState::PlayerDislikeCount); }

int PlayState::PlayerLikeCount(int uid) const { return FansOf(uid).likes; }

int PlayState::PlayerDislikeCount(int uid) const { return FansOf(uid).dislikes; }

const PlayState::FanCount& PlayState::FansOf(int uid) const {
  constexpr int kFewestForForfeit = 10, kMostForForfeit = 39;
  const int lead = CheckRelativeScore();
  // Figures drawn for another lead or forfeit state are dropped for all players at once, so likes
  // and dislikes shown together rest on the same score.
  if (lead != fansDrawnForLead || myTeamIsNotEnoughPlayerLose != fansDrawnForForfeit) fanCounts.clear();
  fansDrawnForLead = lead;
  fansDrawnForForfeit = myTeamIsNotEnoughPlayerLose;
  if (const FanCount* drawn = fanCounts.Find(uid)) return *drawn;
  FanCount fans;
  if (myTeamIsNotEnoughPlayerLose) {
    // A forfeit wins no fans and costs 10 to 39 per starter, whatever the score.
    fans.dislikes = Random::Range(kFewestForForfeit, kMostForForfeit + 1);
  } else {
    fans.likes = DrawFans(lead);
    // The negated lead mirrors the likes: at a lead of 3 a starter loses at most 49 fans.
    fans.dislikes = DrawFans(-lead);
  }
  // The reference points into the cache and lasts until the next clearing, so callers copy the
  // number they need at once.
  return fanCounts.Set(uid, fans);
}

EffectOption PlayState::GetPlayerStatup(int uid) const {
  using enum EffectType;
  constexpr EffectType kKinds[] = {UpPowExp, UpAgiExp, UpCtrExp, UpChmExp};
  constexpr int kLeast = 20, kMost = 199;
  // Seeding by player and tick makes repeated calls agree without storing anything. The kind must
  // be drawn before the amount, as swapping the draws changes both.
  RandomGenerator draws(uid + TimeTick::Tick());
  const EffectType kind = kKinds[draws.Range(0, static_cast<int>(std::size(kKinds)))];
  return EffectOption(kind, draws.Range(kLeast, kMost + 1));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
