// A shop offer: tab, amount or chest id, and price.
#pragma once

#include "engine/json/json.h"

namespace DataStruct {

struct ShopStruct {
    int ID = 0;
    int Type = 0;
    int Number = 0;
    float Price = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::ShopStruct, ID, Type, Number, Price)
