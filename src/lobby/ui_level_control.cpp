/*
 * Builds the lobby's stage map from group prefabs and tracks which stage is selected, including
 * the offer of a timed special stage. Start calls BuildMap, which first restores the selection and
 * then lays the groups one after another along z, handing each its share of the stage list.
 * Separately, Update watches for an open special stage, and ISOpenSuperLevel shows its button and
 * runs the countdown that takes it away again. FightRandomLevel starts a game with the kind that
 * was offered. The selection fields and now_LevelID are the state these paths share.
 */
#include "lobby/ui_level_control.h"

#include <cmath>
#include <string>

#include "data/player_data_manage.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "engine/log/debug.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "lobby/camera_move.h"
#include "lobby/challenge_layer.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/level_item.h"
#include "lobby/level_item_list.h"
#include "lobby/main_ui_manager.h"
#include "lobby/services_calls.h"
#include "lobby/stage_map_calls.h"
#include "services/ui_data_manger.h"

engine::Ref<UILevelControl> UILevelControl::Instance;

namespace {
constexpr int kChallengeType = 3;
}

void UILevelControl::Awake() {
    Instance = this;
}

void UILevelControl::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void UILevelControl::Start() {
    BuildMap();
}

// toolkit->LevelID holds the newest stage as of the previous call, and Now_levelID the chosen one.
// With LevelID 7 and a newest stage of 8, the choice moves to 8 with type 0. Without a profile,
// now_LevelID keeps its value.
void UILevelControl::RestoreSelection() {
    UIDataManger* toolkit = UIDataManger::_UIDataManger.Get();
    const int newest =
        PlayerDataManage::_instance ? PlayerDataManage::_instance->GetNowLevelID() : now_LevelID;
    if (toolkit) {
        // A stage unlocked since the lobby last showed: the new stage is the one to play.
        if (toolkit->Now_levelID > 0 && toolkit->LevelID > 0 && toolkit->LevelID < newest) {
            toolkit->Now_levelID = newest;
            toolkit->Now_leveltype = 0;
        } else if (toolkit->Now_leveltype == kChallengeType) {
            if (ChallengeLayer* layer = ChallengeLayer::_instence.Get()) layer->ShowThisLayer(true);
            toolkit->Now_levelID = newest;
            toolkit->Now_leveltype = 0;
        }
        // A special stage whose time ran out while the player was away is not offered.
        if (StageMapCalls::SpecialType() > 0 && StageMapCalls::SpecialTimeLeft() <= 0) {
            // The kind has to be asked before the time: SpecialTimeLeft also gives 0 when no stage
            // is open, and it closes an expired one, after which the kind reads 0.
            toolkit->Now_leveltype = 0;
            is_SpecialLevel = false;
        }
        // Recorded only after the comparison above; done earlier, an unlock would never show as a
        // difference.
        toolkit->LevelID = newest;
    }
    now_LevelID = newest;

    const int id = LobbyToServices::NowLevelID();
    const int type = LobbyToServices::NowLevelType();
    // The newest stage is the fallback, replaced only by an id that passes the table check. With
    // newest at 8, id 5 of type 0 is kept if the table has it, while id 9 leaves 8. Types 2 and 3
    // are not restored.
    remembered_id_ = newest;
    remembered_type_ = 0;
    if (toolkit && id >= 0 && type != 2 && type != kChallengeType) {
        bool known = false;
        if (type == 0) {
            // A stage the table no longer has, or one still locked, is no selection.
            known = ReadStageData::_instance &&
                    ReadStageData::_instance->StageDataList.Contains(id) && id <= newest;
        } else {
            known = ReadSpecialStageData::_instance &&
                    ReadSpecialStageData::_instance->StageDataList.Contains(id);
        }
        if (known) {
            remembered_id_ = id;
            remembered_type_ = type;
        }
    }
    Select_LevelID = remembered_id_;
    Select_SpecialType = remembered_type_;
}

// Id and type must both match, because type 0 and the other types are looked up in separate
// tables, where the same id may occur.
bool UILevelControl::IsRememberedMarker(const LevelItem& item) const {
    return item.LevelID == remembered_id_ && item.specialType == remembered_type_;
}

void UILevelControl::BuildMap() {
    ALLLevel_UI.clear();
    RestoreSelection();
    if (!ReadStageData::_instance) return;
    const auto& stages = ReadStageData::_instance->stget_list;
    AllLevelNumber = static_cast<int>(stages.size());
    // Rounds up so that a partly filled last group is counted: 23 stages at 10 per group give 2 +
    // 1 = 3. number must not be 0.
    group_number = AllLevelNumber / number + (AllLevelNumber % number ? 1 : 0);
    int resource = 0;
    index = 0;
    for (int g = 0; g < group_number; ++g) {
        // Prefab numbers form a chain: the first group loads 0, and each list's group_index names
        // the prefab after it. A missing prefab or list ends the map there, since the next number
        // would be unknown.
        auto prefab = engine::Resources::LoadPrefab(kGroupTemplate + std::to_string(resource));
        if (!prefab) {
            engine::Debug::LogError(std::string("no stage map group ") + kGroupTemplate +
                                    std::to_string(resource));
            break;
        }
        engine::GameObject* group = engine::Instantiate(prefab, GetTransform());
        group->SetName(std::to_string(g));
        engine::Transform* t = group->GetTransform();
        t->SetLocalPosition({0, 0, alllength_Group});
        t->SetLocalScale({1, 1, 1});
        now_Group = t;
        auto* list = group->GetComponent<LevelItemList>();
        if (!list) break;
        resource = list->group_index;
        // The group was placed at the length so far; its own extent is now added for the next one.
        // A start at z 2 and an end at z 14 add 12 plus value.
        if (list->start && list->end)
            alllength_Group +=
                std::fabs(list->end->LocalPosition().z - list->start->LocalPosition().z) + value;
        std::vector<BirthStruct> data;
        for (int i = 0; i < number; ++i) {
            // index runs on across groups and counts from 1, hence stages[index - 1]. With 23
            // stages at 10 per group, the third group gets 21 to 23 and stops when index reaches
            // 24.
            ++index;
            if (index > AllLevelNumber) {
                engine::Debug::Log("数据分发完毕");
                break;
            }
            data.push_back(BirthStruct{index, stages[index - 1]});
        }
        list->InitLevelObj(data);
    }
    // Applied after the loop, so it takes 15.35 off the length given to the camera without moving
    // any group.
    alllength_Group += 5 * -3.07f;
    if (CameraMove* cam = CameraMove::Instance.Get()) cam->Adaptation(alllength_Group);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get())
        menu->IsDisPlayChallengeModel(now_LevelID,
                                      ChallengeStageManage::_instance
                                          ? ChallengeStageManage::_instance->_save_data._difficulty
                                          : 1);
    UpText();
}

// Returns the first marker with this id, passing over levelType 2, or null when there is none;
// callers must check.
LevelItem* UILevelControl::FindLevelItem(int levelID) const {
    for (const auto& obj : ALLLevel_UI)
        if (obj)
            if (auto* item = obj->GetComponent<LevelItem>())
                if (item->LevelID == levelID && item->levelType != 2) return item;
    return nullptr;
}

// Sets _Shine to 0 on the boss models of levelType 1 markers. The renderer is looked for on the
// model's second child, so a model with fewer than two children is skipped.
void UILevelControl::ReductionBossState() {
    for (const auto& obj : ALLLevel_UI) {
        if (!obj) continue;
        auto* item = obj->GetComponent<LevelItem>();
        if (!item || item->levelType != 1 || !item->boss_model) continue;
        engine::Transform* model = item->boss_model->GetTransform();
        if (model->ChildCount() < 2) continue;
        if (auto* skin =
                model->GetChild(1)->GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>())
            skin->GetMaterial()->SetFloat("_Shine", 0);
    }
}

// The selection is written before BeginGame so that it is in place when the game begins. The kind
// comes from the last ISOpenSuperLevel offer, and the stage id is the newest one.
void UILevelControl::FightRandomLevel() {
    Select_levelType = 2;
    scence_index = -1;
    Select_SpecialType = Surper_Select_SpecialType;
    Select_LevelID = now_LevelID;
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get())
        menu->BeginGame(menu->rangdom_level.Get());
}

void UILevelControl::ISOpenSuperLevel(bool is_open, int specialType) {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    engine::GameObject* button = menu ? menu->rangdom_level.Get() : nullptr;
    if (is_open && specialType != 0) {
        Surper_Select_SpecialType = specialType;
        is_SpecialLevel = true;
        if (button) button->SetActive(true);
        // Stopped before it is started, because UpdataSpecial can call this while a countdown is
        // already running, and two would then tick at once.
        StopCoroutine("SpecialButtonCountdown");
        StartCoroutine("SpecialButtonCountdown", SpecialButtonCountdown());
    } else {
        is_SpecialLevel = false;
        if (button) button->SetActive(false);
        StopCoroutine("SpecialButtonCountdown");
    }
}

void UILevelControl::UpdataSpecial(int specialType) {
    ISOpenSuperLevel(true, specialType);
}

void UILevelControl::Update() {
    // A special stage that opens while the lobby is shown is offered at once.
    if (!is_SpecialLevel && StageMapCalls::SpecialType() > 0)
        ISOpenSuperLevel(true, StageMapCalls::SpecialType());
}

// Looks up the label once, a child named "时间" (time), then refreshes it every wait seconds.
// Without a label the loop still runs, so the offer is withdrawn on time.
engine::Routine UILevelControl::SpecialButtonCountdown() {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    engine::Transform* t =
        menu && menu->rangdom_level ? menu->rangdom_level->GetTransform()->Find("时间") : nullptr;
    engine::Ref<engine::Text> text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    while (true) {
        // This call also closes the expired stage in the save data, so Update finds no open kind
        // afterwards and does not offer it again.
        if (StageMapCalls::SpecialTimeLeft() <= 0) {
            if (text) text->SetText("00:00:00");
            ISOpenSuperLevel(false, 0);
            co_return;
        }
        if (text) text->SetText(UIDataManger::ToDate(StageMapCalls::SpecialTimeLeft(), 0));
        co_await engine::WaitForSeconds{wait};
    }
}

// Runs at the end of BuildMap and again when SetUp refreshes all texts. The wording is fixed
// ("随机关卡", random stage); only the font size depends on the language.
void UILevelControl::UpText() {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    if (!menu || !menu->rangdom_level) return;
    engine::Transform* t = menu->rangdom_level->GetTransform()->Find("文本");
    auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->SetText("随机关卡");
    text->SetFontSize(StageMapCalls::IsPortuguese() ? 24 : 26);
}
