// One item of a gift pack: item type, amount and, for a chest, its id.
#pragma once

#include "engine/json/json.h"

namespace DataStruct {

struct GiftPakageItems {
    int type = 0;
    int number = 0;
    int id = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::GiftPakageItems, type, number, id)
