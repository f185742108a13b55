/*
 * Gives a stage marker its look and handles its selection. InitLevelData is the entry point: it
 * stores the stage, restores a remembered selection, then compares the stage with the map's newest
 * one to choose between number plate, flag, boss model and special sign. A tap, a restored
 * selection and the end of the special countdown all go through InitSelectData, which writes the
 * choice into the shared UILevelControl. Until InitLevelData has run, is_Unlock is false and taps
 * are ignored.
 */
#include "lobby/level_item.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/read_monster_data.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "lobby/camera_move.h"
#include "lobby/main_ui_manager.h"
#include "lobby/services_calls.h"
#include "lobby/stage_map_calls.h"
#include "lobby/ui_level_control.h"
#include "services/ui_data_manger.h"

namespace {

// OnPointerClick ignores taps while GameState() has this value.
constexpr int kGaming = 0;

// An empty reference is skipped, so a marker may lack some of the optional objects.
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Returns null when the object, the named child or the text component is missing, so callers need
// only one test.
engine::TextMesh* TextOf(const engine::Ref<engine::GameObject>& obj, const char* child = nullptr) {
    if (!obj) return nullptr;
    engine::Transform* t = child ? obj->GetTransform()->Find(child) : obj->GetTransform();
    return t ? t->GetGameObject()->GetComponent<engine::TextMesh>() : nullptr;
}

std::string TypeName(const engine::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, which must be released with free and not delete.
    // If demangling fails, the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

// Tilt about x and scale (x = z, y) of each lobby boss model; others keep the default pose.
struct BossPose {
    int keys[8];
    float tilt, xz, y;
};
constexpr BossPose kBossPoses[] = {
    {{101, 102, 103, 105, 112, 113, 114}, 0, 0.08f, 0.05f},
    {{104, 115}, 0, 0.09f, 0.06f},
    {{106, 118, 119}, 0, 0.06f, 0.04f},
    {{107}, 0, 0.05f, 0.04f},
    {{108}, 0, 0.05f, 0.035f},
    {{109, 110}, 0, 0.05f, 0.03f},
    {{111}, 0, 0.08f, 0.06f},
    {{116}, 0, 0.07f, 0.05f},
    {{117}, -30, 0.06f, 0.04f},
    {{120, 121}, -20, 0.06f, 0.04f},
};

// Returns the first row that lists the key, or null, in which case the caller keeps its default
// pose. Unused slots in keys are zero, so a key of 0 would match the first row.
const BossPose* PoseOf(int key) {
    for (const BossPose& p : kBossPoses)
        for (int k : p.keys)
            if (k == key) return &p;
    return nullptr;
}

}  // namespace

engine::Color LevelItem::HexColor(const char* hex) {
    std::string s = hex && hex[0] == '#' ? hex + 1 : (hex ? hex : "");
    if (s.size() < 6) return engine::Color::White();
    auto byte = [&](size_t at) {
        return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return {byte(0), byte(2), byte(4), 1};
}

void LevelItem::SetMainColor(const char* hex) {
    if (renderer) renderer->GetMaterial()->SetColor("_Color", HexColor(hex));
}

void LevelItem::Start() {
    CameraMove* cam = CameraMove::Instance.Get();
    // Without a CameraMove the marker gets no camera, no scroll rect and no tag.
    if (!cam) {
        engine::Debug::Log("CameraMove null");
        return;
    }
    camera = cam->GetComponent<engine::Camera>();
    scrollRect = cam->scrollRect;
    if (scrollRect)
        scrollRect->OnValueChanged().Subscribe([this](engine::Vector2 v) { UpdateData(v); }, this);
    GetGameObject()->SetTag(kTag);
}

void LevelItem::UpdateData(engine::Vector2 /*value*/) {}

bool LevelItem::IsVisible(const engine::Bounds& bounds, const engine::Camera& camera) {
    // A box is in the view when one of its corners lies inside the camera's frustum.
    const engine::Vector3 c = bounds.center, e = bounds.extents;
    // The three low bits of i choose the sign on x, y and z, so the eight values cover each corner
    // once: i = 5 (binary 101) is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        engine::Vector3 p{c.x + (i & 1 ? e.x : -e.x), c.y + (i & 2 ? e.y : -e.y),
                          c.z + (i & 4 ? e.z : -e.z)};
        engine::Vector3 v = camera.WorldToViewportPoint(p);
        // The depth test is needed as well as the 0 to 1 range, because a point behind the camera
        // can still project into that range.
        if (v.z > camera.NearClipPlane() && v.z < camera.FarClipPlane() && v.x >= 0 && v.x <= 1 &&
            v.y >= 0 && v.y <= 1)
            return true;
    }
    return false;
}

void LevelItem::InitLevelData(int m_index, int M_LevelID, int m_levelType, int m_scenceType,
                              int m_specialType) {
    index = m_index;
    LevelID = M_LevelID;
    levelType = m_levelType;
    scenceType = m_scenceType;
    specialType = m_specialType;
    // Must follow the assignments above: the map is handed this marker to recognise, and
    // InitSelectData copies these fields into the map.
    InitSelectState();

    UILevelControl* map = UILevelControl::Instance.Get();
    // With no map, the marker counts as the newest stage and so is not locked. With newest = 12,
    // stage 13 is locked, stage 11 is cleared whatever its stars, and stage 12 is cleared only
    // once it has a star.
    const int newest = map ? map->now_LevelID : LevelID;
    const bool locked = LevelID > newest;
    const int stars = StageMapCalls::StarNumber(LevelID);
    const bool cleared = LevelID < newest || (LevelID == newest && stars > 0);
    const std::string ordinal = std::to_string(index);
    // The special marker is created with the newest stage's ID, so it is excluded here to keep it
    // from replacing the real newest marker.
    if (map && LevelID == newest && levelType != 2) map->now_LevelObj = GetGameObject();

    auto showFlag = [&](bool withNumber) {
        Show(Unlock_Obj, true);
        if (Unlock_Obj) {
            engine::Transform* level = Unlock_Obj->GetTransform()->Find("Level");
            if (level) level->GetGameObject()->SetActive(withNumber);
            if (auto* text = TextOf(Unlock_Obj, "Level")) text->SetText(ordinal);
            // The star count goes to the flag's material; a negative count is shown as 0.
            if (engine::Transform* flag = Unlock_Obj->GetTransform()->Find("SM_Flag_002"))
                if (auto* r = flag->GetGameObject()->GetComponent<engine::MeshRenderer>())
                    r->GetMaterial()->SetFloat("_StarNumb",
                                               static_cast<float>(stars < 0 ? 0 : stars));
        }
    };

    switch (levelType) {
        case 0:
            is_Unlock = !locked;
            if (locked) {
                // Despite its name, Unlocked_Obj is the number plate for a locked stage and also
                // for an open one not yet cleared. The two differ in main colour, and the open one
                // also recolours its number.
                Show(Unlocked_Obj, true);
                if (auto* plate = TextOf(Unlocked_Obj)) plate->SetText(ordinal);
                SetMainColor(color_2);
            } else if (!cleared) {
                SetMainColor(color_1);
                Show(Unlocked_Obj, true);
                if (auto* plate = TextOf(Unlocked_Obj)) {
                    plate->SetText(ordinal);
                    plate->SetColor(HexColor(color_4));
                }
            } else {
                showFlag(true);
                SetMainColor(color_1);
            }
            break;
        case 1:
            is_Unlock = !locked;
            // The boss stands on its marker until the stage is cleared, even while locked; after
            // that a flag without a number takes its place.
            if (cleared && !locked) {
                showFlag(false);
            } else {
                InitBossModel();
            }
            break;
        case 2:
            SetMainColor(color_3);
            Show(surprised_obj, true);
            if (auto* sign = TextOf(surprised_obj))
                sign->SetText(StageMapCalls::Text("UI", "Random"));
            if (map) map->Super_Obj = surprised_obj;
            is_Unlock = true;
            StartCoroutine("SpecialCountdown", SpecialCountdown());
            break;
        default:
            is_Unlock = !locked;
            break;
    }
}

void LevelItem::InitBossModel() {
    const int bossId = StageMapCalls::BossID(LevelID);
    // The ID has to be known to the monster table before the lookup below. A stage without a valid
    // boss simply gets no model.
    if (bossId < 1 || !ReadMonsterData::_instance ||
        !ReadMonsterData::_instance->MomsterDataList.Contains(bossId))
        return;
    // The prefab name is built from the monster's Key, not from the boss ID.
    const int key = ReadMonsterData::_instance->GetStaticDataByID(bossId).Key;
    auto prefab =
        engine::Resources::LoadPrefab(UILevelControl::kBossModelTemplate + std::to_string(key));
    if (!prefab) {
        engine::Debug::LogError("no boss model " + std::string(UILevelControl::kBossModelTemplate) +
                                std::to_string(key));
        return;
    }
    engine::GameObject* model = engine::Instantiate(prefab, GetTransform());
    boss_model = model;
    engine::Transform* t = model->GetTransform();
    if (t->ChildCount() >= 2)
        if (auto* skin =
                t->GetChild(1)->GetGameObject()->GetComponent<engine::SkinnedMeshRenderer>())
            skin->GetMaterial()->SetFloat("_Shine", 0);
    // The model only stands and moves on the map: its battle behaviours, body and sounds go.
    std::vector<engine::Component*> strip;
    // Components are gathered first and destroyed after the loop, so the list is not altered while
    // it is being walked. The transform and the animator stay because the code below still poses
    // the model and slows its animation.
    for (const auto& c : model->Components()) {
        engine::Debug::Log(model->Name() + " component " + TypeName(*c));
        if (c.get() == t || dynamic_cast<engine::Animator*>(c.get())) continue;
        strip.push_back(c.get());
    }
    for (engine::Component* c : strip) engine::Destroy(c);
    if (engine::Transform* point = GetTransform()->Find("boss"))
        t->SetLocalPosition(point->LocalPosition());
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({0.06f, 0.04f, 0.06f});
    // A listed key replaces the defaults just set: key 104 gives no tilt and a scale of (0.09,
    // 0.06, 0.09).
    if (const BossPose* pose = PoseOf(key)) {
        t->SetLocalEulerAngles({pose->tilt, 0, 0});
        t->SetLocalScale({pose->xz, pose->y, pose->xz});
    }
    if (auto* anim = model->GetComponent<engine::Animator>()) anim->SetSpeed(0.5f);
}

void LevelItem::InitSelectState() {
    UILevelControl* map = UILevelControl::Instance.Get();
    if (map && map->IsRememberedMarker(*this)) InitSelectData();
}

void LevelItem::InitSelectData() {
    UILevelControl* map = UILevelControl::Instance.Get();
    if (!map) return;
    // Clears the click effect on the other registered markers so that only this one shows it.
    // Entries can be empty, since an expired special marker destroys its object without removing
    // its entry here.
    for (const auto& obj : map->ALLLevel_UI)
        if (obj)
            if (auto* other = obj->GetComponent<LevelItem>()) Show(other->clickEffect, false);
    Show(clickEffect, true);
    map->Select_LevelID = LevelID;
    map->Select_levelType = levelType;
    map->Select_scenceType = scenceType;
    map->Select_SpecialType = specialType;
    map->scence_index = index;
    map->Select_Obj = GetGameObject();
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->PlayLevelTips(LevelID);
}

void LevelItem::OnPointerClick() {
    UILevelControl* map = UILevelControl::Instance.Get();
    // Tapping the marker that is already selected does nothing; selection is compared by index,
    // which is -1 for the special marker.
    if (!is_Unlock || !map || index == map->scence_index || LobbyToServices::GameState() == kGaming)
        return;
    const engine::Vector3 base = levelType == 1 ? sale_1 : sale;
    engine::Transform* t = GetTransform();
    // A quick second tap would otherwise start from a half-enlarged scale. Kill finds the running
    // sequence through the SetTarget call below, and the base scale should match the one
    // LevelItemList gives the marker.
    engine::Tweens::Kill(t);
    t->SetLocalScale(base);
    const engine::Vector3 up{base.x + 0.05f, base.y + 0.05f, base.z + 0.05f};
    engine::Tweens::MakeSequence()
        .Append(engine::Tweens::Scale(t, up, 0.15f))
        .Append(engine::Tweens::Scale(t, base, 0.1f))
        .SetTarget(t);
    LobbyToServices::PlaySmallButton();
    // Has to come before SetNowLevel, which is passed the Select_ values filled in here.
    InitSelectData();
    LobbyToServices::SetNowLevel(map->Select_LevelID, map->Select_SpecialType);
}

engine::Routine LevelItem::SpecialCountdown() {
    engine::TextMesh* found = TextOf(surprised_obj, "time");
    // Held as a reference and tested before each use, because the text object may disappear while
    // the routine is waiting.
    engine::Ref<engine::TextMesh> time = found;
    while (true) {
        // The remaining time is read afresh on each pass, so late wake-ups do not add up to a
        // wrong display.
        const double left = StageMapCalls::SpecialTimeLeft();
        if (left <= 0) {
            UILevelControl* map = UILevelControl::Instance.Get();
            // Selection moves to the newest stage's marker only if the current level type is not
            // 0; otherwise the player's selection is left alone.
            if (map && LobbyToServices::NowLevelType() != 0)
                if (LevelItem* newest = map->FindLevelItem(map->now_LevelID))
                    newest->InitSelectData();
            if (map) map->is_SpecialLevel = false;
            if (time) time->SetText("00:00:00");
            engine::Destroy(GetGameObject());
            co_return;
        }
        if (time) time->SetText(UIDataManger::ToDate(left, 0));
        co_await engine::WaitForSeconds{wait};
    }
}
