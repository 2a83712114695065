/*
 * Runs immediate drawing calls on top of nodes that stay alive between passes. LateUpdate rewinds
 * both pools, lets OnGui claim nodes one by one through Take, then hides those that the pass left
 * unclaimed. Nodes are matched to calls by order alone, so the third DrawButton of a pass gets the
 * third button node and its click flag, whatever its text.
 */
#include "engine/widgets/ImmediateGui.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"

namespace engine {

void ImmediateGui::Describe(TypeBuilder<ImmediateGui>& type) {
  using T = ImmediateGui;
  type.Base<Widget>();
  type.Fields<&T::fontSize, &T::textColor, &T::buttonColor, &T::buttonTextColor>();
}

Vec2 ImmediateGui::ScreenSize() const { return GetNode()->Size(); }

void ImmediateGui::LateUpdate() {
  labels_.used = buttons_.used = 0;
  OnGui();
  for (Pool* pool : {&labels_, &buttons_}) {
    for (size_t index = pool->used; index < pool->nodes.size(); ++index) pool->nodes[index]->SetActive(false);
  }
  // Cleared only after OnGui has read the flags. A tap on a button that this pass did not draw is
  // dropped here.
  std::ranges::fill(clicked_, false);
}

void ImmediateGui::DrawLabel(Rect rect, std::string_view text) {
  // The colour is fixed when the node is made, while text, font size and rectangle are set again
  // on each call.
  if (labels_.used == labels_.nodes.size()) labels_.nodes.push_back(MakeLabel(GetNode(), textColor));
  const Handle<Node> node = Take(labels_, rect);
  const Handle<Label> label = node->GetComponent<Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
}

bool ImmediateGui::DrawButton(Rect rect, std::string_view text) {
  const size_t index = buttons_.used;
  if (index == buttons_.nodes.size()) buttons_.nodes.push_back(MakeButton(index));
  const Handle<Node> node = Take(buttons_, rect);
  const Handle<Label> label = node->Children().front()->GetComponent<Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  return clicked_.at(index);
}

Handle<Node> ImmediateGui::Take(Pool& pool, Rect rect) {
  const Handle<Node> node = pool.nodes.at(pool.used++);
  node->SetActive(true);
  // The anchors count y upwards from the top edge, so a rectangle at (10, 30) lands at (10, -30).
  node->SetAnchoredPosition({rect.min.x, -rect.min.y});
  node->SetSize(rect.Size());
  return node;
}

Handle<Node> ImmediateGui::MakeLabel(Handle<Node> parent, Color color) const {
  const Handle<Node> node = Node::Create("label", parent);
  node->SetAnchors({0, 1}, {0, 1});
  node->SetPivot({0, 1});
  const Handle<Label> label = node->AddComponent<Label>();
  label->SetColor(color);
  return node;
}

Handle<Node> ImmediateGui::MakeButton(size_t index) {
  const Handle<Node> node = Node::Create("button" + std::to_string(index), GetNode());
  node->SetAnchors({0, 1}, {0, 1});
  node->SetPivot({0, 1});
  node->AddComponent<Panel>()->SetColor(buttonColor);
  // Captures the index and not the flag's address, because clicked_ may move its elements as it
  // grows.
  node->AddComponent<Button>()->onClick.AddListener(this, [this, index] { clicked_.at(index) = true; });
  clicked_.push_back(false);
  const Handle<Node> caption = MakeLabel(node, buttonTextColor);
  // Replaces the top left anchoring from MakeLabel: stretched over the button, the caption follows
  // each size that Take sets.
  caption->SetAnchors({0, 0}, {1, 1});
  caption->SetPivot({0.5f, 0.5f});
  caption->SetSizeDelta(Vec2(0));
  caption->GetComponent<Label>()->SetAlign(TextAlign::Center);
  return node;
}

}  // namespace engine
