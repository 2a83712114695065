#pragma once

#include "core/model/ModelList.h"

namespace engine {
class Sprite;
}

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// A club. Its place in the table is its number, its save slot and its index in UserData::teamDatas.
class Team : public ModelList<Team> {
 public:
  // What all careers together must reach before the club's save slot opens.
  struct UnlockCond {
    static void Describe(TypeBuilder<UnlockCond>& type);

    int winCount = 0;
    int seasonCompleteCount = 0;
    int seasonWinCount = 0;
  };

  static void Describe(TypeBuilder<Team>& type);

  // -1 for an unknown id.
  static int GetIndex(const std::string& teamId);
  // The item that the players of club `teamNum` wear.
  static std::string UniformId(int teamNum);

  const Sprite* teamLogo = nullptr;
  std::string defaultFullName;   // A text key.
  std::string defaultShortName;  // Shown as it is.
  Color mainColor;
  UnlockCond unlockCond;

 private:
  void CheckRow() const;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
