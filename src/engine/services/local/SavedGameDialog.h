#pragma once

#include "engine/services/GameServices.h"
#include "engine/services/local/ServiceDialog.h"

namespace engine {

// The picker of the local game services. It has room for one saved game: the newest.
class SavedGameDialog : public ServiceDialog {
 public:
  static void Describe(TypeBuilder<SavedGameDialog>& type);
  static void Open(const SavedGamePicker& picker, GameServices::Reply<std::optional<SavedGame>> onClosed);

  void Pick();
  void Create();
  void Delete();

  Handle<Label> title;
  Handle<Node> savedGame, noSavedGame, createSave, deleteSave;

 private:
  void ShowNewest();

  std::optional<SavedGame> shown_;
  // Shared with the closing callback.
  std::shared_ptr<std::optional<SavedGame>> picked_;
};

}  // namespace engine
