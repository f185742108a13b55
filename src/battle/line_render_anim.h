// Scrolls the texture of a line effect so that it seems to flow.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

class LineRenderAnim : public engine::Behaviour {
  public:
    int uvSpeed = 3;
    engine::MaterialRef myShader;

    std::string ClassName() const override { return "LineRenderAnim"; }

  protected:
    void Start() override;
    void Update() override;
};
