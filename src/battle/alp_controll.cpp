/*
 * Replaces the whole shared material list of the object's own mesh renderer; neither list is kept
 * here, so the caller must hold the old one to restore it.
 */
#include "battle/alp_controll.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

void AlpControll::ChangeNewMat(const std::vector<engine::MaterialRef>& newMat) {
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetSharedMaterials(newMat);
}

void AlpControll::BackOldMat(const std::vector<engine::MaterialRef>& oldMat) {
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetSharedMaterials(oldMat);
}
