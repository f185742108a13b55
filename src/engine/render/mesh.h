// A mesh by name with optional geometry (vertices and triangle indices). Meshes are shared by
// handle (`MeshRef`); nothing is drawn, the geometry is kept for those who read it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Mesh;
using MeshRef = std::shared_ptr<Mesh>;

class Mesh {
  public:
    explicit Mesh(std::string name = "") : name_(std::move(name)) {}
    static MeshRef Create(std::string name = "") { return std::make_shared<Mesh>(std::move(name)); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    const std::vector<int>& Triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> t) { triangles_ = std::move(t); }

  private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
