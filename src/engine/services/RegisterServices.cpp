/*
 * Registers with reflection the types that the local services open as dialogs or load as data.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/local/LocalCatalog.h"
#include "engine/services/local/SavedGameDialog.h"
#include "engine/services/local/ServiceDialog.h"

namespace engine {

void RegisterServices() {
  Register<ServiceDialog>();
  Register<AdvertDialog>();
  Register<SavedGameDialog>();
  Register<LocalCatalog>();
}

}  // namespace engine
