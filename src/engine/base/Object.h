#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The weak identity of an object: a slot in the table of living objects, and which of that slot's tenants is meant.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  // Null once the object is destroyed.
  Object* Resolve() const;
  bool operator==(const ObjectId&) const = default;
};

// The root of everything that has a run-time type or can be referred to weakly: nodes, components, assets, records and
// state actions. Any Object can listen to events and own callbacks. A copy is a new identity.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // False for a destroyed node or component whose memory is kept to the end of the frame.
  bool IsAlive() const { return !retired_; }
  ObjectId WeakId() const;

 protected:
  // Empties every handle to this object ahead of its destructor.
  void Retire();

 private:
  mutable uint32_t slot_ = 0;
  bool retired_ = false;
};

// Selects the constructor that loading and cloning use, for a class whose default constructor does game work (takes a
// uid, draws random numbers): `explicit Player(Blank) {}`.
struct Blank {};

}  // namespace engine
