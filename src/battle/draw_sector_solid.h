// A developer aid that shows a weapon's damage area: a filled red fan for a sector and a line
// outline for a rectangle, plus the angle helpers used to test points against a rectangle.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

class DrawSectorSolid : public engine::Behaviour {
  public:
    static engine::Ref<engine::GameObject> go;
    static engine::Ref<engine::MeshFilter> mf;
    static engine::Ref<engine::MeshRenderer> mr;
    static std::string shader;
    float length = 8;
    float width = 3;

    static void ToDrawSectorSolid(engine::Transform* t, engine::Vector3 center, float angle,
                                  float radius);
    // Shows a triangle fan of the points on the one shared object and answers that object.
    static engine::GameObject* CreateMesh(const std::vector<engine::Vector3>& vertices);
    static void ToDrawRectangle(engine::Transform* t, engine::Vector3 bottomMiddle, float length,
                                float width);
    static engine::LineRenderer* GetLineRenderer(engine::Transform* t);
    // The angle from `from` to `to` in 0 to 360 degrees.
    static float AngleGet(engine::Vector3 from, engine::Vector3 to);
    // The angle between the two, signed about the vertical axis.
    static float CalcAngle(engine::Vector3 from, engine::Vector3 to);
    // Logs, for the colliders near the component, the angles that tell whether each lies in the
    // rectangle in front of the centre.
    void RectCheckEnemy(engine::Transform* center);

    std::string ClassName() const override { return "DrawSectorSolid"; }
};
