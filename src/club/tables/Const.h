#pragma once

#include <string>

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The fixed numbers and flag names of the game. What a designer tunes is in PrefSoftBall.
struct Const {
  static constexpr int fullCondition = 1000;
  static constexpr int highCondition = 800;
  static constexpr int middleCondition = 300;

  // Months; each range leaves out its end.
  static constexpr int peakMonthRangeStart = 18;
  static constexpr int peakMonthRangeEnd = 30;
  static constexpr int retireMonthRangeStart = 36;
  static constexpr int retireMonthRangeEnd = 60;

  static constexpr int badGiftPanaltyFan = 20;
  static constexpr int goodGiftRewardFan = 20;
  static constexpr float fanToCoinBonusRatio = 0.01f;
  static constexpr int rewardAdHairticket = 5;
  static constexpr int rewardAdInteriorTicket = 4;
  static constexpr float houseSideEffectStatMultiplier = 1;
  static constexpr float houseSideEffectCoinMultiplyer = 0.2f;

  static constexpr int matchScoreRegular = 100;
  static constexpr int matchScoreFriendly = 10;
  static constexpr int matchScorePlayOff = 1000;
  static constexpr int matchScoreFinalWin = 10000;
  static constexpr int regularMatchGemReward = 2;
  static constexpr int regularMatchGetRewardInterval = 3;

  static constexpr const char* attRewardPrefix = "att";
  static constexpr const char* attCountFlag = "attCount";
  static constexpr const char* rewardAdTimeFlag = "radTime";
  static constexpr const char* newAlarmFlag = "nAlm";
  static constexpr const char* alarmCond = "alCond";
  static constexpr const char* alarmCoin = "alCoin";
  static constexpr const char* alarmHouse = "alHouse";
  static constexpr const char* alarmTeamPos = "alTeam";
  static constexpr const char* alarmRetirement = "alRetire";
  static constexpr const char* review = "review";
  static constexpr const char* calendarCheck = "cChk";

  // The values of an attendance flag; 0 is a day not yet reached.
  static constexpr int kAttendanceDue = 1;
  static constexpr int kAttendanceTaken = 2;

  // The flag of a 0-based attendance day: "att00", "att01" and so on.
  static std::string AttendanceFlag(int day);
  // The share of experience that counts in a career phase (see Player::GetPeakState).
  static float GetPeakBonus(int phase);
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
