// The modals that the graphs open, whose answers come back to the flow as events.
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/PrefSoftBall.h"
#include "club/tables/Stage.h"
#include "core/audio/Audio.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "core/resources/ObjectDictionary.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/services/Device.h"
#include "engine/text/Markup.h"
#include "ui/modal/MenuModal.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The lambda keeps its own copy of the event, because the button is pressed long after the caller
// has returned.
Action Send(std::string event) {
  return [event] { FsmEntity::SendEvent(event); };
}

// One button, which sends the same event as the back key.
void Tell(const std::string& modal, const std::string& titleKey, const std::string& message, const std::string& event) {
  OpenModal(modal, {.title = Localization::Get(titleKey),
                    .message = message,
                    .yesCaption = Localization::Get("ok"),
                    .yesCallback = Send(event),
                    .noCallback = Send(event)});
}

// Yes sends CONTINUE and no sends EXIT, so a graph state that opens an offer needs a way out for
// both.
void Offer(const std::string& titleKey, const std::string& message) {
  OpenModal("modal", {.title = Localization::Get(titleKey),
                      .message = message,
                      .yesCaption = Localization::Get("yes"),
                      .noCaption = Localization::Get("no"),
                      .yesCallback = Send("CONTINUE"),
                      .noCallback = Send("EXIT")});
}

void AnnounceGame(const std::string& titleKey, const std::string& message) {
  Audio::PlayOneShot("notice");
  Tell("modalSimple", titleKey, message, "NEXT");
}

// Asks SharedControlSB about each player of the user's team, so the warnings follow the same rule
// as the rest of the flow.
int CountRetiringWithin(int days) {
  const auto isRetiring = [days](const Ref<Player>& player) {
    return SharedControlSB::Instance->IsRetirementInDay(player, days);
  };
  return static_cast<int>(std::ranges::count_if(UserData::Instance->MyTeam()->allPlayer, isRetiring));
}

// `warning` is added when anyone is about to retire.
void Greet(const std::string& titleKey, std::string message, int retiring, const std::string& warning) {
  // With nobody retiring the warning is dropped, so callers can format it without looking at the
  // count first. The tags are added here, which means that the message is read as markup.
  if (retiring > 0) message += "\n<color=blue>" + warning + "</color>";
  Audio::PlayOneShot("notice");
  Tell("modal", titleKey, message, "EXIT");
}

// Shared by the new and the retried season. `format` takes the league's name as {0}, and the
// retirement warning looks a whole year ahead, not the configured days of the welcome.
void AnnounceSeason(const std::string& titleKey, const std::string& format) {
  constexpr int kDaysOfAYear = 365;
  const int retiring = CountRetiringWithin(kDaysOfAYear);
  Greet(titleKey, Format(format, Stage::GetLeagueName(UserData::Instance->league->stageNum)), retiring,
        Format(Localization::Get("warnRetireOfSeason"), retiring));
}

}  // namespace

void SharedControlSB::OnRegularGameOccur() {
  // Just the first regular game is announced. Later ones send NEXT at once, the same event that
  // the modal's button sends, so the graph goes on alike in both cases.
  if (Flag::Instance->GetFlag("firstRegular") != 0) return FsmEntity::SendEvent("NEXT");
  // Set before the modal opens, so the announcement is not repeated even if it is never answered.
  Flag::Instance->SetFlag("firstRegular", 1);
  AnnounceGame("regularGame", Localization::Get("regularGame_desc"));
}

// Unlike the regular game, this one and the final keep no flag and are announced at every call.
void SharedControlSB::OnSemiFinalGameOccur() { AnnounceGame("semiFinal", Localization::Get("semiFinal_desc")); }

void SharedControlSB::OnFinalGameOccur() { AnnounceGame("final", Localization::Get("final_desc")); }

// Joins the greeting, the play time and, if need be, the retirement warning into one message.
void SharedControlSB::ModalWelcome() {
  const int days = PrefSoftBall::Instance->warnRetirementOfDay;
  const int retiring = CountRetiringWithin(days);
  // The team's name may be the user's own text, and it lands in a message with markup. Escaping
  // makes a name such as "<b>" show as typed instead of acting as a tag.
  const std::string greeting =
      Format(Localization::Get("welcome_desc"), EscapeMarkup(UserData::Instance->GetTeamShortName()));
  const std::string time =
      Format("{0} : {1}", Localization::Get("playTime"), TimeTick::GetTimeString(TimeTick::Tick()));
  // This warning takes two values, the days as {0} and the count as {1}, while the season's takes
  // the count alone.
  Greet("welcome", greeting + "\n" + time, retiring, Format(Localization::Get("warnRetireOfDay"), days, retiring));
}

void SharedControlSB::ModalNewSeason() { AnnounceSeason("leagueEnter", Localization::Get("newLeague")); }

void SharedControlSB::ModalRetrySeason() { AnnounceSeason("leagueRetry", Localization::Get("leagueRetry_desc")); }

void SharedControlSB::ModalEventSuddenMatch() { Offer("suddenlyGame", Localization::Get("suddenlyGame_desc")); }

void SharedControlSB::ModalEventAD() { Offer("sponsorAd", Localization::Get("ad_desc")); }

void SharedControlSB::ModalEventSNS() { Offer("sns", Localization::Get("sns_desc")); }

// `retirementPlayer` must be set before the graph comes here, since its name is read at once.
void SharedControlSB::ModelEventForcedRetirement() {
  const std::string name = TycoonStateSB::Instance->retirementPlayer->uName();
  Tell("modal", "retirement", Format(Localization::Get("forcedRetirement"), name), "CONTINUE");
}

// Both answers end in DontReview, so the question is settled whichever button is pressed.
void SharedControlSB::ModalEventReview() {
  OpenModal("modal", {.title = ToUpper(Localization::Get("reviewLike")),
                      .message = Localization::Get("review01") + "\n" + Localization::Get("review02"),
                      .yesCaption = Localization::Get("review"),
                      .noCaption = Localization::Get("noThank"),
                      .yesCallback = GotoReview,
                      .noCallback = DontReview});
}

// Opens the store page, then leaves by the same way as a refusal, which records the answer and
// sends EXIT.
void SharedControlSB::GotoReview() {
  Device::OpenUrl(PrefSoftBall::Instance->storePageUrl);
  DontReview();
}

void SharedControlSB::DontReview() {
  // Set before the event, so that a step started by EXIT already finds the question settled.
  // CheckReturnVisit asks no more once this is 1.
  UserData::Instance->flag->SetFlag("review", 1);
  FsmEntity::SendEvent("EXIT");
}

// Has no callbacks and so sends no event: a graph must not wait here for an answer.
void SharedControlSB::ModalNoticePeakStatePlayer() {
  OpenModal("modal", {.title = Localization::Get("notice"),
                      .message = Localization::Get("heyday4") + "\n" + Localization::Get("tip_hayday_02"),
                      .yesCaption = Localization::Get("ok")});
}

// `tipName` has to name the wanted menu object before this call.
void SharedControlSB::OpenTip() { MenuManager::Instance->OpenObject(tipName); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
