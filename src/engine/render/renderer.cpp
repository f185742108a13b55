#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace engine {

bool Renderer::IsVisible() const {
    return enabled_ && GetGameObject()->ActiveInHierarchy();
}

void Renderer::SetSharedMaterial(MaterialRef m) {
    if (slots_.empty()) slots_.resize(1);
    slots_[0] = {std::move(m), false};
}

MaterialRef Renderer::Instance(Slot& slot) {
    if (slot.own && slot.material) return slot.material;
    MaterialRef copy = slot.material ? Material::Copy(slot.material)
                                     : Material::Create("Standard", "Default-Material");
    copy->SetName(copy->Name() + " (Instance)");
    slot = {copy, true};
    return copy;
}

MaterialRef Renderer::GetMaterial() {
    if (slots_.empty()) slots_.resize(1);
    return Instance(slots_[0]);
}

std::vector<MaterialRef> Renderer::SharedMaterials() const {
    std::vector<MaterialRef> out;
    out.reserve(slots_.size());
    for (const auto& s : slots_) out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
    slots_.clear();
    for (auto& m : materials) slots_.push_back({std::move(m), false});
}

std::vector<MaterialRef> Renderer::GetMaterials() {
    std::vector<MaterialRef> out;
    out.reserve(slots_.size());
    for (auto& s : slots_) out.push_back(Instance(s));
    return out;
}

}  // namespace engine
