/*
 * Registers the widget types and ties their work to the frame. RegisterWidgets registers each type
 * and then calls JoinFrame, which adds static functions as listeners to the Begin, Input and
 * Layout phases and sets the overlay pass that draws the canvases.
 */
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Drawing.h"
#include "engine/scene/timing/Frame.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ImmediateGui.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/canvas/CanvasCamera.h"
#include "engine/widgets/canvas/CanvasDrawing.h"
#include "engine/widgets/controls/BackButton.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ColorPicker.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextEntry.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/layout/LayoutItem.h"
#include "engine/widgets/layout/LineLayout.h"

namespace engine {
namespace {

void JoinFrame() {
  using Frame::Phase;
  Frame::On(Phase::Begin).AddListener(&Input::BeginFrame);
  // Fitting belongs to Begin because the hit tests of the Input phase convert pixels with the
  // present screen size, and would miss on canvases still sized for the former one.
  Frame::On(Phase::Begin).AddListener(&Canvas::FitAllToScreen);
  Frame::On(Phase::Begin).AddListener(&CanvasCamera::FitAllToScreen);
  Frame::On(Phase::Input).AddListener(&TextEntry::TakeFrameInput);
  Frame::On(Phase::Input).AddListener(&Button::TakeFrameInput);
  Frame::On(Phase::Input).AddListener(&PointerRouter::RouteFrameInput);
  // DrawCanvases flushes once more before it paints, for changes made after this phase.
  Frame::On(Phase::Layout).AddListener(&Layout::Flush);
  // DrawCanvases itself turns down views other than the canvas camera's.
  SetOverlayPass({&DrawCanvases, &IsInCanvas});
}

}  // namespace

void RegisterWidgets() {
  Register<Canvas>();
  Register<CanvasCamera>();
  Register<CanvasGroup>();
  Register<Clip>();
  Register<Image>();
  Register<Panel>();
  Register<TextureImage>();
  Register<Button>();
  Register<BackButton>();
  Register<Slider>();
  Register<ColorPicker>();
  Register<ScrollView>();
  Register<TextEntry>();
  Register<ImmediateGui>();
  Register<LayoutItem>();
  Register<SizeFitter>();
  Register<Row>();
  Register<Column>();
  Register<Grid>();
  JoinFrame();
}

}  // namespace engine
