// Tables for the chest, gift-pack and shop tests: chests with known bounds and timers, five
// packs covering every item type, and shop rows of both kinds; plus small accessors.
#pragma once

#include <string>

#include "data/player_data_manage.h"
#include "economy/chest_data_manage.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/shop_data_manage.h"
#include "lobby/roles_data_manage.h"
#include "support/data_world.h"

namespace reward_test {

using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;

// Chest ids: 1 free (2-3 fragments of roles 1 and 2), 2 one hour (exactly 3 of roles 1-3),
// 3 two hours (none), 4 a quarter hour (5-7 of roles 3 and 4), 5 free (always 1 of role 2).
inline DataWorld::Tables RewardTables() {
    Json chests = Json::array({
        {{"ID", 1},
         {"Rank", 1},
         {"Min_Number", 2},
         {"Max_Number", 4},
         {"RewardContent", "1|50;2|50"},
         {"Time", 0},
         {"UP_ID", 2}},
        {{"ID", 2},
         {"Rank", 2},
         {"Min_Number", 3},
         {"Max_Number", 3},
         {"RewardContent", "1|30;2|30;3|40"},
         {"Time", 3600},
         {"UP_ID", 3}},
        {{"ID", 3},
         {"Rank", 3},
         {"Min_Number", 0},
         {"Max_Number", 0},
         {"RewardContent", "3|50;4|50"},
         {"Time", 7200},
         {"UP_ID", 3}},
        {{"ID", 4},
         {"Rank", 3},
         {"Min_Number", 5},
         {"Max_Number", 8},
         {"RewardContent", "3|10;4|10"},
         {"Time", 900},
         {"UP_ID", 3}},
        {{"ID", 5},
         {"Rank", 1},
         {"Min_Number", 1},
         {"Max_Number", 2},
         {"RewardContent", "2|1"},
         {"Time", 0},
         {"UP_ID", 1}},
    });
    Json packs = Json::array({
        {{"ID", 1}, {"Items", "1|100|0;2|5000|0;3|2|0;4|3|0"}},
        {{"ID", 2}, {"Items", "1|50|0;6|4|0;7|5|0"}},
        {{"ID", 3}, {"Items", "1|30|0"}},
        {{"ID", 4}, {"Items", "5|3|2"}},
        {{"ID", 5}, {"Items", "2|700|0;9|9|0"}},
    });
    Json shop = Json::array({
        {{"ID", 101}, {"Type", 1}, {"Number", 60}, {"Price", 6}},
        {{"ID", 201}, {"Type", 2}, {"Number", 1}, {"Price", 30}},
        {{"ID", 102}, {"Type", 1}, {"Number", 300}, {"Price", 30}},
        {{"ID", 202}, {"Type", 2}, {"Number", 4}, {"Price", 80.5}},
    });
    return {{"Resources/Json/chestData.json", Table("chestData", chests)},
            {"Resources/Json/packageData.json", Table("packageData", packs)},
            {"Resources/Json/shopData.json", Table("shopData", shop)}};
}

inline PlayerDataManage& Profile() {
    return *PlayerDataManage::_instance;
}
inline ChestDataManage& Chests() {
    return *ChestDataManage::_instance;
}
inline GiftPakageDataManager& Gifts() {
    return *GiftPakageDataManager::_instence;
}
inline ShopDataManage& Shop() {
    return *ShopDataManage::_instance;
}
inline RolesDataManage& Roles() {
    return *RolesDataManage::_instance;
}

// Lines of the log that report a write of that save file, once what was saved is committed.
inline int Writes(const DataWorld& w, const std::string& file) {
    DataWorld::CommitSaves();
    return DataWorld::CountLog("保存文件成功:" + w.SavePath(file).string());
}

}  // namespace reward_test
