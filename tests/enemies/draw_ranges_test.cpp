// Every whole-number random draw of a battle and its rewards against the bounds the game gives
// it: drawn many times on a seeded battle, each value it may take comes, and no other. A draw
// "from a to b" leaves b out unless its row says otherwise.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/grenadier_move.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_prop_control.h"
#include "data/read_chest_data.h"
#include "data/read_roulette_data.h"
#include "data/read_special_stage_data.h"
#include "data/special_stage_struct.h"
#include "economy/chest_fragments.h"
#include "economy/prop_controlk.h"
#include "economy/task_data_manage.h"
#include "enemies/boss121.h"
#include "enemies/boss124.h"
#include "enemies/boss_controll.h"
#include "enemies/enemy_controll.h"
#include "enemies/enemy_spwan_manager.h"
#include "lobby/special_stage_data_manage.h"
#include "services/audio_manager.h"
#include "support/battle_world.h"

namespace {

using engine::Vector3;

// One row of the table below: a draw, the exact set of values it must yield, and the way to sample
// it. The bounds here are the ones really reached, so a draw described as "1 to 5" with its top
// left out has lo 1 and hi 4.
struct DrawSite {
    const char* site;
    int lo, hi;  // every value from lo to hi, both included, and nothing else
    // Returns the raw draws, repeats included. It runs only when the loop at the end reaches its
    // row, so rows that change shared data do so in table order and put it back themselves.
    std::function<std::vector<int>()> sample;
};

// Calls the draw n times and keeps the order. With n at 0 the result is empty, and the row would
// then report each of its values as never drawn.
std::vector<int> Repeat(int n, const std::function<int()>& draw) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(draw());
    return out;
}

// The quarter around `from` that a coin position lies in: 1 (+x +z), 2 (-x +z), 3 (+x -z),
// 4 (-x -z).
int Quarter(Vector3 at, Vector3 from) {
    // Both comparisons are strict, so a coin exactly on an axis counts as west or south. An offset
    // of (+2, -1) in x and z is east and south: quarter 3.
    const bool east = at.x > from.x, north = at.z > from.z;
    return north ? (east ? 1 : 2) : (east ? 3 : 4);
}

// `draw` repeated with the spawner's scene list holding `n` entries, as the crowd draws read it.
std::vector<int> WithEnemies(int n, int times, const std::function<int()>& draw) {
    auto& list = EnemySpwanManager::_instance->CurrentSceneEnemy;
    // A copy of the real list, since the reference above points at the spawner's own. Without
    // putting it back, the following rows would run on empty entries in place of the battle's
    // enemies.
    const auto kept = list;
    // The entries are empty references: only their number matters to these draws.
    list.assign(static_cast<size_t>(n), {});
    std::vector<int> out = Repeat(times, draw);
    list = kept;
    return out;
}

class DrawRanges : public testing_support::BattleScreenTest {};

TEST_F(DrawRanges, EveryDrawTakesEachValueItsBoundsAllowAndNoOther) {
    // Takes the first entry that still refers to an object and has the component; emptied entries
    // are skipped. The coin row calls through this pointer, hence the assertion after the loop.
    EnemyControll* enemy = nullptr;
    for (const auto& e : EnemySpwanManager::_instance->CurrentSceneEnemy)
        if (e && !enemy) enemy = e->GetComponent<EnemyControll>();
    ASSERT_NE(enemy, nullptr);
    // Taken once and passed both to the draw and to Quarter, so the enemy's own movement cannot
    // shift a coin into another quarter.
    const Vector3 at = enemy->GetTransform()->Position();
    // A copy of the record, so the changed numbers stay out of the chest table. A range of 2 to 5
    // yields 2, 3 or 4 fragments.
    auto chest = *ReadChestData::_instance->GetStructData(1001);
    chest.Min_Number = 2;
    chest.Max_Number = 5;  // the top is excluded
    const std::vector<DataStruct::WeightType> even{{1, 1}, {2, 1}, {3, 1}};
    std::vector<std::shared_ptr<DataStruct::RouletteStruct>> rows;
    for (int type = 1; type <= 3; ++type) {
        rows.push_back(std::make_shared<DataStruct::RouletteStruct>());
        rows.back()->type = type;
    }

    // Sample sizes follow the rarest value of a row. Among 20 enemies the sound draw reaches 16
    // only with k = 18 (1 in 19) and then m = 16 (1 in 17), so 1 in 323: 20000 draws give it about
    // 62 times, while 2000 would give it about 6. Rows that save on each draw take just 40, enough
    // for up to four values.
    const DrawSite sites[] = {
        {"crate type, wave and signal-gun crates, 1 to 5", 1, 4,
         [] {
             return Repeat(2000,
                           [] { return static_cast<int>(EnemySpwanManager::RandomItemBoxType()); });
         }},
        {"signal-gun crate delay in seconds, 7 to 10 both included", 7, 10,
         [] { return Repeat(2000, [] { return GamingPropControl::AirDropDelay(); }); }},
        {"coin roll of enemies and bosses, 1 to 100", 1, 99,
         [] { return Repeat(5000, [] { return EnemyControll::CoinChanceDraw(); }); }},
        {"coin quarter around an enemy, 1 to 4", 1, 3,
         [&] { return Repeat(2000, [&] { return Quarter(enemy->RandomGoldPos(at), at); }); }},
        {"coin quadrant around an older boss, 1 to 4", 1, 3,
         [&] {
             return Repeat(2000, [&] { return Quarter(BossControll::RandomGoldPos(at), at); });
         }},
        // k from 0 to n - 1, then m from 0 to k - 1: m at most n - 4.
        {"growl, bite and run sound draw among 20 enemies", 0, 16,
         [] { return WithEnemies(20, 20000, [] { return EnemyControll::CrowdSoundDraw(); }); }},
        // Never above 9: with 11 enemies the growl always plays.
        {"growl, bite and run sound draw among 11 enemies", 0, 7,
         [] { return WithEnemies(11, 5000, [] { return EnemyControll::CrowdSoundDraw(); }); }},
        {"growl, bite and run sound draw among 2 enemies", 0, 0,
         [] { return WithEnemies(2, 100, [] { return EnemyControll::CrowdSoundDraw(); }); }},
        {"death sound draw among 20 enemies, 0 to n - 1", 0, 18,
         [] { return WithEnemies(20, 2000, [] { return EnemyControll::DeathSoundDraw(); }); }},
        {"lunge roll of boss 121, 0 to 99", 0, 98,
         [] { return Repeat(5000, [] { return Boss121::LungeRoll(); }); }},
        {"summons point of boss 124 among 6, 0 to n - 1", 0, 4,
         [] { return Repeat(1000, [] { return Boss124::SummonPoint(6); }); }},
        {"summons point of boss 124 among 1 or none", 0, 0,
         [] {
             // One point or none leaves nothing to choose between, and both must give 0 and not a
             // negative or random index. The two cases are joined so that a stray value from
             // either fails the row.
             std::vector<int> out = Repeat(50, [] { return Boss124::SummonPoint(1); });
             for (int k : Repeat(50, [] { return Boss124::SummonPoint(0); })) out.push_back(k);
             return out;
         }},
        {"sound clip among a kind's three clips, every entry", 0, 2,
         [] {
             // The battle world plays no sound: a manager of its own, gone after the row.
             auto& audio =
                 *engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
             const EffectSoundType kind = EffectSoundType::SmallButton;
             std::vector<engine::AudioClipRef> clips;
             for (const char* name : {"A", "B", "C"})
                 clips.push_back(std::make_shared<engine::AudioClip>(
                     std::string("Audio/Effect/Test") + name, 0.25f));
             // Replaces the clips of one kind with three known ones, so the draw has exactly three
             // entries to choose from.
             audio.EffectSoundDic[kind].audioClip = clips;
             std::vector<int> picked = Repeat(300, [&] {
                 audio.PlayEffecctSound(kind, false);
                 const auto sources = audio.GetGameObject()->GetComponents<engine::AudioSource>();
                 // The draw is not returned, so it is read back from the last audio source on the
                 // manager. Clips are shared pointers and are matched by identity, which makes the
                 // position in the list the value drawn.
                 const engine::AudioClipRef clip = sources.back()->Clip();
                 for (size_t i = 0; i < clips.size(); ++i)
                     if (clips[i] == clip) return static_cast<int>(i);
                 // No match gives -1, which lies outside 0 to 2 and so fails the row instead of
                 // being lost.
                 return -1;
             });
             engine::Destroy(audio.GetGameObject());
             return picked;
         }},
        {"attribute bonus kind", 1, 3,
         [] {
             return Repeat(1000, [] {
                 // Each call sets the panel up again and draws a new kind, which is then read from
                 // its field.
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
        {"task portrait, 1 to 5 both included", 1, 5,
         [] {
             auto& tasks = TaskDataManage::_instance->_task_list;
             // The profile's own list is used, and each draw appends a task to it. The copy lets
             // the row drop those 1000 tasks again at its end.
             const auto kept = tasks;
             auto icons = Repeat(1000, [&] {
                 TaskDataManage::_instance->AddTask(101);
                 return tasks.back()->icon;
             });
             tasks = kept;
             return icons;
         }},
        {"daily video prop kind, 1 to 4 both included", 1, 4,
         [] {
             // A panel without its widgets grants as the lobby's does; each grant saves.
             auto* panel = engine::GameObject::Create("PropPanel")->AddComponent<PropControlk>();
             PlayerDataManage& profile = *PlayerDataManage::_instance;
             std::vector<int> kinds = Repeat(40, [&] {
                 // Set back before each grant, so that what one grant uses up cannot hold back the
                 // next.
                 profile._save_data.ad_prop_time = 1;
                 // The grant does not report its kind, so the four counts are noted first and the
                 // one that changed tells it. Kind 1 sits at index 0, hence the type - 1 below.
                 std::vector<int64_t> before;
                 for (int type = 1; type <= 4; ++type)
                     before.push_back(profile.GetPropNumber(type));
                 panel->RandomPropTrue();
                 for (int type = 1; type <= 4; ++type)
                     if (profile.GetPropNumber(type) != before[static_cast<size_t>(type - 1)])
                         return type;
                 // No count changed: 0 is outside 1 to 4, so a grant that gave nothing shows up as
                 // a failure.
                 return 0;
             });
             engine::Destroy(panel->GetGameObject());
             return kinds;
         }},
        {"fragments of a chest of 2 to 5", 2, 4,
         [&] {
             // Each fragment saves the roles: fewer draws serve three values.
             return Repeat(40,
                           [&] { return static_cast<int>(ChestFragments::Grant(chest).size()); });
         }},
        {"weighted pick over three even weights", 1, 3,
         [&] {
             // The three entries carry the ids 1 to 3 with weight 1 each, so each should come
             // about a third of the time and none may be left out.
             return Repeat(1000,
                           [&] { return DataStruct::SpecialStageStruct::DrawByWeight(even); });
         }},
        {"roulette row index among three", 0, 2,
         [&] {
             return Repeat(1000, [&] {
                 // The result is an index into the rows, not a type. The -1 matches neither an
                 // index nor a type here, so no row is held back and 0, 1 and 2 must all come.
                 return ReadRouletteData::_instence->GetDifferenceRandomNum(rows, -1);
             });
         }},
        {"grenade spin per axis, -30 to 29", -30, 28,
         [&] {
             std::vector<engine::GameObject*> grenades;
             // 500 grenades with three axes each give 1500 draws over the 59 values from -30 to
             // 28, about 25 for each value.
             for (int i = 0; i < 500; ++i) {
                 grenades.push_back(engine::GameObject::Create("grenade"));
                 grenades.back()->AddComponent<GrenadierMove>();
             }
             // The spins are read only after a step, once the new components have had their first
             // frame.
             world.Step();
             std::vector<int> spins;
             for (engine::GameObject* g : grenades) {
                 const auto* m = g->GetComponent<GrenadierMove>();
                 for (float r : {m->_rotate_x, m->_rotate_y, m->_rotate_z})
                     spins.push_back(static_cast<int>(r));
                 engine::Destroy(g);
             }
             // Lets the destroyed grenades leave the scene before the next row samples the
             // spawner.
             world.Step();
             return spins;
         }},
        // Last: it prepares the spawner for a special stage.
        {"special-stage wave size of 10 to 20, upper bound excluded", 10, 19,
         [] {
             // Unlike the chest above, this is the table's own record: the spawner looks it up by
             // the same id, so the new bounds must be written into it. The old ones are kept and
             // written back below.
             auto rec = ReadSpecialStageData::_instance->GetStructData(1001);
             const int lo = rec->minNumber, hi = rec->maxNumber;
             rec->minNumber = 10;
             rec->maxNumber = 20;
             EnemySpwanManager& spawner = *EnemySpwanManager::_instance;
             std::vector<int> sizes = Repeat(300, [&] {
                 // Each call prepares the stage anew and leaves the drawn wave size in the
                 // spawner's field.
                 spawner.SetEnemyDataByEndLess(1001);
                 return spawner._people_number;
             });
             rec->minNumber = lo;
             rec->maxNumber = hi;
             return sizes;
         }},
    };

    for (const DrawSite& s : sites) {
        const std::vector<int> drawn = s.sample();
        const std::set<int> seen(drawn.begin(), drawn.end());
        std::string missing, outside;
        // Checks both directions: here the values that should have come but did not, below those
        // that came but should not. For a row of 1 to 4 that drew 1, 2, 3 and 5, it reports 4 as
        // never drawn and 5 as outside.
        for (int v = s.lo; v <= s.hi; ++v)
            if (!seen.count(v)) missing += " " + std::to_string(v);
        for (int v : seen)
            if (v < s.lo || v > s.hi) outside += " " + std::to_string(v);
        // An expectation, so a failing row is reported with its name and the rows after it still
        // run.
        EXPECT_TRUE(missing.empty() && outside.empty())
            << s.site << ": never drawn" << missing << "; drawn outside" << outside;
    }
}

}  // namespace
