// The lobby on the shipped assets with a prepared profile and roles, for the role page and the
// player level panel: taps go through the UI hit test.
#pragma once

#include <initializer_list>
#include <string>

#include "data/role_type.h"
#include "engine/ui/ui.h"
#include "lobby/role_control.h"
#include "lobby/role_item.h"
#include "support/lobby_world.h"

namespace lobby_test {

using engine::json::Json;

struct SavedRole {
    DataStruct::RoleType type;
    int level;
    int pieces;
    int advanced = 0;
};

class RoleWorld : public testing_support::LobbyWorld {
  public:
    RoleWorld() : LobbyWorld(ShippedAssets{}) {}

    // A profile past the guide at that player level with gold and diamonds, and these roles.
    void Prepare(int level, long long gold, long long diamonds,
                 std::initializer_list<SavedRole> roles) {
        WriteSave("PlayerDataManage.json", Json{{"stage_id", 1005},
                                                {"stage_level", 4},
                                                {"guideSetp", 2},
                                                {"Level", level},
                                                {"Gold", gold},
                                                {"Diamonds", diamonds}}
                                               .dump());
        Json j = Json::object();
        for (const SavedRole& r : roles)
            j[DataStruct::RoleTypeName(r.type)] = Json{{"type", static_cast<int>(r.type)},
                                                       {"level", r.level},
                                                       {"MaxLevel", 50},
                                                       {"piece_number", r.pieces},
                                                       {"is_advanced", r.advanced}};
        WriteSave("RolesDataManage.json", j.dump());
    }
    bool Click(const std::string& path) {
        const bool ok = static_cast<bool>(engine::UI::ClickWidget(path));
        StepSeconds(0.5);
        return ok;
    }
    bool Click(engine::GameObject* go) {
        if (!go) return false;
        const engine::UIClickResult r = engine::UI::ClickWidget(go->GetTransform());
        if (!r) lastRefusal = r.reason;
        StepSeconds(0.5);
        return static_cast<bool>(r);
    }
    std::string lastRefusal;  // why the last refused click was refused
    // Opens the lobby and the role page through its tab.
    void OpenRolePage() {
        OpenLobby();
        ASSERT_TRUE(Click("Canvas/Lobby/MenuButtons/Men_role"));
        StepSeconds(0.5);
    }
    RoleItem& Card(DataStruct::RoleType t) { return *Panel().CardOf(t); }
    static RoleControl& Panel() { return *RoleControl::_RoleControl; }
    // A text or an object below a card, by the card's child path.
    static engine::GameObject* Part(RoleItem& card, const char* path) {
        engine::Transform* t = card.GetTransform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    static std::string TextOf(RoleItem& card, const char* path) {
        engine::GameObject* go = Part(card, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    Json Role(DataStruct::RoleType t) const {
        return SaveJson("RolesDataManage.json").at(DataStruct::RoleTypeName(t));
    }
};

}  // namespace lobby_test
