#pragma once

#include "club/roster/team/TeamVal.h"
#include "core/events/VellAction.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// What the club screens have in common.

TeamVal& OwnClub();
// Every open line-up screen redraws on this.
VellAction<>& LineUpChanged();
void MarkCareerModified();
// Marks the career modified and redraws the line-up screens.
void CommitLineUp();

// Goes on with the tutorial if it is in that state, and answers whether it was.
bool AdvanceTutorialIn(const std::string& state);
// Selects the player and opens his summary; not during a tutorial.
void OpenPlayerSummary(const Ref<Player>& player);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
