/*
 * Turns an effect's kind and amount into the text and sprites that screens show. ToString picks
 * the layout, takes icon and name from kKindTexts, and leaves the amount to ToMargitudeString,
 * which chooses between a plain number, a text that depends on the rate, and a grade word.
 */
#include "town/effects/EffectOption.h"

#include <algorithm>

#include "core/local/Localization.h"
#include "core/resources/ObjectDictionary.h"
#include "engine/base/Format.h"
#include "engine/paint/Sprite.h"
#include "engine/reflect/TypeBuilder.h"
#include "town/SharedControl.h"

namespace VellPackage::Tycoon {

using enum EffectType;

namespace {

// The screens show condition in tenths.
constexpr float kShownConditionPerPoint = 0.1f;

struct KindText {
  EffectType type;
  const char* sprite;
  const char* nameKey;
};

// An experience kind shares the name key of its ability and differs in the icon alone. A kind
// without a row here gets neither icon nor name, so a new EffectType needs one.
constexpr KindText kKindTexts[] = {
    {RecoveryCnd, "cond_0", "cnd"}, {UpPow, "str", "pow"},       {UpAgi, "dex", "agi"},
    {UpChm, "chm", "chm"},          {UpCtr, "ctr", "ctr"},       {UpFan, "fan", "fan"},
    {UpPowExp, "strExp", "pow"},    {UpAgiExp, "dexExp", "agi"}, {UpChmExp, "chmExp", "chm"},
    {UpCtrExp, "ctrExp", "ctr"},    {UpCoin, "coins", "coin"},
};

const KindText* FindKindText(EffectType type) {
  const KindText* found = std::ranges::find(kKindTexts, type, &KindText::type);
  return found == std::end(kKindTexts) ? nullptr : found;
}

bool IsLevelUp(EffectType type) { return type == UpPow || type == UpAgi || type == UpChm || type == UpCtr; }

bool IsExperience(EffectType type) {
  return type == UpPowExp || type == UpAgiExp || type == UpChmExp || type == UpCtrExp;
}

}  // namespace

void Describe(EnumBuilder<EffectType>& type) {
  type.Values<RecoveryCnd, UpPow, UpAgi, UpChm, UpCtr, UpFan, UpPowExp, UpAgiExp, UpChmExp, UpCtrExp, UpCoin>();
}

void EffectOption::Describe(TypeBuilder<EffectOption>& type) {
  type.Fields<&EffectOption::type, &EffectOption::magnitude>();
}

std::string EffectOption::ToEmoticon(EffectType type) {
  const KindText* kind = FindKindText(type);
  return kind ? Format("<sprite=\"points\" name={0}>", kind->sprite) : "";
}

std::string EffectOption::ToLocalString(EffectType type) {
  const KindText* kind = FindKindText(type);
  return kind ? Localization::Get(kind->nameKey) : "";
}

// The key is built from the enumerator's name, so renaming an enumerator also changes which sprite
// is looked up.
const Sprite* EffectOption::GetEffectSprite() const {
  return ObjectDictionary::GetObject<Sprite>("eff" + EnumName(type));
}

// Condition is rounded up after scaling, so 25 is shown as 3 and a gain of 1 still shows as 1
// instead of 0. Experience goes through SharedControl because its text also depends on
// rateMultiplier, which the other kinds ignore. The grade line at the end serves every kind alike.
std::string EffectOption::ToMargitudeString(int magnitudetype, float rateMultiplier) const {
  if (magnitudetype == kOwnMagnitude) {
    if (type == RecoveryCnd) return FormatNumber(CeilToInt(magnitude * kShownConditionPerPoint));
    if (IsLevelUp(type) || type == UpFan || type == UpCoin) return FormatNumber(magnitude);
    if (IsExperience(type))
      return " " + SharedControl::Instance->GetEffectOptionMagnitudeStr(magnitude, rateMultiplier);
  }
  return " " + SharedControl::Instance->GetEffectOptionMagnitudeGradeStr(magnitudetype);
}

std::string EffectOption::ToString(int strType, int magnitudetype, float rateMultiplier) const {
  // A lambda, so that SharedControl is consulted only for layouts that show an amount.
  const auto amount = [&] { return ToMargitudeString(magnitudetype, rateMultiplier); };
  const std::string up = IsLevelUp(type) ? "UP" : "";
  switch (strType) {
    case kIconAmount: return mToEmoticon() + amount();
    case kNameAmount: return mToLocalString() + amount();
    case kIconNameAmount: return mToEmoticon() + mToLocalString() + amount();
    case kIconName: return mToEmoticon() + mToLocalString();
    case kIconUp: return mToEmoticon() + up;
    // Only the four ability kinds have a level to announce; the rest, experience included, show
    // their amount here.
    case kIconLevelUp: return mToEmoticon() + (IsLevelUp(type) ? Localization::Get("levelUp") : amount());
    case kStarsUp: return "**" + up;
    default: return "";
  }
}

// Gives the first match when a kind occurs twice. The pointer leads into the vector passed in, so
// it must not outlive that vector or be kept across a change that moves its elements.
const EffectOption* FindEffect(const std::vector<EffectOption>& options, EffectType type) {
  const auto found = std::ranges::find(options, type, &EffectOption::type);
  return found == options.end() ? nullptr : &*found;
}

}  // namespace VellPackage::Tycoon
