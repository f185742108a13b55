// Camera projection: world to viewport and screen, back through the screen ray, and the main
// camera choice.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_all.h"
#include "engine/render/render_all.h"

using namespace engine;

namespace {

EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// Takes away the part of the offset that runs along the ray and measures what is left, which needs
// a direction of length 1. Points behind the origin are measured against the same line, so callers
// must check the side separately.
float DistanceToRay(const Ray& r, Vector3 p) {
    Vector3 d = p - r.origin;
    return (d - r.direction * Vector3::Dot(d, r.direction)).Magnitude();
}

// Passing false for main leaves the tag off, which makes a camera that Camera::Main() must pass
// over.
Camera* MakeCamera(const char* name, Vector3 pos, Vector3 euler, bool main = true) {
    GameObject* go = GameObject::Create(name);
    if (main) go->SetTag("MainCamera");
    go->GetTransform()->SetPosition(pos);
    go->GetTransform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
}

}  // namespace

TEST(RenderCamera, KnownProjectionOfAPointAhead) {
    Engine e(Quiet());
    Screen::SetResolution(1000, 500);
    Camera* cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 0});
    cam->SetFieldOfView(90);
    e.Step();
    // Aspect 2 from the screen: x spans +-2 and y +-1 at depth 1.
    Vector3 vp = cam->WorldToViewportPoint({1, 0.5f, 1});
    // Half the view at depth 1 is 2 wide and 1 high, so the point is at 1 / 2 and 0.5 / 1 of the
    // way to the edge. Either half maps to 0.5 + 0.25 = 0.75. The z value is the depth, not a
    // fraction.
    EXPECT_EQ(vp, Vector3(0.75f, 0.75f, 1));
    EXPECT_EQ(cam->WorldToScreenPoint({1, 0.5f, 1}), Vector3(750, 375, 1));
    EXPECT_EQ(cam->WorldToScreenPoint({0, 0, 7}), Vector3(500, 250, 7));
    // A narrower view spreads the same point further from the centre.
    cam->SetFieldOfView(60);
    float x60 = cam->WorldToViewportPoint({1, 0.5f, 1}).x;
    // The offset grows by tan 45 / tan 30, about 1.73, from 0.25 to 0.433.
    EXPECT_NEAR(x60 - 0.5f, 0.25f * std::tan(45 * Mathf::Deg2Rad) / std::tan(30 * Mathf::Deg2Rad),
                1e-5f);
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -3}).z, 0);
}

TEST(RenderCamera, WorldToScreenAndBackThroughTheScreenRay) {
    Engine e(Quiet());
    struct Case {
        bool ortho;
        float fov;
        Vector3 camPos, camEuler;
    };
    const Case cases[] = {
        {false, 60, {0, 0, 0}, {0, 0, 0}},
        {false, 75, {3, 12, -15}, {40, 25, 0}},
        {false, 30, {-8, 2, 5}, {-10, 200, 5}},
        {true, 60, {0, 20, -20}, {45, 0, 0}},
    };
    // Given in the camera's own space with positive z, so they are ahead of it in any pose. Some
    // fall outside the screen, where the projection must still be reversible.
    const Vector3 points[] = {{0, 0, 10}, {2, -1, 30}, {-5, 3, 8}, {0.5f, 0.5f, 100}};
    Camera* cam = MakeCamera("Cam", {}, {});
    // One camera serves all cases, so each pass sets every property again.
    for (const Case& c : cases) {
        cam->GetTransform()->SetPosition(c.camPos);
        cam->GetTransform()->SetEulerAngles(c.camEuler);
        cam->SetOrthographic(c.ortho);
        cam->SetOrthographicSize(12);
        cam->SetFieldOfView(c.fov);
        e.Step();
        for (Vector3 local : points) {
            Vector3 world = cam->GetTransform()->TransformPoint(local);
            Vector3 screen = cam->WorldToScreenPoint(world);
            Ray ray = cam->ScreenPointToRay(screen);
            SCOPED_TRACE(testing::Message()
                         << "ortho " << c.ortho << " fov " << c.fov << " at " << local);
            // The tolerance grows with depth, as a small error in the screen point spreads along
            // the ray: 0.008 at depth 8 and 0.1 at depth 100.
            EXPECT_LT(DistanceToRay(ray, world), 1e-3f * local.z);
            // The distance above would also accept a ray pointing away from the point.
            EXPECT_GT(Vector3::Dot(world - ray.origin, ray.direction), 0);
            // The way back to a point needs the depth that WorldToScreenPoint left in z.
            EXPECT_NEAR(Vector3::Distance(cam->ScreenToWorldPoint(screen), world), 0,
                        1e-3f * local.z);
            // The ray starts on the near plane.
            EXPECT_NEAR(Vector3::Dot(ray.origin - cam->GetTransform()->Position(),
                                     cam->GetTransform()->Forward()),
                        cam->NearClipPlane(), 1e-4f);
        }
    }
}

TEST(RenderCamera, AspectFollowsTheScreenUntilSet) {
    Engine e(Quiet());
    Camera* cam = MakeCamera("Cam", {}, {});
    EXPECT_FLOAT_EQ(cam->Aspect(), 1080.0f / 1920.0f);
    Screen::SetResolution(918, 1632);
    EXPECT_FLOAT_EQ(cam->Aspect(), 918.0f / 1632.0f);
    // A set aspect holds through later changes of resolution, until it is reset.
    cam->SetAspect(2);
    Screen::SetResolution(100, 100);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2);
    // Goes back to the screen as it is now, 100 by 100, not to the size it had when the aspect was
    // set.
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->Aspect(), 1);
    Screen::SetResolution(0, 100);  // refused
    EXPECT_EQ(Screen::Width(), 100);
}

TEST(RenderCamera, MainIsTheFirstEnabledCameraTaggedMain) {
    Engine e(Quiet());
    // Created first but untagged, so being the oldest camera is not enough.
    Camera* other = MakeCamera("Other", {}, {}, false);
    Camera* first = MakeCamera("First", {}, {});
    Camera* second = MakeCamera("Second", {}, {});
    e.Step();
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabled again first, so that only the destruction can explain the null below.
    first->SetEnabled(true);
    Destroy(first->GetGameObject());
    e.Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    // The tag is read when Main() is called, so no step is needed.
    other->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), other);
}
