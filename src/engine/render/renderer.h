// Base of the components that would draw an object: a shown/hidden switch and material slots.
// Nothing is drawn; the state is what game code and tests read.
//
// Materials, shared versus instance:
// - `SharedMaterial` / `SetSharedMaterial` read and write slot 0 as it is; a change to a
//   shared material shows on every renderer that uses it.
// - `GetMaterial` answers this renderer's own instance of slot 0: the first call replaces the
//   slot's material by a copy named "<name> (Instance)" and later calls answer that copy, so
//   a change through it touches this renderer only. `SetMaterial` puts a material in the slot
//   as it is (a later `GetMaterial` copies it again). A renderer without a material answers a
//   blank instance rather than none.
// - The lists (`SharedMaterials`, `GetMaterials`, `SetMaterials`) do the same for every slot.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
  public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled on an object active in the hierarchy.
    bool IsVisible() const;

    MaterialRef SharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].material; }
    void SetSharedMaterial(MaterialRef m);
    MaterialRef GetMaterial();
    void SetMaterial(MaterialRef m) { SetSharedMaterial(std::move(m)); }

    std::vector<MaterialRef> SharedMaterials() const;
    void SetSharedMaterials(std::vector<MaterialRef> materials);
    std::vector<MaterialRef> GetMaterials();
    void SetMaterials(std::vector<MaterialRef> materials) {
        SetSharedMaterials(std::move(materials));
    }

  protected:
    Renderer() = default;

  private:
    struct Slot {
        MaterialRef material;
        bool own = false;  // an instance this renderer made
    };
    MaterialRef Instance(Slot& slot);
    bool enabled_ = true;
    std::vector<Slot> slots_;
};

}  // namespace engine
