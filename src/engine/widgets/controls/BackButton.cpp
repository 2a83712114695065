/*
 * Gives a button without data-bound tap calls a back-key press as its click.
 */
#include "engine/widgets/controls/BackButton.h"

#include "engine/input/Input.h"

namespace engine {

void BackButton::OnCreated() {
  if (tap.empty()) onClick.AddListener(&Input::FeedBack);
}

}  // namespace engine
