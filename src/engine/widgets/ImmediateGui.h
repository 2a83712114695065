#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Widgets that code lays down anew in every pass, for developer tools. A subclass draws in OnGui, once a frame before
// layout, with DrawLabel and DrawButton at rectangles measured from the node's top left corner with y downwards; the
// node should fill its canvas. Behind the calls stand ordinary widgets, kept from pass to pass by the order of the
// calls, so they draw and take touches like any other. A button answers true in the pass after it was tapped.
class ImmediateGui : public Widget {
 public:
  static void Describe(TypeBuilder<ImmediateGui>& type);

  // x and y of the top left corner, then width and height, in canvas units.
  static Rect GuiRect(float x, float y, float width, float height) { return {{x, y}, {x + width, y + height}}; }
  // The size of the node, which stands for the screen.
  Vec2 ScreenSize() const;

  float fontSize = 20;
  Color textColor = Color::FromHex(0x22304A);
  Color buttonColor = Color::FromHex(0x2B3F66);
  Color buttonTextColor = Color::White();

 protected:
  virtual void OnGui() {}
  void DrawLabel(Rect rect, std::string_view text);
  bool DrawButton(Rect rect, std::string_view text);

 private:
  struct Pool {
    std::vector<Handle<Node>> nodes;
    size_t used = 0;
  };

  void LateUpdate() override;
  Handle<Node> Take(Pool& pool, Rect rect);
  Handle<Node> MakeLabel(Handle<Node> parent, Color color) const;
  Handle<Node> MakeButton(size_t index);

  Pool labels_, buttons_;
  std::vector<uint8_t> clicked_;  // For each button, since the last pass.
};

}  // namespace engine
