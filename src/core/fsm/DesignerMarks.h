#pragma once

// Marks for the fields of components, by which a designer's tool fills or hides them. The game does not act on them.
namespace VellPackage {

// Where a reference to a component is to be looked for.
class InjectComponentAttribute {
 public:
  enum Option { kChildren = 2, kParents = 4, kAllowDisabled = 8 };

  explicit InjectComponentAttribute(int options = 0, int order = 0) : options_(options), order_(order) {}

  bool SearchChildren() const { return options_ & kChildren; }
  bool SearchParents() const { return options_ & kParents; }
  bool SearchAll() const { return SearchChildren() && SearchParents(); }
  bool AllowDisabled() const { return options_ & kAllowDisabled; }
  int SearchOrder() const { return order_; }

 private:
  int options_;
  int order_;
};

struct HideInNormalInspector {};
struct HideScriptField {};

}  // namespace VellPackage
