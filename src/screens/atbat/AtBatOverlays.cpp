/*
 * Shows or hides the markers of a pitch, and turns an umpire's call into a banner tab and a voice.
 * Callers hold no menu: the static functions find or open it through MenuManager. A call travels
 * as a word, from which StateChange picks both tab and voice.
 */
#include "screens/atbat/AtBatOverlays.h"

#include "core/audio/Audio.h"
#include "engine/reflect/TypeBuilder.h"
#include "match/controls/ZoneMarkers.h"
#include "ui/menu/MenuManager.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// An entry's position in kCalls is the number of its tab, so "foul" selects tab 4. A null voice
// leaves the call silent.
struct Call {
  std::string_view word;
  const char* voice;
};

// In the order of the banner's tabs.
constexpr Call kCalls[] = {
    {"homerun", "voiceHomerun"}, {"hit", "voiceHit"},  {"2hit", "voiceHit"},  {"3hit", "voiceHit"},
    {"foul", "voiceFoul"},       {"out", "voiceOut"},  {"ball", "voiceBall"}, {"strike", "voiceStrike"},
    {"4ball", nullptr},          {"1hit", "voiceHit"},
};

}  // namespace

void MenuStrikeZone::Describe(TypeBuilder<MenuStrikeZone>& type) {
  type.Base<MenuImmediatly>();
  type.Fields<&MenuStrikeZone::pointer, &MenuStrikeZone::ballDist>();
}

void MenuStrikeZone::ShowPointer(bool visible) {
  if (const auto menu = MenuManager::Instance->FindMenuFromActived<MenuStrikeZone>()) menu->SetPointerVisible(visible);
}

void MenuStrikeZone::Opening() {
  MenuImmediatly::Opening();
  SetPointerVisible(false);
}

void MenuStrikeZone::SetPointerVisible(bool visible) {
  pointer->SetActive(visible);
  ballDist->SetPointVisible(visible);
}

void MenuGameMessage::Describe(TypeBuilder<MenuGameMessage>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuGameMessage::selectTab>();
}

void MenuGameMessage::Announce(const std::string& word) {
  if (MenuManager::Instance) MenuManager::Instance->OpenMenu("MenuGameMessage")->StateChange(word);
}

void MenuGameMessage::StateChange(const std::string& word) {
  constexpr float kSecondsShown = 1.2f;
  MenuImmediatly::StateChange(word);
  // Otherwise the timer of an earlier call would close this one too soon.
  CancelDelayedCalls();
  // An unknown word keeps the tab as it was and plays nothing, but the banner still closes in
  // time.
  if (const auto call = std::ranges::find(kCalls, word, &Call::word); call != std::end(kCalls)) {
    selectTab.Select(static_cast<int>(call - kCalls));
    if (call->voice) Audio::PlayOneShot(call->voice);
  }
  CallAfter(kSecondsShown, [this] { CloseMenu(); });
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
