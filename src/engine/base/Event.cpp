/*
 * Keeps an event's listeners in a shared vector that is copied, edited and swapped in. A raise
 * holds on to the vector it began with, so a listener may add or remove others, or itself, without
 * upsetting the loop.
 */
#include "engine/base/Event.h"

#include <algorithm>

#include "engine/base/Fault.h"

namespace engine {

bool ListenerList::Listener::IsSame(const Listener& other) const {
  // A closure matches nothing, not even itself; it goes by its owner or with the whole list.
  return !closure && !other.closure && owner == other.owner && function == other.function;
}

// An unset owner marks a listener that stands alone, not one whose object has died.
bool ListenerList::Listener::IsOrphan() const { return owner != ObjectId() && !owner.Resolve(); }

void ListenerList::Listener::Notify(const void* arguments) const {
  // Tested at each call, as an earlier listener may have destroyed this owner.
  if (!IsOrphan()) Guarded("listener", [&] { call(*this, owner.Resolve(), arguments); });
}

bool ListenerList::Add(const Listener& listener) {
  auto changed = std::make_shared<std::vector<Listener>>();
  if (listeners_) {
    for (const Listener& old : *listeners_) {
      if (old.IsSame(listener)) return false;
      // Adding also sweeps out listeners whose owners are gone.
      if (!old.IsOrphan()) changed->push_back(old);
    }
  }
  changed->push_back(listener);
  listeners_ = std::move(changed);
  return true;
}

void ListenerList::Remove(const Listener& listener) {
  RemoveIf([&](const Listener& old) { return old.IsSame(listener); });
}

void ListenerList::RemoveListenersOf(const Object* owner) {
  RemoveIf([id = owner->WeakId()](const Listener& old) { return old.owner == id; });
}

void ListenerList::RemoveIf(const std::function<bool(const Listener&)>& matches) {
  if (!listeners_ || std::ranges::none_of(*listeners_, matches)) return;
  auto changed = std::make_shared<std::vector<Listener>>(*listeners_);
  std::erase_if(*changed, matches);
  listeners_ = std::move(changed);
}

void ListenerList::NotifyAll(const void* arguments) const {
  if (const auto snapshot = listeners_) {
    for (const Listener& listener : *snapshot) listener.Notify(arguments);
  }
}

void ListenerList::NotifyNewest(const void* arguments) const {
  if (const auto snapshot = listeners_; snapshot && !snapshot->empty()) snapshot->back().Notify(arguments);
}

}  // namespace engine
