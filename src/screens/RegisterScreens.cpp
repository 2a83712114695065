/*
 * Runs one registration function for each group of screens, so a single call covers the whole
 * layer. The functions are declared here by hand instead of through headers, so a new group needs
 * both a declaration and a call. A declaration that no longer matches its definition shows up only
 * when the program is linked, and a group that is declared but not called stays unregistered
 * without any error.
 */
#include "screens/RegisterScreens.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {

void RegisterAtBatScreens();
void RegisterCards();
void RegisterJobs();
void RegisterMedia();
void RegisterSponsorScreens();
void RegisterCrowdScreens();
void RegisterClubScreens();
void RegisterCutscenes();
void RegisterBroadcastScreens();
void RegisterComparison();
void RegisterLivingRoom();
void RegisterMatchDay();
void RegisterResults();
void RegisterTrainingScreens();
void RegisterGiftShop();
void RegisterSeason();
void RegisterBuilding();
void RegisterHud();
void RegisterOptions();
void RegisterStart();
void RegisterRewards();
void RegisterOutfitting();
void RegisterPlayers();
void RegisterShop();
void RegisterTutorialScreens();

void RegisterScreens() {
  RegisterCards();
  RegisterJobs();
  RegisterMedia();
  RegisterSponsorScreens();
  RegisterAtBatScreens();
  RegisterCrowdScreens();
  RegisterClubScreens();
  RegisterCutscenes();
  RegisterBroadcastScreens();
  RegisterComparison();
  RegisterLivingRoom();
  RegisterMatchDay();
  RegisterResults();
  RegisterTrainingScreens();
  RegisterGiftShop();
  RegisterSeason();
  RegisterBuilding();
  RegisterHud();
  RegisterOptions();
  RegisterStart();
  RegisterRewards();
  RegisterOutfitting();
  RegisterPlayers();
  RegisterShop();
  RegisterTutorialScreens();
  // One line for each folder.
}

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
