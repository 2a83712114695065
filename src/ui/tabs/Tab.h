#pragma once

#include <any>

#include "core/events/VellAction.h"
#include "engine/scene/Component.h"

namespace VellPackage {

// Shows one of several targets as selected. This form is a field of another component; the kinds are in TabKinds.h.
class TabValue {
 public:
  static void Describe(TypeBuilder<TabValue>& type);
  virtual ~TabValue() = default;

  // An index out of range deactivates every target.
  void Select(int num);

  // A copy of the kind's own list of targets.
  virtual std::any GetTabList() const = 0;
  virtual int GetLength() const = 0;
  virtual void ActivateTab(int num) = 0;
  virtual void DeactivateTab(int num) = 0;
  virtual void OutOfRange() {}

  int currentTabNum = 0;
  VellAction<> outRangeCallback;
};

// The same selector as a component of its own.
class Tab : public Component, public TabValue {
 public:
  static void Describe(TypeBuilder<Tab>& type);

  void Select(int num) { TabValue::Select(num); }
};

// Selects the same index on several tabs.
struct TabGroupValue {
  static void Describe(TypeBuilder<TabGroupValue>& type);

  void Select(int num);

  std::vector<Handle<Tab>> tabList;
};

class TabGroup : public Component, public TabGroupValue {
 public:
  static void Describe(TypeBuilder<TabGroup>& type);

  void Select(int num) { TabGroupValue::Select(num); }
};

}  // namespace VellPackage
