/*
 * Registers the club screens and their slots with the engine's type system in one function. The
 * calls are grouped into the page state, the hub, the line-up and recruiting, much as the included
 * folders are. A new type of these screens needs both its include and its own line here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "screens/club/MenuTeamInfo.h"
#include "screens/club/hub/MenuTeamDetail.h"
#include "screens/club/hub/MenuTeamHallOfFame.h"
#include "screens/club/hub/MenuTeamInfoBottom.h"
#include "screens/club/hub/MenuTeamInfoSetup.h"
#include "screens/club/hub/MenuTeamRank.h"
#include "screens/club/hub/UITeamInfo.h"
#include "screens/club/lineup/MenuTeamEntry.h"
#include "screens/club/lineup/MenuTeamNotEnoughPlayer.h"
#include "screens/club/lineup/order/MenuTeamOffenceSeq.h"
#include "screens/club/lineup/positions/MenuTeamPosTop.h"
#include "screens/club/lineup/positions/MenuTeamPosition.h"
#include "screens/club/recruit/MenuInstanceRecruit.h"
#include "screens/club/recruit/MenuTeamRecruit.h"
#include "screens/club/recruit/RecruitReports.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterClubScreens() {
  // This type has no base in its Describe; it is registered for its three static Branch methods.
  Register<MenuTeamInfo>();

  // The hub: team information, ranking, hall of fame and team details, with the slots they use.
  Register<MenuTeamInfoSetup>();
  Register<UITeamInfoLogoSlot>();
  Register<MenuTeamInfoBottom>();
  Register<MenuTeamRank>();
  Register<UITeamRankSlot>();
  Register<UITuRankSlot>();
  Register<MenuTeamHallOfFame>();
  Register<UIHallOfFameSlot>();
  Register<MenuTeamDetail>();
  Register<UITeamDetailLivingHouse>();
  Register<UITeamDetailGiftShop>();
  Register<UITeamDetailSponsor>();
  Register<UITeamInfo>();
  Register<UITeamSimpleInfo>();

  // The line-up: entry, positions and batting order, with their slots and drop targets.
  Register<MenuTeamPosTop>();
  Register<MenuTeamEntry>();
  Register<UITeamEntrySlot>();
  Register<UITeamBenchSlot>();
  Register<MenuTeamPosition>();
  Register<UITeamPosSlot>();
  Register<UITeamPosDropSlot>();
  Register<UITeamDrop>();
  Register<MenuTeamOffenceSeq>();
  Register<UITeamOffenceSeqSlot>();
  Register<UITeamOffenceSeqDropSlot>();
  Register<MenuTeamNotEnoughPlayer>();

  // Recruiting: its menus, the slot and the report dialog.
  Register<MenuTeamRecruitTop>();
  Register<MenuTeamRecruit>();
  Register<UITeamRecruitSlot>();
  Register<ModalRecruitReport>();
  Register<MenuInstanceRecruit>();
  Register<MenuFaRecruitResult>();
  Register<MenuRecruit>();
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
