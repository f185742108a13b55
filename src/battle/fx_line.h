// An electric arc: a two-point line from its own object to its target whose texture scrolls
// with game time; optional start and end effects ride on its two ends.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

class FXLine : public engine::Behaviour {
  public:
    int uvSpeed = 3;
    engine::Ref<engine::GameObject> targetObj;
    engine::Ref<engine::GameObject> emissionFX;
    engine::Ref<engine::GameObject> hitFX;
    engine::Ref<engine::GameObject> emissionObj;
    engine::Ref<engine::LineRenderer> line;
    engine::MaterialRef myShader;

    // Puts the line's ends on the arc's own object and on the target; nothing before the start.
    void UpdateStarPoint();
    void UVOffset(float offset);

    std::string ClassName() const override { return "FXLine"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    // Sets the two points; a target that is gone leaves the second where it was.
    void SetEnds(engine::Vector3 from);
};
