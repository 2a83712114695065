/*
 * Copies the career to and from the platform's cloud in a chain of callbacks. The picker leads to
 * OnSavedGameSelected and then to OnSavedGameOpened, which either commits the running career or
 * reads the stored one for OnSavedGameLoaded. The member isSaving carries the direction from the
 * first step to the later ones. A loaded career is judged first, then installed, and then entered.
 */
#include "club/career/GameCoreState.h"
#include "club/career/UserData.h"
#include "club/career/saves/CareerCheck.h"
#include "club/services/GameServiceManager.h"
#include "club/state/TycoonStateSB.h"
#include "club/tables/Stage.h"
#include "core/fsm/AppQuitSave.h"
#include "core/fsm/FsmEntity.h"
#include "core/local/Localization.h"
#include "core/save/FileManager.h"
#include "engine/base/Format.h"
#include "engine/base/clock/WallClock.h"
#include "town/loading/FieldLoader.h"
#include "ui/toast/Toast.h"

namespace VellPackage::Tycoon::Adoptor::SoftBall {
void GameServiceManager::CloudSave() { OpenPicker(true); }

void GameServiceManager::CloudLoad() { OpenPicker(false); }

void GameServiceManager::OpenPicker(bool toSave) {
  if (!IsAuthenticated()) return ToastRefusal("noConnect");
  // Set after the sign-in check, so a refused request leaves the direction as it was.
  isSaving = toSave;
  const char* title = toSave ? "Save game progress" : "Select saved game to load";
  // Creating and deleting belong to saving; a load can just pick what exists.
  GameServices::Get().PickSavedGame({.title = title, .maxShown = 1, .canCreate = toSave, .canDelete = toSave},
                                    Bind(this, &GameServiceManager::OnSavedGameSelected));
}

std::string GameServiceManager::GetFileName(const SavedGame& game, bool isSave) {
  constexpr int64_t kLocalTimeBit = INT64_MIN;
  // An empty name on saving stands for a new entry, which is named after the current time. On
  // loading it stays empty, and OnSavedGameSelected refuses it.
  if (!isSave || !game.name.empty()) return game.name;
  return "save" + std::to_string(WallClock::ToUniversal(WallClock::Now()).ticks | kLocalTimeBit);
}

void GameServiceManager::OnSavedGameSelected(std::optional<SavedGame> game) {
  const std::string name = game ? GetFileName(*game, isSaving) : "";
  if (name.empty()) return ToastRefusal("noCloud");
  GameServices::Get().OpenSavedGame(name, Bind(this, &GameServiceManager::OnSavedGameOpened));
}

void GameServiceManager::OnSavedGameOpened(std::optional<SavedGame> game) {
  if (!game) return ToastRefusal("noCloud");
  if (!isSaving) return GameServices::Get().ReadSavedGame(*game, Bind(this, &GameServiceManager::OnSavedGameLoaded));
  // Must come before the career is turned into bytes, so that whatever it brings up to date goes
  // along.
  GameCoreState::Instance->LightSaveUserData();
  Commit(*game, FileManager::ToByteArray(UserData::Instance), UserData::Instance->timeTick.Value());
}

void GameServiceManager::SaveGame(const SavedGame& game, const std::string& savedData, double playTime) {
  Commit(game, Bytes(savedData.begin(), savedData.end()), playTime);
}

void GameServiceManager::Commit(SavedGame game, const Bytes& body, double playTime) {
  // The game came in by value, so the caller's entry keeps its own time and description.
  game.playedTime = TimeSpan::FromSeconds(playTime);
  game.description = Format("{0} : {1}", Localization::Get("playTime"), TimeTick::GetTimeString(TimeTick::Tick()));
  GameServices::Get().CommitSavedGame(game, body, [](bool success) {
    success ? Toast(Localization::Get("cloudSaveOK"), "notice") : ToastRefusal("cloudSaveNO");
  });
}

// The body is read and checked in full before the running career is touched. A stream can hold a UserData and still be
// no career that this game can play, or one that a newer version wrote and this one would save back without its news.
void GameServiceManager::OnSavedGameLoaded(std::optional<Bytes> data) {
  std::string unknownMember;
  // Missing data and unreadable data both end as null here and share the verdict below.
  const Ref<UserData> loaded = data ? FileManager::ByteArrayToObject<UserData>(*data, &unknownMember) : nullptr;
  const CareerVerdict judged =
      loaded ? Judge(*loaded, unknownMember)
             : CareerVerdict{SaveVerdict::Refused, CareerFault::NoCareer, "it holds no career that can be read"};
  if (judged.verdict != SaveVerdict::Accepted) {
    LogWarning("The cloud save is not loaded: " + judged.reason + ".");
    return ToastRefusal(judged.verdict == SaveVerdict::Newer ? "cloudLoadNewer" : "cloudLoadNO");
  }

  // This reference keeps the running career alive while another takes its place, so that it can be
  // put back if installing fails.
  const Ref<UserData> previous = UserData::Instance;
  GameCoreState::Instance->LightSaveUserData();
  if (!Guarded("installing a cloud save", [&] { NewUserData(loaded); })) {
    NewUserData(previous);
    return ToastRefusal("cloudLoadNO");
  }
  // From here on the loaded career is the running one. It is saved, along with its slot, before
  // the scene is unloaded and the reload event goes out; the steps after a failing one are not
  // run.
  const bool isEntered = Guarded("entering a cloud save", [] {
    GameCoreState::CheckRealNewDay();
    AppQuitSave::dataChagned = true;
    GameCoreState::Instance->SaveUserData();
    GameCoreState::Instance->SaveSaveSlotData();
    Toast(Localization::Get("cloudLoadOK"), "notice");
    TycoonStateSB::Instance->Init();
    FieldLoader::UnloadCurrentScene();
    FsmEntity::SendEvent("RELOAD_EXIT");
  });
  if (!isEntered) ToastRefusal("cloudLoadNO");
}

void GameServiceManager::NewUserData(const Ref<UserData>& udata) { GameCoreState::Instance->InstallUserData(udata); }

}  // namespace VellPackage::Tycoon::Adoptor::SoftBall
