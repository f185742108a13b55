/*
 * Finds the shared material, the rectangle and the canvas a graphic works with. The canvas is
 * searched for on each call, so re-parenting or disabling a canvas shows in the next answer.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

MaterialRef Graphic::DefaultMaterial() {
    return UISystem::Get().DefaultMaterial();
}

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = GetTransform(); t; t = t->Parent())
        for (Canvas* c : t->GetGameObject()->GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

}  // namespace engine
