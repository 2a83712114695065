/*
 * Shows one saved game and hands the player's choice to the callback given to Open. Pick and
 * Create fill a result shared with that callback, then accept; a dismissal leaves the result
 * empty. Delete closes nothing and shows what the list now has first.
 */
#include "engine/services/local/SavedGameDialog.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/services/local/LocalCloud.h"
#include "engine/text/Label.h"

namespace engine {

void SavedGameDialog::Describe(TypeBuilder<SavedGameDialog>& type) {
  using T = SavedGameDialog;
  type.Base<ServiceDialog>();
  type.Fields<&T::title, &T::savedGame, &T::noSavedGame, &T::createSave, &T::deleteSave>();
  type.Methods<&T::Pick, &T::Create, &T::Delete>();
}

void SavedGameDialog::Open(const SavedGamePicker& picker, GameServices::Reply<std::optional<SavedGame>> onClosed) {
  const auto picked = std::make_shared<std::optional<SavedGame>>();
  const auto dialog = ServiceDialog::Open("SavedGames", [=](bool) { onClosed(*picked); }).As<SavedGameDialog>();
  // Without a template, the base class has by now called back with the result still empty.
  if (!dialog) return;
  dialog->picked_ = picked;
  dialog->title->SetText(picker.title);
  dialog->createSave->SetActive(picker.canCreate);
  dialog->deleteSave->SetActive(picker.canDelete);
  dialog->ShowNewest();
}

void SavedGameDialog::Pick() {
  *picked_ = shown_;
  // The result is stored first, because accepting runs the callback before it returns.
  Accept();
}

void SavedGameDialog::Create() {
  *picked_ = SavedGame();
  Accept();
}

void SavedGameDialog::Delete() {
  if (shown_) LocalCloud::Remove(shown_->name);
  ShowNewest();
}

void SavedGameDialog::ShowNewest() {
  const std::vector<SavedGame> games = LocalCloud::List();
  shown_ = games.empty() ? std::nullopt : std::optional(games.front());
  savedGame->SetActive(shown_.has_value());
  noSavedGame->SetActive(!shown_);
  if (shown_) detail->SetText(shown_->description);
}

}  // namespace engine
