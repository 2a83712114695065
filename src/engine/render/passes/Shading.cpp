/*
 * Draws meshes, flat triangles and the sky by setting a shader's uniforms and handing it a vertex
 * buffer. Colour is worked out in the vertex shaders, or on the processor for the sky, and reaches
 * one shared fragment shader already multiplied by its opacity. Flat triangles and the sky meet in
 * DrawInClipSpace and differ there only in mesh and matrix. Shaders and the streaming buffer are
 * made at first use and then kept.
 */
#include "engine/render/passes/Shading.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/gpu/Shader.h"
#include "engine/render/mesh/MeshBuffer.h"

namespace engine::Shading {
namespace {

// The alpha of a vertex is a mark, not an opacity: near 0.5, 0.4 and 0.3 it takes the primary,
// secondary and accent paint, near 0.9 the warmer shade, and below 0.05 it skips light and tint.
// Each mark matches within 0.05, so marks need to stay 0.1 apart. A mirroring transform turns the
// cofactors' normals inside out, which the sign undoes; the tiny addend keeps normalize from
// dividing by zero.
constexpr char kLitVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float bone;
uniform mat4 viewProjection;
uniform mat4 transforms[TRANSFORMS];
uniform vec4 eye;  // a position, or with w = 0 the direction towards the viewer
uniform vec3 sun, tint, centerColor, rimColor, primary, secondary, accent;
uniform float opacity;
out vec4 shade;

const vec3 kSunlight = vec3(1.0, 0.995, 0.975);
const vec3 kShade = vec3(0.74, 0.75, 0.83);
const vec3 kSkinShade = vec3(0.92, 0.84, 0.82);  // the cool shade would turn a face grey
const vec3 kRimLight = vec3(0.13, 0.115, 0.09);

// Lets the material repaint the vertices of one mark; mid grey changes nothing.
vec3 Paint(float mark, vec3 paint) { return abs(color.a - mark) < 0.05 ? 2.0 * paint : vec3(1.0); }

void main() {
  mat4 transform = transforms[TRANSFORMS > 1 ? int(bone) : 0];
  vec4 world = transform * vec4(position, 1.0);
  gl_Position = viewProjection * world;

  // The cofactors keep normals upright on a mesh that is stretched unevenly.
  mat3 m = mat3(transform);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vec3 facing = normalize(cofactors * normal * sign(dot(m[0], cofactors[0])) + 1e-18);
  float grazing = 1.0 - abs(dot(facing, normalize(eye.xyz - world.xyz * eye.w)));
  float rim = grazing * grazing * grazing;

  vec3 albedo = color.rgb * Paint(0.5, primary) * Paint(0.4, secondary) * Paint(0.3, accent);
  albedo *= mix(centerColor, rimColor, rim);
  vec3 lit = albedo * mix(abs(color.a - 0.9) < 0.05 ? kSkinShade : kShade, kSunlight, smoothstep(-0.3, 0.8, dot(facing, sun)));
  lit += kRimLight * rim * (1.0 - abs(facing.y));
  bool glows = color.a < 0.05;
  shade = vec4(min(glows ? albedo : lit * tint, 1.0), 1.0) * opacity;
})";

constexpr char kFlatVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 color;
uniform mat4 toClipSpace;
out vec4 shade;
void main() {
  gl_Position = toClipSpace * vec4(position, 1.0);
  shade = vec4(color.rgb * color.a, color.a);
})";

constexpr char kShadeFragment[] = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

const Shader& LitShader(bool skinned) {
  // The raw string opens with a line break, which ends the #define.
  const auto source = [](size_t transforms) { return "#define TRANSFORMS " + std::to_string(transforms) + kLitVertex; };
  static const Shader rigidShader(source(1), kShadeFragment);
  if (!skinned) return rigidShader;
  static const Shader skinnedShader(source(kMaxBones + 1), kShadeFragment);
  return skinnedShader;
}

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

// The sun turns with the viewer's heading, so that the town, a portrait and either end of the pitch are lit alike.
Vec3 TowardsTheSun(const View& view) {
  constexpr Vec3 kFromViewer(-0.43f, 0.8f, -0.42f);
  const Vec3 right = view.rotation * Vec3(1, 0, 0);
  // Pitch leaves the right axis alone, so its angle in the ground plane is the heading even when
  // the view looks straight down. A right axis of (0, 0, -1) gives 90 degrees.
  return AngleAxis(std::atan2(-right.z, right.x) * kRadiansToDegrees, Vec3(0, 1, 0)) * kFromViewer;
}

void SetUniforms(const Shader& shader, const View& view) {
  shader.Set("viewProjection", view.viewProjection);
  // With w = 0 the shader drops the vertex's position, so every vertex is seen along the same
  // direction.
  shader.Set("eye", view.orthographic ? Vec4(-view.Forward(), 0) : Vec4(view.position, 1));
  shader.Set("sun", TowardsTheSun(view));
  shader.Set("tint", Rgb(view.tint));
}

void SetUniforms(const Shader& shader, const Material& material) {
  shader.Set("centerColor", Rgb(material.color));
  shader.Set("rimColor", Rgb(material.rim));
  shader.Set("primary", Rgb(material.primary));
  shader.Set("secondary", Rgb(material.secondary));
  shader.Set("accent", Rgb(material.accent));
  shader.Set("opacity", material.opacity);
}

void DrawInClipSpace(const MeshBuffer& mesh, const Mat4& toClipSpace) {
  static const Shader shader(kFlatVertex, kShadeFragment);
  Gpu::SetBackFaceCulling(false);
  shader.Use();
  shader.Set("toClipSpace", toClipSpace);
  mesh.Draw();
}

// One buffer serves all callers, so the result must be drawn before the next call replaces its
// contents.
const MeshBuffer& Stream(const Geometry& geometry) {
  static MeshBuffer buffer;
  buffer.Replace(geometry);
  return buffer;
}

Color SkyColor(const View& view, const Material& sky, float screenY) {
  constexpr float kSineOfFullColor = 0.45f;
  const Vec4 farPoint = glm::inverse(view.viewProjection) * Vec4(0, screenY, 0, 1);
  // The sine of the ray's elevation: at or below the horizon the colour is the centre's, and from
  // 0.45, about 27 degrees up, it is the rim's.
  const float height = glm::normalize(Vec3(farPoint) / farPoint.w - view.position).y;
  const Vec3 color = glm::mix(Rgb(sky.color), Rgb(sky.rim), glm::smoothstep(0.f, kSineOfFullColor, height));
  return {color.r * view.tint.r, color.g * view.tint.g, color.b * view.tint.b, 1};
}

}  // namespace

void DrawLit(const View& view, const VertexBuffer& mesh, const Material& material, std::span<const Mat4> transforms) {
  const Shader& shader = LitShader(transforms.size() > 1);
  Gpu::SetBackFaceCulling(true);
  // Mirroring reverses the winding, and culling would then drop the wrong side. The first
  // transform decides for the whole mesh, so the span must not be empty.
  Gpu::SetMirrored(glm::determinant(glm::mat3(transforms.front())) < 0);
  shader.Use();
  SetUniforms(shader, view);
  SetUniforms(shader, material);
  shader.Set("transforms", transforms);
  mesh.Draw();
}

void DrawFlat(const View& view, const MeshBuffer& mesh, const Mat4& transform) {
  DrawInClipSpace(mesh, view.viewProjection * transform);
}

void DrawFlat(const View& view, const Geometry& geometry) { DrawInClipSpace(Stream(geometry), view.viewProjection); }

void DrawSky(const View& view, const Material& sky) {
  constexpr uint32_t kBands = 16;
  constexpr float kFarthest = 0.9999999f;
  Geometry bands;
  for (uint32_t edge = 0; edge <= kBands; ++edge) {
    // 17 edges bound the 16 bands, from y = -1 at edge 0 through 0 at edge 8 to 1. Each edge adds
    // two vertices, so left - 2 and right - 2 are the edge below.
    const float y = 2.f * edge / kBands - 1;
    const Color color = SkyColor(view, sky, y);
    const uint32_t left = bands.AddVertex({-1, y, kFarthest}, {0, 0, -1}, color);
    const uint32_t right = bands.AddVertex({1, y, kFarthest}, {0, 0, -1}, color);
    if (edge > 0) bands.AddQuad(left - 2, right - 2, right, left);
  }
  DrawInClipSpace(Stream(bands), Mat4(1));
}

}  // namespace engine::Shading
