/*
 * Lets the club's short or full name be typed on the touch keyboard and stored in the club. Both
 * edit buttons go through EditName, which is told the field by member pointer; a finished entry
 * writes that field, marks the career as modified and has the derived screen redraw through
 * UpdateNames.
 */
#include "screens/club/hub/ClubNamingMenu.h"

#include "engine/reflect/TypeBuilder.h"
#include "screens/club/ClubScreens.h"
#include "ui/touch/VellTouchKeyboard.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

constexpr int kShortNameLength = 3;
constexpr int kFullNameLength = 30;

}  // namespace

void ClubNamingMenu::Describe(TypeBuilder<ClubNamingMenu>& type) {
  type.Base<ImmediateMenu>();
  type.Methods<&ClubNamingMenu::OnButtonEditShortName, &ClubNamingMenu::OnButtonEditFullName>();
}

void ClubNamingMenu::Opening() {
  ImmediateMenu::Opening();
  isEditingName = false;
  UpdateNames();
}

void ClubNamingMenu::OnButtonEditShortName() { EditName(&TeamVal::shortName, kShortNameLength); }

void ClubNamingMenu::OnButtonEditFullName() { EditName(&TeamVal::name, kFullNameLength); }

// A cancelled entry ends without a call.
bool ClubNamingMenu::IsEditingName() {
  if (!VellTouchKeyboard::IsOpen()) isEditingName = false;
  return isEditingName;
}

void ClubNamingMenu::EditName(std::string TeamVal::*name, int maxLength) {
  const auto onTyped = [this, name](bool done, const std::string& text) {
    if (!done) return;
    isEditingName = false;
    OwnClub().*name = text;
    MarkCareerModified();
    UpdateNames();
  };
  // Raised before the keyboard opens, so that it is already set when onTyped lowers it again.
  isEditingName = true;
  VellTouchKeyboard::Open(Owned(this, onTyped), "", maxLength);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
