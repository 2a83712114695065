#pragma once

#include <string>

#include "core/save/SaveVerdict.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

class UserData;

// What a career read from a file or from the cloud must be before the game plays it. The rules index, look up and walk
// a career without asking again, so every index, id, record, size and clock value that they rely on is checked here
// once.
struct CareerVerdict {
  SaveVerdict verdict = SaveVerdict::Accepted;
  // Empty for a career that plays; else what is wrong with it, for the log.
  std::string reason;
};

// A career is Newer when a later version of the game wrote it: its data version is higher, or `unknownMember`
// ("Class.member", the first member of its stream that no field takes) is not empty.
CareerVerdict Judge(const UserData& career, const std::string& unknownMember);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
