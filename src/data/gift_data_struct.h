// A gift pack and its items.
#pragma once

#include <string>
#include <vector>

#include "data/gift_pakage_items.h"
#include "engine/json/json.h"

namespace DataStruct {

struct GiftDataStruct {
    int ID = 0;
    std::string Items;
    std::vector<GiftPakageItems> GiftRewardList;  // derived
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::GiftDataStruct, ID, Items)
