// One tile of the gift pop-up: icon, amount in its short form and the item's name.
#pragma once

#include "data/gift_pakage_items.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GiftPopUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Text> name;

    void SetData(const DataStruct::GiftPakageItems& data);

    std::string ClassName() const override { return "GiftPopUnit"; }
};
