/*
 * Fills the two result pages that have a card for each starter, and ends both with a verdict on
 * the sum. ShowStarters walks the user's entry list and calls back for the slots that have a
 * player; the callback fills the card and adds to the running total. The callbacks have run when
 * ShowStarters returns, so the verdict can read the total.
 */
#include "screens/results/StarterResultMenus.h"

#include "club/match/PlayState.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "core/local/Localization.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "screens/results/PlayerResultSlots.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kStarterCount = 10;

// Hides the slots that no starter takes, and has the others filled.
template <class Slot, class Fill>
void ShowStarters(const std::vector<Handle<Slot>>& slots, Fill fill) {
  const TeamVal& team = *PlayState::Instance->MyTeam();
  const std::vector<int> uids = team.MakeEntryList();
  for (size_t i = 0; i < slots.size(); ++i) {
    // The index is checked first, as the list may be shorter than the slots.
    const Ref<Player> player = i < uids.size() ? team.GetPlayerFromUID(uids[i]) : nullptr;
    slots[i]->SetActive(static_cast<bool>(player));
    if (player) fill(*slots[i], player);
  }
}

// A level that was gained has used up its experience.
float ExperienceIn(const EffectOptionTable& gains) {
  const float levels = gains.pow + gains.ctr + gains.agi + gains.chm;
  // If statExp were 100, one level and 30 points left over would count as 130.
  return gains.powExp + gains.ctrExp + gains.agiExp + gains.chmExp + levels * PrefSoftBall::Instance->statExp;
}

// The text PREFIX1 for a value above all the limits, down to the one for a value above none.
std::string Verdict(const std::string& prefix, int value, std::initializer_list<int> limits) {
  // A value equal to a limit misses it. With 100, 30, -30 and -100, a value of 50 misses one and
  // gives text 2; -100 misses all four and gives text 5.
  const auto missed = std::ranges::count_if(limits, [value](int limit) { return value <= limit; });
  return Localization::Get(prefix + std::to_string(missed + 1));
}

}  // namespace

void MenuMatchResultRating::Describe(TypeBuilder<MenuMatchResultRating>& type) {
  type.Base<MenuWithTween>();
  type.Field<&MenuMatchResultRating::slots>().Size(kStarterCount);
  type.Field<&MenuMatchResultRating::resultText>();
}

void MenuMatchResultRating::Opening() {
  MenuWithTween::Opening();
  // The sums must not carry over when the menu opens again.
  totalLike = totalDislike = 0;
  ShowStarters(slots, [this](UIMatchPlayerRatingSlot& slot, const Ref<Player>& player) {
    const int likes = PlayState::Instance->PlayerLikeCount(player->uid);
    const int dislikes = PlayState::Instance->PlayerDislikeCount(player->uid);
    totalLike += likes;
    totalDislike += dislikes;
    slot.Init(player, likes, dislikes);
  });
  resultText->SetText(Verdict("playerRating", totalLike - totalDislike, {100, 30, -30, -100}));
}

void MenuMatchResultStatUp::Describe(TypeBuilder<MenuMatchResultStatUp>& type) {
  type.Base<MenuWithTween>();
  type.Field<&MenuMatchResultStatUp::slots>().Size(kStarterCount);
  type.Field<&MenuMatchResultStatUp::resultText>();
}

void MenuMatchResultStatUp::Opening() {
  constexpr int kOutstanding = 200;
  MenuWithTween::Opening();
  const TycoonStateSB& state = *TycoonStateSB::Instance;
  float sum = 0;
  ShowStarters(slots, [&](UIMatchPlayerStatUpSlot& slot, const Ref<Player>& player) {
    const EffectOptionTable gains = state.matchEndStatUpResult.GetOr(player->uid);
    sum += ExperienceIn(gains);
    slot.Init(player, gains);
  });
  // The sum is split over ten even when fewer cards are filled, and rounded up: 1001 gives 101.
  totalStatUp = CeilToInt(sum / kStarterCount);
  // The page's own mean is capped at 200, which misses the first limit, so 230 gets text 2. Text 1
  // needs an averageStatUp above 200.
  const int judged = state.averageStatUp > kOutstanding ? state.averageStatUp : std::min(totalStatUp, kOutstanding);
  resultText->SetText(Verdict("playerStatUp", judged, {kOutstanding, 150, 100, 50}));
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
