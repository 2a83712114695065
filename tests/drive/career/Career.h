#pragma once

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/match/PlayState.h"

// Moves a career on through its real rules, without a screen. For the driver's commands, the tests and the benchmarks.
namespace drive::Career {

using namespace VellPackage;
using namespace VellPackage::Tycoon;
using namespace VellPackage::Tycoon::Adoptor;
using namespace VellPackage::Tycoon::Adoptor::SoftBall;

inline TeamVal& MyTeam() { return *UserData::Instance->MyTeam(); }
inline League& CurrentLeague() { return *UserData::Instance->league; }

// What the set-up screens do, but the line-up stays full.
void SetUpClub();
void JumpToStage(int stageNum);

// One tick with its events; after a day's last, the next day starts.
void RunTick();
void RunToNextDay();

// Free of charge. A later grade is reached by upgrading, so that the house has its contents.
Ref<HouseVal> PlaceHouse(const std::string& id, HousePos pos);
void SignSponsor(const std::string& id);

// What the season's next game day holds.
GameType NextSeasonGame();
// Fills PlayState as the match's info screen would. A friendly is the even one.
void SetUpMatch(GameType type);
// Puts the runs into the first inning.
void SetScore(int own, int other);
// Sets up the season's next match and ends it with that score.
void SettleNextGame(int own, int other);

}  // namespace drive::Career
