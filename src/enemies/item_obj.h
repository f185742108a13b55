// The crate template of one bonus type, as the crate manager's scene settings list them.
#pragma once

#include "enemies/item_box_type.h"
#include "engine/resources/resources.h"

struct ItemObj {
    ItemBoxType _type = ItemBoxType::ADD_ATTACK;
    engine::PrefabRef _obj;
};
