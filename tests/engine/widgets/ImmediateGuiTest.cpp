/*
 * Checks that widgets drawn anew in each OnGui pass stand as lasting nodes on the canvas, answer
 * clicks once and hide when no longer drawn. The fixture spawns a ButtonColumn and runs a frame,
 * so its first pass has made the widgets before a test looks them up by name.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImmediateGui.h"
#include "engine/widgets/canvas/Canvas.h"
#include "tests/drive/Gestures.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestNodes.h"

namespace engine {
namespace {

using namespace test;

// Draws a title and `buttons` buttons in a column, and counts the clicks that each pass hears of.
class ButtonColumn : public ImmediateGui {
 public:
  static void Describe(TypeBuilder<ButtonColumn>& type) { type.Base<ImmediateGui>(); }

  // Must not exceed the three entries of clicks, which OnGui indexes without a check.
  int buttons = 3;
  std::vector<int> clicks = std::vector<int>(3);

 private:
  void OnGui() override {
    DrawLabel(GuiRect(10, 10, 300, 40), "Title");
    for (int index = 0; index < buttons; ++index) {
      if (DrawButton(GuiRect(10, 60 + 60.f * index, 300, 50), "Button " + std::to_string(index))) ++clicks[index];
    }
  }
};

class ImmediateGuiTest : public testing::Test {
 protected:
  void SetUp() override {
    Register<ButtonColumn>();
    root = SpawnOnCanvas("{anchor: fill, children: [{name: gui, anchor: fill, ButtonColumn: {}}]}");
    gui = Part<ButtonColumn>(root, "gui");
    RunFrames(1);
  }

  Handle<Node> Widget(const std::string& name) const { return root->Find("gui/" + name); }

  Handle<Node> root;
  Handle<ButtonColumn> gui;
};

TEST_F(ImmediateGuiTest, WidgetsStandAtTheirRectanglesFromTheTopLeft) {
  const float top = Canvas::RootSize().y;
  EXPECT_EQ(Widget("label")->GetComponent<Label>()->Text(), "Title");
  const Handle<Node> second = Widget("button1");
  EXPECT_EQ(second->Children().front()->GetComponent<Label>()->Text(), "Button 1");
  EXPECT_EQ(second->Size(), Vec2(300, 50));
  const Rect rect = Canvas::ScreenRect(*second);
  EXPECT_NEAR(rect.min.x / Canvas::PixelsPerUnit(), 10, 0.01f);
  // Rectangles are given from the top downwards while the canvas counts upwards, so the top edge
  // of button 1, at 60 + 60 = 120, is found at the canvas height less 120.
  EXPECT_NEAR(rect.max.y / Canvas::PixelsPerUnit(), top - 120, 0.01f);
}

TEST_F(ImmediateGuiTest, AClickAnswersInTheNextPassOnly) {
  drive::Tap(Canvas::ScreenRect(*Widget("button1")).Center());
  EXPECT_EQ(gui->clicks, (std::vector<int>{0, 1, 0}));
  RunFrames(3);
  // Further frames draw the button again but must not report the same click twice.
  EXPECT_EQ(gui->clicks, (std::vector<int>{0, 1, 0}));
}

TEST_F(ImmediateGuiTest, WidgetsThatAreNoLongerDrawnAreHidden) {
  gui->buttons = 1;
  RunFrames(1);
  EXPECT_TRUE(Widget("button0")->IsActive());
  EXPECT_FALSE(Widget("button1")->IsActive());
  gui->buttons = 3;
  RunFrames(1);
  EXPECT_TRUE(Widget("button2")->IsActive());
  // The title and three buttons: the hidden nodes were shown again, not joined by new ones.
  EXPECT_EQ(root->Find("gui")->Children().size(), 4u);
}

}  // namespace
}  // namespace engine
