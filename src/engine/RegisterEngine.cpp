#include "engine/RegisterEngine.h"

namespace engine {

void RegisterEngine() {
  // One line for each folder.
}

}  // namespace engine
