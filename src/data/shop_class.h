// Root object of the table of ShopStruct records.
#pragma once

#include <vector>

#include "data/shop_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct ShopClass {
    std::vector<ShopStruct> shopData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::ShopClass, shopData)
