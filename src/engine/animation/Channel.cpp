/*
 * Defines how an animation reads and writes the properties of a node. Each channel pairs a getter
 * with a setter that receives the resting value and the animated one, and the table ties the words
 * used in clips to channels and their components. Move, turn and scale build on the resting value,
 * while the other setters ignore it and write the animated value outright.
 */
#include "engine/animation/Channel.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/canvas/Canvas.h"

namespace engine {
namespace {

// Keys are offsets from rest: a node resting at x 10 with a key of 5 stands at 15.
constexpr Channel kMove{
    [](Node& node) { return Vec4(node.AnchoredPosition3D(), 0); },
    [](Node& node, const Vec4& rest, const Vec4& value) { node.SetAnchoredPosition3D(Vec3(rest + value)); }, true};

constexpr Channel kTurn{[](Node& node) { return Vec4(node.LocalEuler(), 0); },
                        [](Node& node, const Vec4& rest, const Vec4& value) {
                          // The order matters: the keyed turn acts within the resting rotation,
                          // about the node's own axes.
                          node.SetLocalRotation(FromEuler(Vec3(rest)) * FromEuler(Vec3(value)));
                        },
                        true};

// Keys are factors: a rest of 2 and a key of 1.5 give 3, and a key of 1 changes nothing.
constexpr Channel kScale{
    [](Node& node) { return Vec4(node.LocalScale(), 1); },
    [](Node& node, const Vec4& rest, const Vec4& value) { node.SetLocalScale(Vec3(rest * value)); }, true, 1};

constexpr Channel kActive{[](Node& node) { return Vec4(node.IsActiveSelf()); },
                          [](Node& node, const Vec4&, const Vec4& value) { node.SetActive(value.x > 0.5f); }};

// Adds the group when the node has none, so even reading alpha can add a component.
CanvasGroup& GroupOf(Node& node) {
  const Handle<CanvasGroup> group = node.GetComponent<CanvasGroup>();
  return group ? *group : *node.AddComponent<CanvasGroup>();
}

constexpr Channel kAlpha{[](Node& node) { return Vec4(GroupOf(node).alpha); },
                         [](Node& node, const Vec4&, const Vec4& value) { GroupOf(node).alpha = Clamp01(value.x); }};

// The node must have a Graphic; none is added, unlike the group for alpha. The same goes for the
// Camera of kFieldOfView.
constexpr Channel kColor{[](Node& node) {
                           const Color color = node.GetComponent<Graphic>()->GetColor();
                           return Vec4(color.r, color.g, color.b, color.a);
                         },
                         [](Node& node, const Vec4&, const Vec4& value) {
                           node.GetComponent<Graphic>()->SetColor({value.r, value.g, value.b, value.a});
                         }};

constexpr Channel kFieldOfView{
    [](Node& node) { return Vec4(node.GetComponent<Camera>()->fieldOfView); },
    [](Node& node, const Vec4&, const Vec4& value) { node.GetComponent<Camera>()->fieldOfView = value.x; }};

using Keys = TrackKind::Keys;

// The numbers are the first component and how many follow from it: `y` fills component 1 alone,
// `move` fills 0 to 2. `scale` and `stretch` share a channel and differ in how their keys are
// read.
constexpr TrackKind kKinds[] = {
    {"move", &kMove, Keys::Vector, 0, 3},     {"x", &kMove, Keys::Number, 0, 1},
    {"y", &kMove, Keys::Number, 1, 1},        {"z", &kMove, Keys::Number, 2, 1},
    {"turn", &kTurn, Keys::Vector, 0, 3},     {"pitch", &kTurn, Keys::Number, 0, 1},
    {"yaw", &kTurn, Keys::Number, 1, 1},      {"roll", &kTurn, Keys::Number, 2, 1},
    {"scale", &kScale, Keys::Uniform, 0, 3},  {"stretch", &kScale, Keys::Vector, 0, 3},
    {"active", &kActive, Keys::Switch, 0, 1}, {"alpha", &kAlpha, Keys::Number, 0, 1},
    {"color", &kColor, Keys::Color, 0, 4},    {"fieldOfView", &kFieldOfView, Keys::Number, 0, 1},
};

}  // namespace

const TrackKind* TrackKind::Find(std::string_view word) {
  // The match is exact. The pointer leads into a constant table, so tracks can keep it for good.
  const auto found = std::ranges::find(kKinds, word, &TrackKind::word);
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace engine
