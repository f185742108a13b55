#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

namespace {
// Walks the enabled groups from `t` upwards until one ignores its parents; `f` answers false
// to stop early.
template <class F>
void ForGroups(const Transform* t, F&& f) {
    for (; t; t = t->Parent())
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!f(g) || g->IgnoreParentGroups()) return;
        }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    ForGroups(t, [&](CanvasGroup* g) { return ok = g->Interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool ok = true;
    ForGroups(t, [&](CanvasGroup* g) { return ok = g->BlocksRaycasts(); });
    return ok;
}

float CanvasGroup::CombinedAlpha(const Transform* t) {
    float a = 1;
    ForGroups(t, [&](CanvasGroup* g) {
        a *= g->Alpha();
        return true;
    });
    return a;
}

}  // namespace engine
