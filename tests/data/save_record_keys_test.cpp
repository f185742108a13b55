// A saved dictionary keyed by an enumeration: the keys are the members' names in the file.
#include <gtest/gtest.h>

#include <map>

#include "data/manager_save_file.h"
#include "data/role_type.h"
#include "support/data_world.h"

namespace {

using DataStruct::RoleType;
using testing_support::DataWorld;

TEST(SaveRecordKeys, ARoleKeyedDictionaryIsSavedByMemberNameAndReadBack) {
    DataWorld w;
    w.Launch();
    const std::map<RoleType, int> pieces{{RoleType::RIFLEMAN, 3}, {RoleType::SNIPER, 12}};
    ManagerSaveFile file("RolePieces.json");
    ASSERT_FALSE(file.Read());
    ASSERT_TRUE(file.Write(engine::json::Dump(engine::json::ToJson(pieces))));
    EXPECT_EQ(w.ReadSave("RolePieces.json"), R"({"RIFLEMAN":3,"SNIPER":12})");
    using Pieces = std::map<RoleType, int>;
    EXPECT_EQ(file.ReadRecord<Pieces>(), pieces);
}

}  // namespace
