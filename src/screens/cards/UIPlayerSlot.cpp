/*
 * Fills a player's card from his stats and flashes a mark beside each value that has changed since
 * it was last shown. Init remembers the current values and arms the marks; UpdateStat then
 * compares, draws and remembers again, in that order. UpdateUI redraws the whole card, while
 * equipment and state changes redraw the stats. The hidden variant overrides UpdateStat, so those
 * same paths show its secret text instead. Widgets missing from the template are skipped, and a
 * character who is no player gets no player parts.
 */
#include "screens/cards/UIPlayerSlot.h"

#include "club/Lists.h"
#include "club/SharedControlSB.h"
#include "club/career/UserData.h"
#include "club/tables/PrefSoftBall.h"
#include "core/audio/Audio.h"
#include "core/local/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cards/Ability.h"
#include "screens/cards/UIPlayerPeakTimeSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The values of statType and extraType.
constexpr int kStacked = 0, kInLine = 1, kNamed = 2;

constexpr const char* kConditionIcon = "<sprite=\"points\" name=cond_0>";
constexpr const char* kKindIcon = "<sprite=\"points\" name=kind>";
constexpr const char* kSpecIcon = "<sprite=\"points\" name=spec>";
constexpr const char* kSecret = "??";

// Condition is counted in tenths of a percent and rounded up: 701 gives 71. Changes go through
// here too, and since rounding is upwards a loss of 15 gives -1.
int ConditionPercent(int condition) { return CeilToInt(condition / 10.0); }

std::string ConditionText(int condition, int layout) {
  const std::string face = PlayerStats::GetConditionEmoticon(condition);
  const int percent = ConditionPercent(condition);
  switch (layout) {
    case kStacked: return Format("{0}\n{1}%", face, percent);
    case kInLine: return Format("{0}{1}%", face, percent);
    case kNamed: return Format("{0} : {1}{2}%", Localization::Get("cnd2"), face, percent);
    // Layout 3 ends here with the face alone, while AbilityText treats the same layout as stacked.
    default: return face;
  }
}

std::string AbilityText(const Ability& ability, int level, int layout) {
  if (layout == kNamed) return Format("{0}{1} : {2}", ability.icon, Localization::Get(ability.nameKey), level);
  return Format(layout == kInLine ? "{0}{1}" : "{0}\n{1}", ability.icon, level);
}

// Showing the mark anew restarts its animation.
void Flash(Handle<Node> mark, Handle<Label> text, const char* icon, int delta) {
  if (!mark) return;
  Audio::PlayOneShot("impact");
  mark->SetActive(false);
  mark->SetActive(true);
  // The format has one part each for positive, negative and zero: 3 gives "+3", -2 gives "-2" and
  // 0 gives "0".
  if (text) text->SetText(icon + Format("\n{0:+#;-#;0}", delta));
}

void ShowCondition(Image& gauge, const PlayerStats& stats) {
  constexpr std::array kColorByIndex{"red", "gold", "green"};
  gauge.SetFillAmount(ConditionPercent(stats.currentCondition) / 100.f);
  // The condition index must be 0, 1 or 2; at() throws on a larger one.
  gauge.color = Theme::GetColor(kColorByIndex.at(PlayerStats::GetConditionIndex(stats.currentCondition)));
}

}  // namespace

void UIPlayerSlot::Describe(TypeBuilder<UIPlayerSlot>& type) {
  using T = UIPlayerSlot;
  type.Base<UICharacterSlot>();
  type.Fields<&T::fullPos, &T::simplePos, &T::allPlayerNum, &T::statType, &T::extraType>();
  type.OptionalFields<&T::iBg, &T::iBgPale, &T::tGrade, &T::legendMark, &T::posText, &T::indexText, &T::isEntryMark,
                      &T::isRetireMark, &T::statText, &T::condGauge, &T::hobbyText, &T::specialistText,
                      &T::playTimeText, &T::peakSlot>();
  type.OptionalFields<&T::powExpGauge, &T::ctrExpGauge, &T::agiExpGauge, &T::chmExpGauge>();
  type.OptionalFields<&T::condNewMark, &T::powNewMark, &T::ctrNewMark, &T::agiNewMark, &T::chmNewMark>();
  type.OptionalFields<&T::condNewText, &T::powNewText, &T::ctrNewText, &T::agiNewText, &T::chmNewText>();
}

void UIPlayerSlot::Init(Ref<Character> character, bool reInit) {
  // The new player's values are remembered before the base Init runs, so that an update during it
  // compares them with themselves and not with those of the previous player.
  if (const Ref<Player> player = character.As<Player>()) RememberAbilities(*player->stats);
  for (const Handle<Node>& mark : {condNewMark, powNewMark, ctrNewMark, agiNewMark, chmNewMark}) {
    if (mark) mark->SetActive(false);
  }
  oldStatInited = true;
  UICharacterSlot::Init(std::move(character), reInit);
}

void UIPlayerSlot::OnDisabled() {
  UICharacterSlot::OnDisabled();
  // Disarms the marks until the next Init. Updates in between still remember the values but flash
  // nothing.
  oldStatInited = false;
}

void UIPlayerSlot::UpdateUI() {
  UICharacterSlot::UpdateUI();
  if (!GetPlayer()) return;
  UpdatePos();
  UpdateStat();
  UpdateExtra();
  UpdateExp();
  if (peakSlot) peakSlot->Init(GetPlayer());
}

void UIPlayerSlot::OnPlayerEquipmentChange(Ref<Character> changed) {
  UICharacterSlot::OnPlayerEquipmentChange(std::move(changed));
  UpdateStat();
}

void UIPlayerSlot::UpdatePos() {
  const Ref<Player> player = GetPlayer();
  if (posText) {
    const std::string brief = PlayerStats::GetPosStringSimple(player->stats->position);
    const std::string full = PlayerStats::GetPosString(player->stats->position);
    // fullPos wins over simplePos; with neither set the full name stands alone.
    posText->SetText(fullPos ? Format("{0}.{1}", brief, full) : simplePos ? brief : full);
  }
  if (indexText) {
    const PlayerList& roster = UserData::Instance->MyTeam()->allPlayer;
    // The index counts from 0, so the third of twelve players shows "3/12", or "3" when the format
    // leaves the roster size unused.
    indexText->SetText(Format(allPlayerNum ? "{0}/{1}" : "{0}", IndexIn(roster, player) + 1, roster.size()));
  }
  const int warningDays = PrefSoftBall::Instance->warnRetirementOfDay;
  if (isRetireMark) isRetireMark->SetActive(SharedControlSB::Instance->IsRetirementInDay(player, warningDays));
  if (isEntryMark) isEntryMark->SetActive(SharedControlSB::Instance->IsEntryPlayer(player));
}

void UIPlayerSlot::UpdateStat() {
  if (!GetPlayer()) return;
  const PlayerStats& stats = *GetPlayer()->stats;
  ShowGrade(stats);
  if (legendMark) legendMark->SetActive(stats.legend);
  // The comparison has to come before RememberAbilities below, which overwrites the old values.
  // Remembering at the end makes a change flash once and not again on the next update.
  if (oldStatInited) FlashChanges(stats);
  ShowAbilities(stats);
  RememberAbilities(stats);
}

void UIPlayerSlot::ShowGrade(const PlayerStats& stats) {
  // A grade without a colour leaves the backgrounds with the tint they had.
  if (const std::optional<Color> color = GradeColor(stats.origins)) TintGrade(*color);
  if (tGrade) tGrade->SetText(std::string(EnumName(stats.origins)));
}

void UIPlayerSlot::TintGrade(Color color) {
  if (iBg) iBg->color = color;
  if (iBgPale) iBgPale->color = color.WithAlpha(iBgPale->color.a);
}

void UIPlayerSlot::FlashChanges(const PlayerStats& stats) {
  if (const int change = stats.currentCondition - oldStatCond) {
    Flash(condNewMark, condNewText, kConditionIcon, ConditionPercent(change));
  }
  const auto flashAbility = [&](EffectType type, float old, Handle<Node> mark, Handle<Label> text) {
    // RaisedBy answers null for an effect that raises no ability, so this helper may only be given
    // effects that belong to one.
    const Ability& ability = *Ability::RaisedBy(type);
    // Old values are kept as floats and cut to whole numbers here. A remembered 30.6 counts as 30,
    // so a level of 30 flashes nothing and a level of 31 flashes +1.
    if (const int change = ability.LevelOf(stats) - TruncateToInt(old)) Flash(mark, text, ability.icon, change);
  };
  flashAbility(EffectType::UpPow, oldStatPow, powNewMark, powNewText);
  flashAbility(EffectType::UpAgi, oldStatAgi, agiNewMark, agiNewText);
  flashAbility(EffectType::UpCtr, oldStatCtr, ctrNewMark, ctrNewText);
  flashAbility(EffectType::UpChm, oldStatChm, chmNewMark, chmNewText);
}

// One label for the condition and one for each ability. With any other number of labels the texts
// are left untouched, which keeps the indexing in ShowAbilities within bounds.
bool UIPlayerSlot::HasStatTexts() const { return statText.size() == 1 + kAbilities.size(); }

void UIPlayerSlot::ShowAbilities(const PlayerStats& stats) {
  if (condGauge) ShowCondition(*condGauge, stats);
  if (!HasStatTexts()) return;
  statText[0]->SetText(ConditionText(stats.currentCondition, statType));
  for (size_t i = 0; i < kAbilities.size(); ++i) {
    // Label 0 belongs to the condition, so the ability at index i goes to label i + 1 and the
    // labels must follow the order of kAbilities.
    statText[i + 1]->SetText(AbilityText(kAbilities[i], kAbilities[i].LevelOf(stats), statType));
  }
}

void UIPlayerSlot::RememberAbilities(const PlayerStats& stats) {
  oldStatCond = stats.currentCondition;
  oldStatPow = stats.FinalPow();
  oldStatAgi = stats.FinalAgi();
  oldStatCtr = stats.FinalCtr();
  oldStatChm = stats.FinalChm();
}

void UIPlayerSlot::UpdateExtra() {
  // {0} is the icon, {1} the value and {2} its name.
  constexpr struct {
    const char *hobby, *specs, *time;
  } kFormats[] = {
      {"{0}\n{1}", "{0}\n{1}", "{0}\n{1}"}, {"{0}{1}", "{0}{1}", "{0} {1}"}, {"{0}{2} :{1}", "{1}", "{0}{2} : {1}"}};
  // Guards the table index; a value outside 0 to 2 leaves the three texts as they are.
  if (extraType < kStacked || extraType > kNamed) return;
  const auto& formats = kFormats[extraType];
  const Ref<Player> player = GetPlayer();
  if (hobbyText) {
    const std::string hobby = PlayerStats::GetHobbyString(player->stats->hobby);
    hobbyText->SetText(Format(formats.hobby, kKindIcon, hobby, Localization::Get("hobby2")));
  }
  if (specialistText) {
    // GetSpecString is told the layout as well. In layout 2 its text is used alone, without the
    // icon.
    specialistText->SetText(
        Format(formats.specs, kSpecIcon, PlayerStats::GetSpecString(player->stats->specs, extraType)));
  }
  if (playTimeText) {
    const std::string time = SharedControlSB::GetPlayTimeString(player);
    playTimeText->SetText(Format(formats.time, kKindIcon, time, Localization::Get("playTime")));
  }
}

void UIPlayerSlot::UpdateExp() {
  const PlayerStats& stats = *GetPlayer()->stats;
  // The order must match kAbilities, because one index picks both the gauge and the experience
  // shown in it.
  const std::array gauges{powExpGauge, ctrExpGauge, agiExpGauge, chmExpGauge};
  for (size_t i = 0; i < gauges.size(); ++i) {
    if (gauges[i]) ShowExp(*gauges[i], stats.*kAbilities[i].exp);
  }
}

void UIHiddenPlayerSlot::Describe(TypeBuilder<UIHiddenPlayerSlot>& type) { type.Base<UIPlayerSlot>(); }

void UIHiddenPlayerSlot::InitSlot(Ref<Character> character, bool isHiddenStat, bool reInit) {
  // Set before Init, so that an UpdateStat during it already knows whether to keep the secret.
  _isHiddenStat = isHiddenStat;
  Init(std::move(character), reInit);
}

void UIHiddenPlayerSlot::UpdateStat() {
  if (!GetPlayer()) return;
  if (!_isHiddenStat) {
    // The values are drawn without comparing or remembering them, so no change mark flashes on
    // this card.
    ShowGrade(*GetPlayer()->stats);
    ShowAbilities(*GetPlayer()->stats);
    return;
  }
  TintGrade(HiddenGradeColor());
  if (tGrade) tGrade->SetText(kSecret);
  if (condGauge) condGauge->SetFillAmount(0);
  if (!HasStatTexts()) return;
  // This covers the condition label too, and the gauge above is emptied so that it gives nothing
  // away.
  for (const Handle<Label>& text : statText) text->SetText(kSecret);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
