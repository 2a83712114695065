/*
 * Registers the camera, material, mesh and concrete renderer types for reflection in one call.
 * Renderer itself is abstract and is not registered here.
 */
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/mesh/Mesh.h"

namespace engine {

void RegisterRender() {
  Register<Camera>();
  Register<Material>();
  Register<Mesh>();
  Register<MeshRenderer>();
  Register<SkinnedMeshRenderer>();
  Register<ParticleSystem>();
  Register<TrailRenderer>();
}

}  // namespace engine
