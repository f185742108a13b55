// Holds the mesh that the object's mesh renderer shows.
#pragma once

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    const MeshRef& GetMesh() const { return mesh_; }
    void SetMesh(MeshRef mesh) { mesh_ = std::move(mesh); }

  private:
    MeshRef mesh_;
};

}  // namespace engine
