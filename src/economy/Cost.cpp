/*
 * Does arithmetic on a price and builds the texts that show it. A text is a prefix, either the
 * currency's name or an inline sprite tag, followed by the amount or by localized words for types
 * that have none. Sprite names and the keys of those words are read from the PrefVellPackage
 * instance, so it must exist before such texts are built.
 */
#include "economy/Cost.h"

#include "core/local/Localization.h"
#include "core/settings/PrefVellPackage.h"
#include "core/utility/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

std::string SpriteTag(const std::string& name) {
  return Format("<sprite=\"{0}\" name={1}>", PrefVellPackage::Instance->textMeshSpriteName, name);
}

std::string Prefix(const Cost& cost, bool isTextMesh) {
  if (isTextMesh) return cost.IconTag();
  // Other types get no name here, since ValueText already supplies their words.
  return cost.IsCredit() ? Localization::Get(cost._type == CostType::Point ? "costPoint" : "costCashPoint") : "";
}

}  // namespace

void Cost::Describe(TypeBuilder<Cost>& type) { type.Fields<&Cost::_type, &Cost::_cost>(); }

// The type is kept. An amount of 5 times 0.5 is 2.5 and becomes 2, and -5 becomes -2.
Cost Cost::operator*(float factor) const { return {_type, TruncateToLong(static_cast<float>(_cost) * factor)}; }

Cost Cost::operator+(float amount) const { return {_type, TruncateToLong(static_cast<float>(_cost) + amount)}; }

std::string Cost::ToString(bool isFormatted, bool isTextMesh) const {
  return Prefix(*this, isTextMesh) + ValueText(isFormatted);
}

std::string Cost::ToStringFormat(std::string_view format, bool isTextMesh) const {
  // Types without an amount ignore `format` and fall back to the plain text.
  return IsCredit() ? Format(format, Prefix(*this, isTextMesh), _cost) : ToString(false, isTextMesh);
}

std::string Cost::ValueText(bool isFormatted) const {
  switch (_type) {
    case CostType::Point:
    case CostType::CashPoint: return isFormatted ? LongExtension::ToFormatted(_cost) : FormatNumber(_cost, "N0");
    case CostType::Free: return Localization::Get(PrefVellPackage::Instance->freeName);
    case CostType::NotAvailable: return Localization::Get(PrefVellPackage::Instance->notAvailableName);
    case CostType::RewardAd: return Localization::Get(PrefVellPackage::Instance->rewardAdName);
    // With no prefix either, a cost of type None gives an empty text.
    default: return "";
  }
}

std::string Cost::IconTag() const {
  switch (_type) {
    case CostType::Point: return SpriteTag(PrefVellPackage::Instance->pointTextMeshName);
    case CostType::CashPoint: return SpriteTag(PrefVellPackage::Instance->pointCashTextMeshName);
    case CostType::RewardAd: return SpriteTag(PrefVellPackage::Instance->rewardAdTextMeshName);
    // Free and NotAvailable have no icon, so their text is the same with or without `isTextMesh`.
    default: return "";
  }
}

}  // namespace VellPackage
