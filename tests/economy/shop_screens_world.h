// The lobby on the shipped assets for the tests of the chest panel, the chest opening, the shop
// and the prop panel: a profile with diamonds, chests held, taps through the UI hit test.
#pragma once

#include <string>
#include <vector>

#include "data/player_data_manage.h"
#include "economy/chest_box_open.h"
#include "engine/ui/ui.h"
#include "lobby/roles_data_manage.h"
#include "support/lobby_world.h"

namespace shop_test {

using engine::json::Json;

class ShopWorld : public testing_support::LobbyWorld {
  public:
    ShopWorld() : LobbyWorld(ShippedAssets{}) {}

    // A profile past the guide at stage 1003 with these diamonds (and more fields).
    void Player(int64_t diamonds, Json more = Json::object()) {
        Json p{{"Level", 3},
               {"stage_id", 1003},
               {"stage_level", 2},
               {"guideSetp", 2},
               {"Diamonds", diamonds}};
        for (auto& [k, v] : more.items()) p[k] = v;
        WriteSave("PlayerDataManage.json", p.dump());
    }
    // Chests held: (chest id, ready time as minutes from now, timer started).
    struct Held {
        int chest;
        int readyInMinutes;
        bool running;
    };
    void Chests(const std::vector<Held>& held) {
        Json list = Json::array();
        int64_t id = 1;
        for (const Held& h : held)
            list.push_back(Json{
                {"once_id", id++},
                {"_chest_id", h.chest},
                {"_chest_start_time", clock->LocalNow().AddMinutes(h.readyInMinutes).ToString()},
                {"_is_open_time", h.running}});
        WriteSave("ChestDataManage.json", list.dump());
    }
    // A tap through the UI hit test.
    static bool Tap(engine::Transform* widget) { return engine::UI::ClickWidget(widget).clicked; }
    static bool Tap(const engine::Ref<engine::Button>& b) { return b && Tap(b->GetTransform()); }
    static int64_t Diamonds() { return PlayerDataManage::_instance->GetDiamondNumber(); }
    static int64_t Props(int type) { return PlayerDataManage::_instance->GetPropNumber(type); }
    static int Fragments() {
        int n = 0;
        for (const auto& [type, role] : RolesDataManage::_instance->_rolesList)
            n += role->piece_number;
        return n;
    }
    // Waits for the chest opening's flight and taps through its cards until it closes; answers
    // the cards shown.
    int TapThroughOpening() {
        ChestBoxOpen& open = *ChestBoxOpen::_instence();
        StepSeconds(1.6);
        int taps = 0;
        while (open.IsShowing() && taps < 100) {
            if (Tap(open._openButton)) ++taps;
            StepSeconds(0.3);
        }
        StepSeconds(1);
        return open.Cards();
    }
};

}  // namespace shop_test
