// The persistent services object: one copy, kept across scene loads, and woken so that every
// save is read before anything can change it.
#include "scenes/game_services.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "data/write_read_d_json_data.h"
#include "lobby/buff_data_manage.h"
#include "lobby/roles_data_manage.h"
#include "support/data_world.h"

namespace {

using DataStruct::RoleType;
using engine::json::Json;
using testing_support::DataWorld;

// A scene object that spends and unlocks as early as it can: in its start.
struct EarlyCaller : engine::Behaviour {
    void Start() override {
        PlayerDataManage::_instance->ChangeGoldNumber(5, false);
        RolesDataManage::_instance->UpLevelUnlockRole(RoleType::MEDIC);
    }
};

TEST(GameServices, EverySaveIsReadBeforeAnyStartCanChangeIt) {
    DataWorld w;
    w.WriteSave("PlayerDataManage.json", Json{{"Gold", 100}, {"Level", 3}}.dump());
    w.WriteSave(
        "RolesDataManage.json",
        R"({"RIFLEMAN":{"type":1,"level":2,"MaxLevel":50,"piece_number":7,"is_advanced":0},)"
        R"("MEDIC":{"type":3,"level":2,"MaxLevel":50,"piece_number":0,"is_advanced":0}})");
    w.Launch(false);
    // The caller is made before the services and starts before them.
    engine::BuildTogether([] {
        engine::GameObject::Create("early")->AddComponent<EarlyCaller>();
        GameServices::CreateRoot();
    });
    w.Step();
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Gold"], 105);
    Json roles = w.SaveJson("RolesDataManage.json");
    EXPECT_EQ(roles["MEDIC"]["level"], 3);
    EXPECT_EQ(roles["RIFLEMAN"]["piece_number"], 7);
    // The daily reset ran with every service loaded: the buffs of levels 1 to 3 are held.
    EXPECT_EQ(BuffDataManage::_instance->_buff_list.size(), 3u);
    EXPECT_TRUE(engine::Debug::Errors().empty()) << DataWorld::AllErrors();
}

TEST(GameServices, ThereIsOneCopyAndASecondDestroysItself) {
    DataWorld w;
    w.Launch();
    engine::GameObject* root = WriteReadDJsonData::_instance->GetGameObject();
    EXPECT_EQ(GameServices::CreateRoot(), root);
    int loads = DataWorld::CountLog("PlayerDataManage.json数据读取成功");
    auto* second = engine::GameObject::Create("copy");
    auto* profile = second->AddComponent<PlayerDataManage>();
    w.Step();
    EXPECT_NE(PlayerDataManage::_instance.Get(), profile);
    EXPECT_EQ(PlayerDataManage::_instance->GetGameObject(), root);
    EXPECT_EQ(engine::GameObject::Find("copy"), nullptr);
    EXPECT_EQ(DataWorld::CountLog("PlayerDataManage.json数据读取成功"), loads);
}

TEST(GameServices, ASecondCopyOnTheSameObjectGoesAlone) {
    DataWorld w;
    w.Launch();
    engine::GameObject* root = WriteReadDJsonData::_instance->GetGameObject();
    auto* extra = root->AddComponent<RolesDataManage>();
    w.Step();
    EXPECT_NE(RolesDataManage::_instance.Get(), extra);
    EXPECT_EQ(root->GetComponents<RolesDataManage>().size(), 1u);
    EXPECT_TRUE(PlayerDataManage::_instance);
    EXPECT_EQ(engine::GameObject::Find(GameServices::kObjectName), root);
}

TEST(GameServices, TheServicesLiveAcrossSceneLoads) {
    DataWorld w;
    w.Launch();
    engine::SceneManager::RegisterScene("DataTestScene",
                                        [] { engine::GameObject::Create("scenery"); });
    auto* profile = PlayerDataManage::_instance.Get();
    engine::SceneManager::LoadScene("DataTestScene");
    w.Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "DataTestScene");
    EXPECT_EQ(PlayerDataManage::_instance.Get(), profile);
    EXPECT_TRUE(ReadStageData::_instance);
    EXPECT_TRUE(RolesDataManage::_instance);
    // The online-time credit goes on in the new scene.
    EXPECT_TRUE(PlayerDataManage::_instance->IsInvoking("OnlieTime"));
}

TEST(GameServices, FieldsAreClearedWhenTheObjectGoes) {
    DataWorld w;
    w.Launch();
    engine::Destroy(WriteReadDJsonData::_instance->GetGameObject());
    w.Step();
    EXPECT_FALSE(WriteReadDJsonData::_instance);
    EXPECT_FALSE(PlayerDataManage::_instance);
    EXPECT_FALSE(ReadStageData::_instance);
    EXPECT_FALSE(BuffDataManage::_instance);
    // A new object can be made in its place.
    GameServices::CreateRoot();
    w.Step();
    EXPECT_TRUE(PlayerDataManage::_instance);
}

}  // namespace
