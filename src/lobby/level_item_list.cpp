/*
 * Fills one group of the stage map with markers. For each birth entry it creates an ordinary or
 * boss marker, poses it, passes the stage to its LevelItem and registers it with the shared
 * UILevelControl. The map's now_LevelID must be set beforehand, because both the marker's look and
 * the search for the newest group depend on it.
 */
#include "lobby/level_item_list.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "lobby/level_item.h"
#include "lobby/special_stage_data_manage.h"
#include "lobby/stage_map_calls.h"
#include "lobby/ui_level_control.h"

namespace {

engine::GameObject* MakeMarker(const std::string& path, engine::Transform* group) {
    auto prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) {
        engine::Debug::LogError("no stage marker " + path);
        return nullptr;
    }
    return engine::Instantiate(prefab, group);
}

}  // namespace

void LevelItemList::InitLevelObj(const std::vector<BirthStruct>& data) {
    UILevelControl* map = UILevelControl::Instance.Get();
    for (size_t i = 0; i < data.size(); ++i) {
        const BirthStruct& b = data[i];
        // A skipped entry still uses up its position: entry i always pairs with birth point i, so
        // later markers do not shift.
        if (!b.stageStruct) continue;
        const int id = b.stageStruct->ID;
        const bool boss = StageMapCalls::BossID(id) > 0;
        engine::GameObject* marker =
            boss ? MakeMarker(
                       UILevelControl::kBossMarkerTemplate + std::to_string(b.stageStruct->Type),
                       GetTransform())
                 : MakeMarker(UILevelControl::kMarkerTemplate, GetTransform());
        if (!marker) continue;
        engine::Transform* t = marker->GetTransform();
        t->SetLocalEulerAngles(boss ? engine::Vector3{3, 194, 0} : engine::Vector3{3, 14, 0});
        t->SetLocalScale(boss ? sale_1 : sale);
        // Without a birth point the marker keeps the position it has in its prefab.
        if (i < public_Birth_point.size() && public_Birth_point[i])
            t->SetLocalPosition(public_Birth_point[i]->LocalPosition());
        marker->SetName(std::to_string(b.index));
        auto* item = marker->GetComponent<LevelItem>();
        if (item) item->InitLevelData(b.index, id, boss ? 1 : 0, b.stageStruct->Type, 0);
        if (!map) continue;
        // Overwritten on each pass, so it ends up as the last marker created.
        map->end_LevelObj = marker;
        map->ALLLevel_UI.push_back(marker);
        // Only the group that holds the newest stage becomes Newest_Group and asks the map about
        // the special level.
        if (id == map->now_LevelID) {
            map->Newest_Group = GetTransform();
            if (!SpecialStageDataManage::_instance)
                engine::Debug::Log("特殊 SpecialStageDataManage._instance == null");
            map->ISOpenSuperLevel(true, StageMapCalls::SpecialType());
        }
    }
}

void LevelItemList::InitSurperLevel(int specialType) {
    UILevelControl* map = UILevelControl::Instance.Get();
    if (specialType == 0 || !map) return;
    map->is_SpecialLevel = true;
    engine::GameObject* marker = MakeMarker(UILevelControl::kMarkerTemplate, GetTransform());
    if (!marker) return;
    engine::Transform* t = marker->GetTransform();
    if (!super_Birth_point.empty() && super_Birth_point[0])
        t->SetLocalPosition(super_Birth_point[0]->LocalPosition());
    t->SetLocalScale(sale);
    t->SetLocalEulerAngles({3, 14, 0});
    if (auto* item = marker->GetComponent<LevelItem>()) {
        // Index -1 keeps the marker apart from the numbered stages, and type 2 starts its
        // countdown. The newest stage's ID is passed along as its stage.
        item->InitLevelData(-1, map->now_LevelID, 2, map->Select_scenceType, specialType);
        // Must come after InitLevelData, which paints a special marker in its own colour first.
        item->SetMainColor("#56C4FF");
    }
    // Registration lets InitSelectData turn off this marker's click effect when another is
    // selected.
    map->ALLLevel_UI.push_back(marker);
}
