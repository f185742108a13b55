// The soldier's walker: the engine's path follower, unchanged.
#pragma once

#include "engine/nav/path_follower.h"

class SoldierMove : public engine::PathFollower {
  public:
    std::string ClassName() const override { return "SoldierMove"; }
};
