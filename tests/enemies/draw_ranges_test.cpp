// Every whole-number random draw of a battle and its rewards against the bounds the game gives
// it: drawn many times on a seeded battle, each value it may take comes, and no other.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/grenadier_move.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_prop_control.h"
#include "data/read_chest_data.h"
#include "data/read_roulette_data.h"
#include "data/special_stage_struct.h"
#include "economy/chest_fragments.h"
#include "economy/task_data_manage.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "lobby/special_stage_data_manage.h"
#include "support/battle_world.h"

namespace {

using engine::Vector3;

struct DrawSite {
    const char* site;
    int lo, hi;  // every value from lo to hi, both included, and nothing else
    std::function<std::vector<int>()> sample;
};

std::vector<int> Repeat(int n, const std::function<int()>& draw) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(draw());
    return out;
}

// The quarter around the enemy that a coin position lies in: 1 (+x +z), 2 (-x +z), 3 (+x -z),
// 4 (-x -z).
int Quarter(Vector3 at, Vector3 from) {
    const bool east = at.x > from.x, north = at.z > from.z;
    return north ? (east ? 1 : 2) : (east ? 3 : 4);
}

class DrawRanges : public testing_support::BattleScreenTest {};

TEST_F(DrawRanges, EveryDrawTakesEachValueItsBoundsAllowAndNoOther) {
    EnemyControll* enemy = nullptr;
    for (const auto& e : EnemySpwanManager::_instance->CurrentSceneEnemy)
        if (e && !enemy) enemy = e->GetComponent<EnemyControll>();
    ASSERT_NE(enemy, nullptr);
    const Vector3 at = enemy->GetTransform()->Position();
    auto chest = *ReadChestData::_instance->GetStructData(1001);
    chest.Min_Number = 2;
    chest.Max_Number = 5;  // the top is excluded
    const std::vector<DataStruct::WeightType> even{{1, 1}, {2, 1}, {3, 1}};
    std::vector<std::shared_ptr<DataStruct::RouletteStruct>> rows;
    for (int type = 1; type <= 3; ++type) {
        rows.push_back(std::make_shared<DataStruct::RouletteStruct>());
        rows.back()->type = type;
    }

    const DrawSite sites[] = {
        {"crate type, wave and signal-gun crates", 1, 5,
         [] {
             return Repeat(2000,
                           [] { return static_cast<int>(EnemySpwanManager::RandomItemBoxType()); });
         }},
        {"signal-gun crate delay in seconds", 7, 10,
         [] { return Repeat(2000, [] { return GamingPropControl::AirDropDelay(); }); }},
        {"coin roll of enemies and bosses", 1, 100,
         [] { return Repeat(5000, [] { return EnemyControll::CoinChanceDraw(); }); }},
        {"coin quarter around an enemy", 1, 4,
         [&] { return Repeat(2000, [&] { return Quarter(enemy->RandomGoldPos(at), at); }); }},
        {"attribute bonus kind", 1, 3,
         [] {
             return Repeat(1000, [] {
                 AddAttribute::_intance->SetData(false);
                 return AddAttribute::_intance->rang_attribute;
             });
         }},
        {"special stage kind", 1, 2,
         [] {
             // Each opening saves: fewer draws serve two values.
             return Repeat(40, [] {
                 SpecialStageDataManage::_instance->EnterSpecialLevel();
                 return SpecialStageDataManage::_instance->_save_data.special_type;
             });
         }},
        {"task portrait", 1, 5,
         [] {
             auto& tasks = TaskDataManage::_instance->_task_list;
             const auto kept = tasks;
             auto icons = Repeat(1000, [&] {
                 TaskDataManage::_instance->AddTask(101);
                 return tasks.back()->icon;
             });
             tasks = kept;
             return icons;
         }},
        {"fragments of a chest of 2 to 5 exclusive", 2, 4,
         [&] {
             // Each fragment saves the roles: fewer draws serve three values.
             return Repeat(40,
                           [&] { return static_cast<int>(ChestFragments::Grant(chest).size()); });
         }},
        {"weighted pick over three even weights", 1, 3,
         [&] {
             return Repeat(1000,
                           [&] { return DataStruct::SpecialStageStruct::DrawByWeight(even); });
         }},
        {"roulette row index among three", 0, 2,
         [&] {
             return Repeat(1000, [&] {
                 return ReadRouletteData::_instence->GetDifferenceRandomNum(rows, -1);
             });
         }},
        {"grenade spin per axis", -30, 29,
         [&] {
             std::vector<engine::GameObject*> grenades;
             for (int i = 0; i < 500; ++i) {
                 grenades.push_back(engine::GameObject::Create("grenade"));
                 grenades.back()->AddComponent<GrenadierMove>();
             }
             world.Step();
             std::vector<int> spins;
             for (engine::GameObject* g : grenades) {
                 const auto* m = g->GetComponent<GrenadierMove>();
                 for (float r : {m->_rotate_x, m->_rotate_y, m->_rotate_z})
                     spins.push_back(static_cast<int>(r));
                 engine::Destroy(g);
             }
             world.Step();
             return spins;
         }},
    };

    for (const DrawSite& s : sites) {
        const std::vector<int> drawn = s.sample();
        const std::set<int> seen(drawn.begin(), drawn.end());
        std::string missing, outside;
        for (int v = s.lo; v <= s.hi; ++v)
            if (!seen.count(v)) missing += " " + std::to_string(v);
        for (int v : seen)
            if (v < s.lo || v > s.hi) outside += " " + std::to_string(v);
        EXPECT_TRUE(missing.empty() && outside.empty())
            << s.site << ": never drawn" << missing << "; drawn outside" << outside;
    }
}

}  // namespace
