/*
 * Builds the shapes that make a damage area visible and logs angles for checking points against
 * one. A sector becomes a list of points that CreateMesh turns into a fan on one static object, so
 * a new sector replaces the last one shown. A rectangle is drawn with a line renderer on the
 * object it belongs to, so several objects can show theirs at once. RectCheckEnemy draws nothing
 * and changes no enemy; its result is the log.
 */
#include "battle/draw_sector_solid.h"

#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"

using engine::Vector3;

engine::Ref<engine::GameObject> DrawSectorSolid::go;
engine::Ref<engine::MeshFilter> DrawSectorSolid::mf;
engine::Ref<engine::MeshRenderer> DrawSectorSolid::mr;
std::string DrawSectorSolid::shader;

void DrawSectorSolid::ToDrawSectorSolid(engine::Transform* t, Vector3 center, float angle,
                                        float radius) {
    if (!t) return;
    // The centre has to be the first point, because CreateMesh starts every triangle there.
    std::vector<Vector3> vertices{center};
    for (int i = 0; i < 98; ++i) {
        // The directions start half the angle to one side of forward and turn about the vertical
        // axis in hundredths of the angle: for 90 degrees they begin at -45 and go on in steps of
        // 0.9.
        const Vector3 dir = engine::Quaternion::AngleAxis(
                                angle / 100 * static_cast<float>(i) - angle / 2, Vector3::Up()) *
                            t->Forward();
        vertices.push_back(center + dir * radius);
    }
    CreateMesh(vertices);
}

engine::GameObject* DrawSectorSolid::CreateMesh(const std::vector<Vector3>& vertices) {
    std::vector<int> triangles;
    // Neighbouring rim points are joined to point 0: four points give the triangles 0 1 2 and 0 2
    // 3. Fewer than three points give no triangle, so the mesh shows nothing.
    for (size_t i = 2; i < vertices.size(); ++i) {
        triangles.push_back(0);
        triangles.push_back(static_cast<int>(i - 1));
        triangles.push_back(static_cast<int>(i));
    }
    // The shared object lives with the scene; one made in an earlier scene is gone.
    if (!go) {
        engine::GameObject* g = engine::GameObject::Create("mesh");
        // The object stands at x and z zero, so the points are taken as world coordinates and
        // appear 0.1 higher than given.
        g->GetTransform()->SetPosition({0, 0.1f, 0});
        go = engine::Ref<engine::GameObject>(g);
        mf = engine::Ref<engine::MeshFilter>(g->AddComponent<engine::MeshFilter>());
        mr = engine::Ref<engine::MeshRenderer>(g->AddComponent<engine::MeshRenderer>());
        shader = "Unlit/Color";
    }
    auto mesh = engine::Mesh::Create("sector");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(std::move(triangles));
    mf->SetMesh(mesh);
    auto mat = engine::Material::Create(shader, "sector");
    mat->SetColor(engine::Color::Red());
    mr->SetSharedMaterial(mat);
    return go.Get();
}

void DrawSectorSolid::ToDrawRectangle(engine::Transform* t, Vector3 bottomMiddle, float length,
                                      float width) {
    if (!t) return;
    engine::LineRenderer* lr = GetLineRenderer(t);
    const Vector3 r = t->Right() * (width / 2);
    const Vector3 f = t->Forward() * length;
    // bottomMiddle is the middle of the near side. The first corner is repeated as a fifth point,
    // since the line would otherwise leave that side open.
    lr->SetPositions({bottomMiddle - r, bottomMiddle - r + f, bottomMiddle + r + f,
                      bottomMiddle + r, bottomMiddle - r});
}

engine::LineRenderer* DrawSectorSolid::GetLineRenderer(engine::Transform* t) {
    engine::LineRenderer* lr = t->GetGameObject()->GetComponent<engine::LineRenderer>();
    // A renderer already on the object keeps its own widths; the thin line applies to one added
    // here.
    if (!lr) {
        lr = t->GetGameObject()->AddComponent<engine::LineRenderer>();
        lr->SetStartWidth(0.1f);
        lr->SetEndWidth(0.1f);
    }
    return lr;
}

float DrawSectorSolid::AngleGet(Vector3 from, Vector3 to) {
    const float a = Vector3::Angle(from, to);
    // The z of the cross product tells the side of the turn: from (1, 0, 0) to (0, 1, 0) gives 90,
    // and the reverse gives 270.
    return Vector3::Cross(from, to).z > 0 ? a : 360 - a;
}

float DrawSectorSolid::CalcAngle(Vector3 from, Vector3 to) {
    const float a = Vector3::Angle(from, to);
    engine::Debug::Log(std::to_string(a));
    // From forward (0, 0, 1) to right (1, 0, 0) the cross product points up and the result is 90;
    // the reverse gives -90. Opposite vectors have a zero cross product and give 180, not -180.
    return Vector3::Dot(Vector3::Up(), Vector3::Cross(from, to)) >= 0 ? a : -a;
}

void DrawSectorSolid::RectCheckEnemy(engine::Transform* center) {
    if (!center) return;
    const Vector3 c = center->Position();
    const Vector3 right = center->Right();
    const Vector3 fwd = center->Forward();
    const Vector3 A = c - right * (width / 2);
    const Vector3 B = c + right * (width / 2);
    const Vector3 C = c - right * (length / 2) + fwd * length;
    const Vector3 D = c + right * (length / 2) + fwd * length;
    auto cols = engine::Physics::OverlapSphere(GetTransform()->Position(), length);
    engine::Debug::Log(" enemy length = " + std::to_string(cols.size()));
    for (engine::Collider* col : cols) {
        // The four angles are those under which the point sees the sides AB, BD, DC and CA. For a
        // point within the corners and in their plane they add up to 360, and for one outside the
        // sum is smaller.
        const Vector3 p = col->GetTransform()->Position();
        const float a1 = Vector3::Angle(A - p, B - p);
        const float a2 = Vector3::Angle(B - p, D - p);
        const float a3 = Vector3::Angle(D - p, C - p);
        const float a4 = Vector3::Angle(C - p, A - p);
        engine::Debug::Log("a1 = " + std::to_string(a1));
        engine::Debug::Log("a2 = " + std::to_string(a2));
        engine::Debug::Log("a3 = " + std::to_string(a3));
        engine::Debug::Log("a4 = " + std::to_string(a4));
        engine::Debug::Log("sum = " + std::to_string(a1 + a2 + a3 + a4));
    }
}
