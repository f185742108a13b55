// One content row of a gift window: the icon, "x" and the amount, and the item's name.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/gift_pakage_items.h"
#include "engine/core/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GiftUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardNumber;
    engine::Ref<engine::Text> rewardName;

    void SetData(const DataStruct::GiftPakageItems& data);

    // The text-table key ("UI" type) naming an item type other than a chest; none for others.
    static std::optional<std::string> TypeKey(int type);
    // The text of that type and key; the key while the table lacks it.
    static std::string Text(const std::string& type, const std::string& key);
    // A row under `parent` with its icon, number and name.
    static GiftUnit* Build(const std::string& name, engine::Transform* parent, float y);

    std::string ClassName() const override { return "GiftUnit"; }
};
