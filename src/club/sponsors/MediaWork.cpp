/*
 * Carries out press meetings, posts and adverts. Each one first tires the players and stamps the
 * time, then asks for a grade, and last turns the grade into a factor on the effects, which
 * WinFans applies player by player.
 */
#include "club/sponsors/MediaWork.h"

#include <algorithm>

#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "engine/base/numbers/Random.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The member pointer chooses which activity's time is stamped.
void Tire(Cast cast, int condition, int Player::*lastTick) {
  for (const Ref<Player>& player : cast) {
    if (!player) continue;
    player->stats->AddCurrentCondition(-condition);
    *player.*lastTick = TimeTick::Tick();
  }
}

// Gives each player what `effect` answers, and counts the fans that it brings.
template <class Effect>
int64_t WinFans(Cast cast, Effect effect) {
  // Fans are counted as the difference across all the effects, so the total must be read before
  // the first one.
  const int64_t before = UserData::Instance->Fan();
  for (const Ref<Player>& player : cast) {
    if (player) SharedControlSB::Instance->AdjustEffect(player, effect(), false);
  }
  SharedControlSB::Instance->SetDataModifiedFlag(true);
  return UserData::Instance->Fan() - before;
}

// A post or an advert gains a half for each grade, give or take a fifth.
MediaResult Publish(Cast cast, const std::vector<EffectOption>& effects, int grade) {
  // Grade 0 leaves the effects as they are and grade 3 makes them 2.5 times as strong, which the
  // draw for each player moves to between 2 and 3 times.
  const EffectOptionTable graded = EffectOptionTable(effects) * (0.5f * grade + 1);
  return {grade, WinFans(cast, [&] { return graded * Random::Range(0.8f, 1.2f); })};
}

}  // namespace

int CountPlayers(Cast cast) {
  return std::ranges::count_if(cast, [](const Ref<Player>& player) { return static_cast<bool>(player); });
}

MediaResult MeetThePress(Cast cast, const MediaPR& job, int multiplier) {
  Tire(cast, job.consumeCond, &Player::lastMediaTick);
  const int grade = SharedControlSB::GetPrEffectGrade(cast);
  const float gainPerGrade = Random::Range(0.1f, 0.2f);
  // One draw serves the whole cast: grade 4 with a gain of 0.15 and a multiplier of 2 gives 3.2
  // times the effect.
  const EffectOptionTable effect =
      EffectOptionTable(job.effectOption) * (gainPerGrade * grade + 1) * static_cast<float>(multiplier);
  return {grade, WinFans(cast, [&] { return effect; })};
}

MediaResult MakePost(const Ref<Player>& player, const Sns& post) {
  // A view of the caller's reference, valid for as long as this call.
  const Cast cast(&player, 1);
  Tire(cast, post.consumeCnd, &Player::lastSnsTick);
  return Publish(cast, post.effectOption, SharedControlSB::GetSNSEffectGrade(player));
}

MediaResult ShootAdvert(Cast cast, const Ref<SponsorVal>& sponsor) {
  const SponsorAD& advert = sponsor->Const()->ad;
  Wallet::Instance->AddCredit({AdvertReward(*sponsor, CountPlayers(cast))});
  sponsor->lastAdTick = TimeTick::Tick();
  Tire(cast, advert.consumeCond, &Player::lastAdTick);
  return Publish(cast, advert.effectOption, SharedControlSB::GetAdEffectGrade(cast, sponsor));
}

Cost AdvertReward(const SponsorVal& sponsor, int players) { return sponsor.Const()->ad.reward.at(players); }

bool WantsAdvert(const SponsorVal& sponsor) {
  // A tick of 0 means no advert yet. With an interval of 10, an advert at tick 100 blocks the next
  // until 111.
  return sponsor.lastAdTick == 0 || TimeTick::Tick() > sponsor.lastAdTick + PrefSoftBall::Instance->intervalAd;
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
