// A small role card of the chest opening: its picture only.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/image.h"

class ChesBoxOpenUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> _icon;
    std::string ClassName() const override { return "ChesBoxOpenUnit"; }
};
