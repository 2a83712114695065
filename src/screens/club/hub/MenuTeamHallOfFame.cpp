/*
 * Shows who holds each club record, one slot to a record. Opening walks kRecords and hands each
 * slot the matching entry of the career's hall of fame; the slot then shows the holder's portrait,
 * name and value, or a mark and a text for a record without a holder.
 */
#include "screens/club/hub/MenuTeamHallOfFame.h"

#include "club/career/UserData.h"
#include "core/local/Localization.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "screens/cards/UICharacterSlot.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
namespace {

// The order decides which slot shows which record, so it has to match the template's slots. A
// record added here also raises the slot count that Describe asks for.
constexpr std::array kRecords{&HallOfFame::hrPlayer,  &HallOfFame::htPlayer,  &HallOfFame::soPlayer,
                              &HallOfFame::rbiPlayer, &HallOfFame::ptPlayer,  &HallOfFame::powPlayer,
                              &HallOfFame::agiPlayer, &HallOfFame::chmPlayer, &HallOfFame::ctrPlayer};

}  // namespace

void UIHallOfFameSlot::Describe(TypeBuilder<UIHallOfFameSlot>& type) {
  using T = UIHallOfFameSlot;
  type.Base<Component>();
  type.Fields<&T::faceIconImg, &T::recordText, &T::noPlayerMark>();
}

void UIHallOfFameSlot::Init(Ref<HallOfFame::Entity> holder) {
  entity = std::move(holder);
  // The member is tested, not the parameter, which has been moved from.
  const bool isHeld = HallOfFame::Entity::IsValide(entity);
  noPlayerMark->SetActive(!isHeld);
  faceIconImg->SetActive(isHeld);
  if (isHeld) ShowPortrait(*faceIconImg, entity->uid, entity->appearance);
  recordText->SetText(isHeld ? Format("{0} ({1})", entity->uName, entity->record) : Localization::Get("noExist"));
}

void MenuTeamHallOfFame::Describe(TypeBuilder<MenuTeamHallOfFame>& type) {
  type.Base<MenuImmediatly>();
  type.Field<&MenuTeamHallOfFame::slots>().Size(kRecords.size());
}

void MenuTeamHallOfFame::Opening() {
  MenuImmediatly::Opening();
  const HallOfFame& hall = *UserData::Instance->hallOfFame;
  for (size_t i = 0; i < kRecords.size(); ++i) slots[i]->Init(hall.*kRecords[i]);
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
