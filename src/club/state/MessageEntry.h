#pragma once

#include "core/Prelude.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

enum class MessageType {
  RegularGameHour,
  RegularGameDay,
  SemifinalGameHour,
  SemifinalGameDay,
  FinalGameHour,
  FinalGameDay,
  Lose,
  Win,
  Retirement,
  ReturnRetirement,
  RecruitPlayer,
  NewSponsorOffer,
  NewAgreement,
  AgreementCancel,
  Draw,
};
void Describe(EnumBuilder<MessageType>& type);

// One line of the town's news feed.
struct MessageEntry {
  MessageEntry(MessageType type, std::string args, std::string args2 = {});

  std::string ToString() const;

  MessageType type;
  std::string args;  // A text key for results and contracts; otherwise shown as it is.
  std::string args2;
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
