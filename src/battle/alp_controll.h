// A building that can turn see-through: swaps its renderer's materials (its colliders are its
// children).
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

class AlpControll : public engine::Behaviour {
  public:
    void ChangeNewMat(const std::vector<engine::MaterialRef>& newMat);
    void BackOldMat(const std::vector<engine::MaterialRef>& oldMat);

    std::string ClassName() const override { return "AlpControll"; }
};
