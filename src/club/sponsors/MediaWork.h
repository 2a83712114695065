#pragma once

#include <span>

#include "club/roster/Player.h"
#include "club/sponsors/MediaTables.h"
#include "club/sponsors/SponsorVal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// How a media activity went.
struct MediaResult {
  int grade = 0;  // From 0 to 4.
  int64_t fansWon = 0;
};

// Some places, of which the empty ones are skipped.
using Cast = std::span<const Ref<Player>>;

int CountPlayers(Cast cast);

// Each trades the players' condition for fans, and marks the career modified.

// The caller charges for it. `multiplier` is the media centre's.
MediaResult MeetThePress(Cast cast, const MediaPR& job, int multiplier);
MediaResult MakePost(const Ref<Player>& player, const Sns& post);
// Also pays the sponsor's reward.
MediaResult ShootAdvert(Cast cast, const Ref<SponsorVal>& sponsor);

Cost AdvertReward(const SponsorVal& sponsor, int players);
// False for a while after each advert.
bool WantsAdvert(const SponsorVal& sponsor);

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
