/*
 * Lays out a row with two overlapping sets of widgets and fills one of them with the gains of a
 * given rank. Build makes both groups and loads the sprites. InitData then compares the rank with
 * the role level held by RoleControl and hands the matching group to Fill. Fill asks
 * RolesDataManage for the gains and shows either a weapon or up to two attributes. Rows also write
 * weapon IDs and a row count back to the shared panel, so the order in which rows are filled
 * affects what it ends up holding.
 */
#include "lobby/role_level_item.h"

#include <cstdio>

#include "data/read_roles_data.h"
#include "engine/anim/animator.h"
#include "lobby/lobby_widgets.h"
#include "lobby/role_control.h"
#include "lobby/roles_data_manage.h"
#include "lobby/services_calls.h"

using namespace LobbyWidgets;
using DataStruct::RoleType;
using DataStruct::UpLevelType;

namespace {

// The position counts: GetSpriteWithRoleAttrType takes the sprite at the gain's number minus one,
// so entry 0 has to stay the picture of gain 1.
constexpr const char* kAttr[5] = {"HP", "ATTACK", "CRITICAL", "ATTACKRATE", "WEAPONUP"};

// A number in its shortest decimal form, as resource names and text keys carry it.
std::string Shortest(float v) {
    // %g drops trailing zeros: 3.0 gives "3" and 2.5 gives "2.5". std::to_string would give
    // "3.000000", which would end up in the sprite path and the text key.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The fire and addition areas share one place and size; Fill turns on just one of them.
RoleLevelItem::Group BuildGroup(const std::string& prefix, engine::Transform* row) {
    RoleLevelItem::Group g;
    auto* root = Rect(prefix, row, {900, 140});
    g.root = root;
    g.level = Label(prefix + "_level", root->GetTransform(), {120, 80}, {-380, 0});
    g.tip = Label(prefix + "_tip", root->GetTransform(), {200, 60}, {-200, 0});
    auto* fire = Rect(prefix + "_fire", root->GetTransform(), {500, 140}, {150, 0});
    g.fire = fire;
    g.fire_image = StillImage(prefix + "_fire_image", fire->GetTransform(), {200, 100}, {-120, 0});
    g.fire_name = Label(prefix + "_fire_name", fire->GetTransform(), {260, 60}, {130, 0});
    auto* add = Rect(prefix + "_addition", root->GetTransform(), {500, 140}, {150, 0});
    g.addition = add;
    // Centres at -125 and 125 with a width of 240 leave a gap of 10 between the boxes. Their names
    // carry no prefix and are the same in both groups, so the stored references tell them apart.
    auto* a1 = Rect("属性1", add->GetTransform(), {240, 100}, {-125, 0});
    auto* a2 = Rect("属性2", add->GetTransform(), {240, 100}, {125, 0});
    g.attribute_1 = a1;
    g.attribute_2 = a2;
    g.attribute_image1 =
        StillImage(prefix + "_attribute_1", a1->GetTransform(), {60, 60}, {-80, 0});
    g.attribute_text1 = Label(prefix + "_attribute_text1", a1->GetTransform(), {160, 60}, {40, 0});
    g.attribute_image2 =
        StillImage(prefix + "_attribute_2", a2->GetTransform(), {60, 60}, {-80, 0});
    g.attribute_text2 = Label(prefix + "_attribute_text2", a2->GetTransform(), {160, 60}, {40, 0});
    return g;
}

}  // namespace

// Both groups stay as built until InitData runs and hides them before showing one.
engine::GameObject* RoleLevelItem::Build(engine::Transform* parent) {
    auto* row = Rect("RoleLevelItem", parent, {900, 140});
    auto* item = row->AddComponent<RoleLevelItem>();
    item->unlock = BuildGroup("unlock", row->GetTransform());
    item->unlocked = BuildGroup("unlocked", row->GetTransform());
    for (const char* a : kAttr) {
        item->unlock_sprite.push_back(engine::Sprite::Load(std::string("UI/RoleAttr/") + a));
        // The two lists are pushed in step, so one index means the same attribute in either style.
        item->unlocked_sprite.push_back(
            engine::Sprite::Load(std::string("UI/RoleAttr/") + a + "_No"));
    }
    row->AddComponent<engine::Animator>()->SetController(RoleControl::kLevelRowController);
    return row;
}

// The result is part of both the weapon's sprite path and its text key, so a changed string moves
// both lookups. NONE shares the rifleman's; a type outside the switch gives an empty string.
std::string RoleLevelItem::GetWeponName(RoleType type) {
    switch (type) {
        case RoleType::NONE:
        case RoleType::RIFLEMAN:
            return "突击兵武器";
        case RoleType::SGMAN:
            return "霰弹兵武器";
        case RoleType::MEDIC:
            return "医疗兵武器";
        case RoleType::GRENADIER:
            return "手雷兵武器";
        case RoleType::BAZOOKA:
            return "火箭筒兵武器";
        case RoleType::FIREBAT:
            return "喷火兵武器";
        case RoleType::DOGROBBER:
            return "通信兵武器";
        case RoleType::COMMANDER:
            return "指挥兵武器";
        case RoleType::SNIPER:
            return "狙击兵武器";
    }
    return "";
}

engine::SpriteRef RoleLevelItem::GetSpriteWithRoleAttrType(int style, int gain_type) const {
    // Gains 1 to 5 map to indices 0 to 4. Another gain or style, or a list too short for the
    // number, gives a null sprite instead of reading past the end.
    if (gain_type < 1 || gain_type > 5 || (style != 1 && style != 2)) return nullptr;
    const auto& list = style == 1 ? unlock_sprite : unlocked_sprite;
    return static_cast<int>(list.size()) < gain_type ? nullptr : list[gain_type - 1];
}

void RoleLevelItem::InitData(int rank, RoleType type) {
    // All parts go off first, so a row filled again keeps nothing of its earlier style or kind of
    // gain.
    for (Group* g : {&unlock, &unlocked})
        for (auto* o : {&g->root, &g->fire, &g->addition})
            if (*o) (*o)->SetActive(false);
    RolesDataManage* roles = RolesDataManage::_instance.Get();
    RoleControl* panel = RoleControl::_RoleControl.Get();
    // Fill uses the manager and the panel without checking them, so this test has to come before
    // it. A rank without a role row hides the whole row and is not counted in highestGrade.
    if (!roles || !panel || !ReadRolesData::_instance ||
        !ReadRolesData::_instance->GetStaticData(type, rank)) {
        GetGameObject()->SetActive(false);
        return;
    }
    Role_type = type;
    is_Advanced = RoleControl::IsRoleAdvanced(type);
    level = rank;
    // Ranks of an advanced role run on past 50, so rank 57 is shown as "7".
    const std::string shown = std::to_string(is_Advanced ? rank - 50 : rank);
    if (unlock.level) unlock.level->SetText(shown);
    if (unlocked.level) unlocked.level->SetText(shown);
    ++panel->highestGrade;
    // Ranks above the panel's level are still ahead. With Role_level 7, rank 8 also tells the
    // panel whether the next level brings a weapon and which one; rank 9 and up are just drawn.
    if (panel->Role_level < rank) {
        if (rank == panel->Role_level + 1)
            for (const UpLevelData& gain : roles->GetUpLevelData(type, rank))
                if (gain._type == UpLevelType::WEAPONUP) {
                    panel->is_weapon = true;
                    panel->next_fire_ID = gain._number;
                    break;
                }
        Fill(unlocked, 2, rank);
    } else {
        // With Role_level 7, ranks 1 to 6 share this style, but the animation plays on rank 7
        // alone.
        if (rank == panel->Role_level)
            if (auto* a = GetComponent<engine::Animator>()) a->Play("roleLevelup", 0);
        Fill(unlock, 1, rank);
    }
}

void RoleLevelItem::Fill(Group& g, int style, int rank) {
    RoleControl* panel = RoleControl::_RoleControl.Get();
    if (g.root) g.root->SetActive(true);
    const std::vector<UpLevelData> gains =
        RolesDataManage::_instance->GetUpLevelData(Role_type, rank);
    // A weapon takes the whole row: the return below leaves any attribute gains of the same rank
    // undrawn.
    for (const UpLevelData& gain : gains) {
        if (gain._type != UpLevelType::WEAPONUP) continue;
        const std::string stem = GetWeponName(Role_type);
        // Weapon numbers of an advanced role are shown ten lower, so 12 becomes "2" in the path
        // and the key. The IDs given to the panel below keep the full 12.
        const std::string number = Shortest(is_Advanced ? gain._number - 10 : gain._number);
        if (g.fire_image)
            g.fire_image->SetSprite((is_Advanced ? "UI/weapon_Advanced/" : "UI/weapon/") + stem +
                                    number);
        if (g.fire_name) g.fire_name->SetText(Txt("枪械名称", stem + number + "名称"));
        if (g.fire) g.fire->SetActive(true);
        // A negative ID means no weapon row has been filled yet. The first one sets the default
        // and gets the "Weapon" tip; later ones get "NewWeapon".
        if (panel->default_fire_ID < 0) {
            if (g.tip) g.tip->SetText(Txt("UI", "Weapon"));
            panel->default_fire_ID = gain._number;
        } else if (g.tip) {
            g.tip->SetText(Txt("UI", "NewWeapon"));
        }
        // Each reached weapon row overwrites this, so filling rows in rising rank leaves the
        // highest reached weapon.
        if (style == 1) panel->now_fire_ID = gain._number;
        return;
    }
    if (g.addition) g.addition->SetActive(true);
    if (g.tip) g.tip->SetText(Txt("UI", "Attribut"));
    if (g.attribute_1) g.attribute_1->SetActive(false);
    if (g.attribute_2) g.attribute_2->SetActive(false);
    // GetUpLevelData lists HP, attack, critical, then attack rate; with three gains, the third is
    // not shown.
    for (size_t i = 0; i < gains.size() && i < 2; ++i) {
        const UpLevelData& gain = gains[i];
        engine::GameObject* box = (i == 0 ? g.attribute_1 : g.attribute_2).Get();
        engine::Image* icon = (i == 0 ? g.attribute_image1 : g.attribute_image2).Get();
        engine::Text* text = (i == 0 ? g.attribute_text1 : g.attribute_text2).Get();
        if (box) box->SetActive(true);
        if (icon) icon->SetSprite(GetSpriteWithRoleAttrType(style, static_cast<int>(gain._type)));
        std::string value;
        // Critical gains are counted in tenths of a percent: 15 is shown as "+1.5%".
        if (gain._type == UpLevelType::CRITICAL) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(gain._number * 0.1f));
            value = buf;
        } else {
            value = LobbyToServices::UnitConversion(gain._number);
        }
        if (text) text->SetText("+" + value);
    }
}
