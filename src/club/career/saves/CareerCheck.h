#pragma once

#include <string>

#include "core/save/FileManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UserData;

// What a career read from a file or from the cloud must be before the game plays it. The rules index, look up and walk
// a career without asking again, so every index, id, record and clock value that they rely on is checked here once.
class CareerCheck {
 public:
  // Empty for a career that can be played; else the first thing wrong with it, for the log.
  static std::string WhyUnplayable(const UserData& career);
  // A later version of the game wrote it: its data version is higher, or one of its members is unknown here.
  static bool IsNewer(const UserData& career, const std::string& unknownMember);
  static FileManager::Verdict Judge(const UserData& career, const std::string& unknownMember);
};

bool IsPlayable(const Ref<UserData>& career);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
