// A renderer of a skinned (animated) mesh, which it holds itself (state only).
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    const MeshRef& SharedMesh() const { return mesh_; }
    void SetSharedMesh(MeshRef mesh) { mesh_ = std::move(mesh); }

  private:
    MeshRef mesh_;
};

}  // namespace engine
