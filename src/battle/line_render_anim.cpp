/*
 * Derives the offset afresh each frame from the time since the level loaded, so no error builds
 * up; without a renderer nothing scrolls.
 */
#include "battle/line_render_anim.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

void LineRenderAnim::Start() {
    if (auto* r = GetComponent<engine::Renderer>()) myShader = r->GetMaterial();
}

void LineRenderAnim::Update() {
    if (myShader)
        myShader->SetTextureOffset(
            "_MainTex", {-(engine::Time::TimeSinceLevelLoad() * static_cast<float>(uvSpeed)), 1});
}
