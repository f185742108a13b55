/*
 * Loads sprites by path, clamps the fill amount and fits the rectangle to its sprite.
 */
#include "engine/ui/image.h"

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetSprite(std::string_view path) {
    sprite_ = Sprite::Load(path);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!sprite_ || !rt) return;
    // With both anchors at one point the parent's size adds nothing, so the size delta alone is
    // the size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({sprite_->Width(), sprite_->Height()});
}

}  // namespace engine
