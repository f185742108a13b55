// The overlay's widget tree: an overlay canvas above every screen, with the grey mask, the
// waiting panel and the failure panel (its close button ends the whole overlay), all hidden.
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/load_ad_control.h"

using namespace engine;

namespace {

// Above the game's screens, which use the orders below it.
constexpr int kOverlaySortingOrder = 1000;

GameObject* Widget(const char* name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectTransform::Of(go)->SetSizeDelta(size);
    return go;
}

GameObject* FullScreen(const char* name, Transform* parent) {
    GameObject* go = Widget(name, parent, {0, 0});
    RectTransform::Of(go)->SetAnchors({0, 0}, {1, 1});
    return go;
}

}  // namespace

GameObject* LoadADControl::Build(Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>("LoadADControl", parent);
    root->AddComponent<Canvas>()->SetSortingOrder(kOverlaySortingOrder);
    auto* animator = root->AddComponent<Animator>();
    animator->SetController("Anim/LoadADControl");
    // The overlay also waits while game time is stopped (a paused battle).
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Transform* r = root->GetTransform();

    GameObject* mask = FullScreen("Gray_Mask", r);
    mask->AddComponent<Image>()->SetColor(Color(0.1f, 0.1f, 0.1f, 0.6f));

    GameObject* loading = Widget("Loading", r, {600, 400});
    loading->AddComponent<Image>()->SetRaycastTarget(false);
    Widget("AD图标", loading->GetTransform(), {160, 160})
        ->AddComponent<Image>()
        ->SetRaycastTarget(false);

    GameObject* failed = Widget("LoadFailed", r, {700, 420});
    failed->AddComponent<Image>();
    auto* text = Widget("文本1", failed->GetTransform(), {640, 120})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    RectTransform::Of(text->GetGameObject())->SetAnchoredPosition({0, 60});
    GameObject* close = Widget("关闭", failed->GetTransform(), {260, 100});
    RectTransform::Of(close)->SetAnchoredPosition({0, -120});
    close->AddComponent<Image>();

    auto* control = root->AddComponent<LoadADControl>();
    control->Gray_Mask = mask;
    control->Loading = loading;
    control->LoadFailed = failed;
    Ref<LoadADControl> self(control);
    close->AddComponent<Button>()->OnClick().Subscribe(
        [self] {
            if (!self) return;
            self->CloseLoadFailed();
            self->CloseLoading();
        },
        control);

    mask->SetActive(false);
    loading->SetActive(false);
    failed->SetActive(false);
    return root;
}
