/*
 * Keeps an arc stretched between its own object and a target while the texture scrolls. Start
 * caches the line and its material and places the ends once; Update then moves them every frame.
 */
#include "battle/fx_line.h"

#include "engine/time/time.h"

void FXLine::Start() {
    line = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    if (line) {
        myShader = line->GetMaterial();
        line->SetPositionCount(2);
    }
    // UpdateStarPoint needs both the line and this reference, so it is called last.
    emissionObj = engine::Ref<engine::GameObject>(GetGameObject());
    UpdateStarPoint();
}

void FXLine::SetEnds(engine::Vector3 from) {
    if (!line) return;
    line->SetPosition(0, from);
    if (targetObj) line->SetPosition(1, targetObj->GetTransform()->Position());
}

void FXLine::UpdateStarPoint() {
    if (!emissionObj) return;
    SetEnds(emissionObj->GetTransform()->Position());
}

void FXLine::UVOffset(float offset) {
    if (myShader) myShader->SetTextureOffset("_MainTex", {offset, 1});
}

void FXLine::Update() {
    const engine::Vector3 own = GetTransform()->Position();
    // The two effects are placed only as a pair; if one is missing, the other is not moved either.
    if (emissionFX && hitFX) {
        emissionFX->GetTransform()->SetPosition(own);
        if (targetObj) hitFX->GetTransform()->SetPosition(targetObj->GetTransform()->Position());
    }
    UVOffset(-(engine::Time::GameTime() * static_cast<float>(uvSpeed)));
    SetEnds(own);
}
