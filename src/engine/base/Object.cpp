#include "engine/base/Object.h"

#include "engine/base/Fault.h"
#include "engine/base/Handle.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
  uint32_t nextFree = 0;
};

// Never freed, since statics hold objects until the very end. Slot 0 stands for no object.
std::vector<Slot>* table = nullptr;
Slot* slots = nullptr;
uint32_t firstFree = 0;

uint32_t TakeSlot() {
  if (firstFree) return std::exchange(firstFree, slots[firstFree].nextFree);
  if (!table) table = new std::vector<Slot>(1);
  table->emplace_back();
  slots = table->data();
  return static_cast<uint32_t>(table->size() - 1);
}

}  // namespace

Object* ObjectId::Resolve() const {
  return index && slots[index].generation == generation ? slots[index].object : nullptr;
}

Object::~Object() { Retire(); }

ObjectId Object::WeakId() const {
  // Slot 0 with a generation: empty, yet not "no owner", so what a destroyed object starts ends at once.
  if (retired_) return {0, 1};
  if (!slot_) {
    slot_ = TakeSlot();
    slots[slot_].object = const_cast<Object*>(this);
  }
  return {slot_, slots[slot_].generation};
}

void Object::Retire() {
  retired_ = true;
  if (!slot_) return;
  slots[slot_] = {nullptr, slots[slot_].generation + 1, firstFree};
  firstFree = std::exchange(slot_, 0);
}

void FailEmptyReference(const std::type_info& pointerType) {
  Fail("went through an empty reference (" + Demangle(pointerType.name()) + ")");
}

}  // namespace engine
