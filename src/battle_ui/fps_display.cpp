/*
 * Builds its own canvas and label in Awake, then counts Update calls and turns the count into a
 * rate once enough real time has passed. The label is rewritten each frame from the public fields,
 * so a change of switch, size or colour shows at once.
 */
#include "battle_ui/fps_display.h"

#include <cstdio>

#include "engine/time/time.h"
#include "engine/ui/ui_all.h"

namespace {
// On top of every screen of the battle.
constexpr int kSortingOrder = 1000;
}  // namespace

void Fps_Display::Awake() {
    using engine::GameObject;
    using engine::RectTransform;
    GameObject* canvas = GameObject::CreateWith<RectTransform>("FpsCanvas", GetTransform());
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    GameObject* go = GameObject::CreateWith<RectTransform>("FPS", canvas->GetTransform());
    auto* rt = RectTransform::Of(go);
    // x 0, y 120 from the top-left corner, 200 x 200.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({0, -120});
    rt->SetSizeDelta({200, 200});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontsize);
    text->SetColor(fontcolor);
    text->SetRaycastTarget(false);
    label_ = text;
    m_LastUpdateShowTime = engine::Time::RealtimeSinceStartup();
}

void Fps_Display::Update() {
    m_FrameUpdate++;
    const float now = engine::Time::RealtimeSinceStartup();
    if (now - m_LastUpdateShowTime >= m_UpdateShowDeltaTime) {
        // Seven frames over 0.112 s give 62.5; dividing by the time really elapsed, not by the
        // threshold, keeps a late frame from inflating the figure.
        m_FPS = static_cast<float>(m_FrameUpdate) / (now - m_LastUpdateShowTime);
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }
    engine::Text* text = label_.Get();
    if (!text) return;
    // Only the label's object is switched off; this component keeps updating and can switch it on
    // again.
    text->GetGameObject()->SetActive(bOpenFPSDisplay);
    if (!bOpenFPSDisplay) return;
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.7g", static_cast<double>(m_FPS));
    text->SetFontSize(fontsize);
    text->SetColor(fontcolor);
    text->SetText(std::string("FPS：") + figure);
}
