#pragma once

#include "ui/lists/UISpawnPool.h"

namespace VellPackage {

// Lays pooled slots out in lines, sizes the scroll contents and parks the slots that are out of view. It is a field of
// a screen; Kit/list has the nodes. Slots are anchored and pivoted at their top left corner.
class UIElementList {
 public:
  // The direction in which the list grows.
  enum class ListAxis { X, Y };

  // The hide canvas shares the frame of `elementRect`; the anchors mark the corners of the visible window.
  struct HideElement {
    static void Describe(TypeBuilder<HideElement>& type);

    Handle<Node> hideCanvas;
    Handle<Node> minAnchor;
    Handle<Node> maxAnchor;
  };

  template <class M>
  using SlotCallback = std::type_identity_t<std::function<void(int, Handle<M>)>>;

  static void Describe(TypeBuilder<UIElementList>& type);

  // `addCallback` binds slot i to its data, and may change the slot's size.
  template <class M>
  void UpdateList(Handle<M> original, int count, SlotCallback<M> addCallback,
                  SlotCallback<M> removeCallback = nullptr) {
    UpdateSlots(original->GetNode(), &UISpawnPool::Carries<M>, count, ForNodes<M>(addCallback),
                ForNodes<M>(removeCallback));
  }
  // An index out of range hides the mark.
  template <class M>
  void UpdateSelectMark(int index, std::function<void(Handle<M>)> selectCallback = nullptr) {
    if (MoveSelectMark(index) && selectCallback) selectCallback(transList[index]->template GetComponent<M>());
  }
  // Call it whenever the scroll view moves.
  void HideOffScreenUI();

  bool IsVisible(Handle<Node> r) const;
  // The shown slots come first, then the parked ones; `transList` has them by index.
  int ChildCount() const;
  Handle<Node> GetChild(int num) const;

  UISpawnPool spawnPool;
  Handle<Node> contentsRect;
  Handle<Node> elementRect;
  HideElement hideElement;
  ListAxis axis = ListAxis::Y;
  int elementNumInLine = 1;
  int rectToCenterCount = 0;  // Up to this many lines the contents are centred.
  Vec2 spacing{0};
  Handle<Node> noExistMark;
  Handle<Node> selectMark;
  // When set, the slots of a line share this node's breadth, and the select mark takes its slot's size.
  Handle<Node> fitWindow;
  std::vector<Handle<Node>> transList;

 private:
  using NodeCallback = std::function<void(int, Node&)>;

  template <class M>
  static NodeCallback ForNodes(const SlotCallback<M>& callback) {
    return [&callback](int index, Node& slot) {
      if (callback) callback(index, slot.GetComponent<M>());
    };
  }

  void Read(const Data& data, DataReader& reader);
  Handle<Node> Elements() const { return elementRect ? elementRect : contentsRect; }
  int GrowingAxis() const { return axis == ListAxis::X ? 0 : 1; }
  void UpdateSlots(Handle<Node> original, UISpawnPool::Filter fits, int count, const NodeCallback& add,
                   const NodeCallback& remove);
  void FitToWindow(Node& slot) const;
  void PlaceSlots();
  void AlignContents(int count);
  bool MoveSelectMark(int index);
  void HideSelectMark();

  float _uiScale = 1;
};

void Describe(EnumBuilder<UIElementList::ListAxis>& type);

}  // namespace VellPackage
