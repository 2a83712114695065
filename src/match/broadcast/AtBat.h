#pragma once

#include <string>

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// How an at-bat ended. From kSingle on, the code is the number of bases.
namespace AtBat {
inline constexpr int kStrikeout = -2;
inline constexpr int kFieldedOut = -1;
inline constexpr int kStadiumOut = 0;
inline constexpr int kSingle = 1;  // Also a walk or a dead ball.
inline constexpr int kDouble = 2;
inline constexpr int kTriple = 3;
inline constexpr int kHomeRun = 4;
}  // namespace AtBat

// How the batter reached first base.
namespace HitKind {
inline constexpr int kNone = -1;
inline constexpr int kDeadBall = 0;
inline constexpr int kWalk = 1;
inline constexpr int kInfield = 2;
inline constexpr int kLeft = 3;
inline constexpr int kRight = 4;
inline constexpr int kCentre = 5;
}  // namespace HitKind

// How the batter was put out. Kinds 1 to 8 are a ground ball and a fly ball each to first base, second base, the
// shortstop and third base; 9 to 11 are fly balls to left, right and centre field.
namespace OutKind {
inline constexpr int kNone = -1;
inline constexpr int kStrikeout = 0;
inline constexpr int kCount = 12;
}  // namespace OutKind

// One line of the broadcast.
struct BroadcastMsg {
  static constexpr const char* kChance = "chance";
  static constexpr const char* kCalledGame = "calledgame";

  int inning = 0;
  int topBottom = 0;
  int outCount = 0;   // After the at-bat.
  int playerUID = 0;  // The batter; 0 in a header.
  std::string msg;    // Rich text, one of the two words above, or empty for the header of a half inning.
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
