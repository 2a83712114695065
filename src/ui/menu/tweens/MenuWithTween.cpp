/*
 * Opens and closes a menu by tweening a list of targets together. OnCreated picks the target that
 * ends last in each direction, and only that one carries the callback to Live or Dead, so the step
 * ends once, when the slowest is done. Named actions can add targets or give them a preset.
 */
#include "ui/menu/tweens/MenuWithTween.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace VellPackage {
namespace {

constexpr std::pair<std::string_view, TweenPreset> kPresetActions[] = {
    {"tweenFromUp", TweenPreset::FromUp},     {"tweenFromDown", TweenPreset::FromDown},
    {"tweenFromLeft", TweenPreset::FromLeft}, {"tweenFromRight", TweenPreset::FromRight},
    {"tweenScale", TweenPreset::Scale},       {"tweenImageAlpha", TweenPreset::Image},
};

}  // namespace

void TweenedMenu::Describe(TypeBuilder<TweenedMenu>& type) {
  type.Base<SmoothMenu>();
  type.Field<&TweenedMenu::menuTarget>();
  type.Check<&TweenedMenu::CheckTargets>(CheckedBy::DataCheck);
}

void TweenedMenu::CheckTargets() {
  if (menuTarget.empty()) ReportFault("a tweened menu without a menuTarget never finishes opening");
}

void TweenedMenu::OnCreated() {
  const auto openingEnd = [](const TweenTarget& target) { return target.delay + target.openiningTime; };
  // Delay counts here: 0.2 + 0.3 = 0.5 ends after 0 + 0.4, so the first of these two is chosen. On
  // a tie the earlier target wins.
  _openActionIndex = std::ranges::max_element(menuTarget, {}, openingEnd) - menuTarget.begin();
  // Closing compares closingTime alone, without the delay.
  _closeActionIndex = std::ranges::max_element(menuTarget, {}, &TweenTarget::closingTime) - menuTarget.begin();
}

void TweenedMenu::Opening() {
  // Read before Menu::Opening can change the step. A menu reopened while closing does not ask its
  // targets to jump back to the start.
  const bool initToStart = _MenuLifeStep != MenuLifeStep::Closing;
  Menu::Opening();
  for (size_t i = 0; i < menuTarget.size(); ++i) {
    menuTarget[i].Opening(i == _openActionIndex ? Bind(this, &Menu::Live) : Action(), initToStart);
  }
}

void TweenedMenu::Closing() {
  Menu::Closing();
  for (size_t i = 0; i < menuTarget.size(); ++i) {
    menuTarget[i].Closing(i == _closeActionIndex ? Bind(this, &Menu::Dead) : Action());
  }
}

void TweenedMenu::Disable() {
  // The tweens are stopped before the menu itself is disabled.
  for (const TweenTarget& target : menuTarget) target.Stop();
  Menu::Disable();
}

void TweenedMenu::MenuAction(const std::string& action, const std::vector<Variant>& arg) {
  for (const auto& [name, preset] : kPresetActions) {
    // The first argument must be an object handle, otherwise at or get throws. An action that is
    // not in the table does nothing.
    if (name == action) TryGetOrInsert(std::get<Handle<Object>>(arg.at(0)).As<Node>()).ApplyPreset(preset);
  }
}

TweenTarget& TweenedMenu::TryGetOrInsert(Handle<Node> target) {
  for (TweenTarget& known : menuTarget) {
    if (known.mainTarget == target) return known;
  }
  menuTarget.emplace_back().mainTarget = target;
  // The reference holds only until menuTarget grows or is cleaned, so it must not be kept.
  return menuTarget.back();
}

void TweenedMenu::CleanUnusedTarget() {
  std::erase_if(menuTarget, [](const TweenTarget& target) { return !target.mainTarget; });
}

}  // namespace VellPackage
