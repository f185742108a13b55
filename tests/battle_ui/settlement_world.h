// A battle of stage 1001 with the result screen in its scene, and quick access to the screen's
// widgets by their paths.
#pragma once

#include <string>

#include "battle_ui/settlement_calls.h"
#include "battle_ui/settlement_ui_control.h"
#include "data/read_text_config.h"
#include "economy/chest_data_manage.h"
#include "enemies/battle_ui_calls.h"
#include "host/substitute_sdk.h"
#include "scenes/game_registry.h"
#include "scenes/persistent_root.h"
#include "services/ui_data_manger.h"
#include "support/battle_world.h"

namespace settlement_test {

inline const std::string kRoot = "SettlementUIControl/GameOverWin/";
inline const std::string kWin = kRoot + "settlement_plane_v/";
inline const std::string kLose = kRoot + "settlement_plane_d/";
inline const std::string kButtons = "奖励面板/金币奖励背景/";

class SettlementWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Launch();
        host::SubstituteSdkSettings settings;
        settings.answerFrames = 5;
        sdk = &host::SubstituteSdk::Install(settings);
        RegisterGame();
        CreatePersistentRoot();
        world.Step(2);
        ASSERT_TRUE(world.LoadBattle(1001));
        ASSERT_TRUE(SettlementUIControl::_SettlementUIControl);
        if (startPast) {
            ASSERT_TRUE(world.PastTheStart());
        }
    }

    SettlementUIControl& Screen() { return *SettlementUIControl::_SettlementUIControl; }
    StageDataManage& Stage() { return world.Stage(); }
    engine::GameObject* Widget(const std::string& path) {
        engine::Transform* t = engine::UI::FindWidget(path);
        return t ? t->GetGameObject() : nullptr;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* g = Widget(path);
        return g && g->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* g = Widget(path);
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static std::string UI(const std::string& key) {
        return ReadTextConfig::_instance->GetTextLanguage("UI", key);
    }

    // The run's figures, then the spawner's victory call; score = kills + 500 bosses + 80
    // survivors + 200 rescues.
    void Win(int kills, int bosses, int64_t gold) {
        Stage().kill_enemy = kills;
        Stage().kill_boss = bosses;
        Stage().gold_number = gold;
        Stage().exp_number = 40;
        EnemiesToBattleUi::VictoryInterface();
    }
    // Every member falls; the squad asks for the defeat screen half a second of game time later.
    void Lose() {
        for (size_t i = world.Squad()._soldiers.size(); i-- > 0;)
            world.Member(i).PlayerHit(1000000);
        world.StepSeconds(2.5);
    }
    // Long enough for the banner, the rolls, the star fill and the chest flights.
    void Settle() { world.StepSeconds(10); }

    // Each call the game made on the SDK as "method arg, arg", from the n-th on.
    std::vector<std::string> SdkCalls(size_t from = 0) const {
        std::vector<std::string> out;
        for (size_t i = from; i < sdk->Calls().size(); ++i) {
            std::string line = sdk->Calls()[i].method;
            for (size_t a = 0; a < sdk->Calls()[i].args.size(); ++a)
                line += (a ? ", " : " ") + engine::NativeValueText(sdk->Calls()[i].args[a]);
            out.push_back(line);
        }
        return out;
    }
    // Steps until the substitute has answered every ad it shows.
    void AnswerAll() {
        ASSERT_TRUE(world.E().RunUntil([this] { return sdk->AdsShowing() == 0; }, 600));
        world.Step(2);
    }

    testing_support::BattleWorld world;
    host::SubstituteSdk* sdk = nullptr;
    // Set up past the countdown and the attribute pop-up (a fixture may want the start itself).
    bool startPast = true;
};

}  // namespace settlement_test
