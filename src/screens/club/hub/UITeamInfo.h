#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/NumberAnimText.h"

namespace engine {
class Image;
}  // namespace engine

namespace VellPackage::Tycoon::Adoptor::SoftBall {

// The two clubs of the current match. A widget that the template lacks is skipped.
class UITeamInfo : public Component {
 public:
  static void Describe(TypeBuilder<UITeamInfo>& type);

  Handle<Label> homeName, homeFullName, awayName, awayFullName;
  Handle<Image> homeMark, awayMark;

 protected:
  void OnEnabled() override;
};

// The user's club as a badge: its logo, its short name and its fans.
class UITeamSimpleInfo : public Component {
 public:
  static void Describe(TypeBuilder<UITeamSimpleInfo>& type);

  Handle<Image> teamLogoImage;
  Handle<Label> teamShortNameText;
  NumberAnimRichText fanText;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateFan(int64_t fans) { fanText.CountTo(fans); }
};

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
