// Grows the squad between battles: opens the role page when a role can be levelled up or
// advanced, presses that role's card, buys levels while they can be paid, advances a role at
// the top of its first stage, and closes the page again. The cheapest purchase goes first.
// A role at the top of its first stage that has not advanced draws no more fragments from
// chests, so the level that takes it there is bought only when the fragments left after it
// also pay the advance: a role stuck at the top short of them could never advance.
#include <limits>
#include <set>

#include "app/errand.h"
#include "app/player_actions.h"
#include "app/role_advance.h"
#include "app/screen_looks.h"
#include "app/wording.h"
#include "data/read_roles_data.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"
#include "lobby/role_control.h"
#include "lobby/role_item.h"
#include "lobby/roles_data_manage.h"

namespace app {

namespace {

using DataStruct::RoleType;

bool CanAdvance(const RolesDataManage& r, RoleType t) {
    return r.GetRoleLevel(t) > 0 && r.IsRoleMax(t) && !r.IsAdvanced(t) && r.IsEnoughByPiece(t) &&
           r.IsEnoughByGold(t) && r.IsEnoughByDiamond(t);
}

// The fragments the role's level-up takes: when it takes a role that has not advanced to the top
// of its stage, with those of the advance after it.
int FragmentsWanted(const RolesDataManage& r, RoleType t, const RolesSaveData& role) {
    if (r.IsAdvanced(t) || role.level + 1 < role.MaxLevel) return r.GetNeedPiece(t);
    const auto top = ReadRolesData::_instance
                         ? ReadRolesData::_instance->GetStaticData(t, r.GetRoleLevel(t) + 1)
                         : nullptr;
    return r.GetNeedPiece(t) + (top ? top->PieceNumber : 0);
}

// A level-up the role can pay but that waits for the fragments of the advance.
bool Held(const RolesDataManage& r, RoleType t, const RolesSaveData& role) {
    return r.IsUpRoleLevel(t) && role.piece_number < FragmentsWanted(r, t, role);
}

bool CanBuy(const RolesDataManage& r, RoleType t, const RolesSaveData& role) {
    return (r.IsUpRoleLevel(t) && !Held(r, t, role)) || CanAdvance(r, t);
}

class GrowSquad final : public Errand {
  public:
    bool Step(ErrandHost& host) override {
        if (!host.LobbySettled()) return false;
        RoleControl* panel = RoleControl::_RoleControl.Get();
        RolesDataManage* roles = RolesDataManage::_instance.Get();
        MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get();
        MainUIManager* menu = MainUIManager::_MainUIManager.Get();
        if (!panel || !roles || !control || !menu || menu->menu_buttin.size() < 3) return false;
        const bool open = control->Button_type == MenubuttonType::Men_role;
        for (const auto& [t, record] : roles->_rolesList)
            if (record->level > 0 && Held(*roles, t, *record) && held_.insert(t).second)
                host.Say("keeps the " + RoleName(t) + " at level " + std::to_string(record->level) +
                         " until its fragments pay the advance too (" +
                         std::to_string(record->piece_number) + " of " +
                         std::to_string(FragmentsWanted(*roles, t, *record)) + ")");
        if (MenuMove* move = MenuMove::_MenuMove.Get(); move && move->is_play) return open;
        const RoleType want = Wanted(*roles);
        if (!open) {
            if (want == RoleType::NONE) return false;
            if (!host.Tap(menu->menu_buttin[1]->GetTransform(), "the roles tab"))
                skipped_.insert(want);
            return true;
        }
        if (!host.Paced(0.3)) return true;
        if (!panel->is_OpenRoleExplicit) {
            if (want == RoleType::NONE) {
                host.Tap(menu->menu_buttin[2]->GetTransform(), "the map tab, leaving the roles");
                return true;
            }
            RoleItem* card = panel->CardOf(want);
            const std::string name = "the " + RoleName(want) + " card";
            if (!card || !host.Tap(card->GetTransform(), name)) {
                host.Say(name + " takes no press; it is left until the next battle");
                skipped_.insert(want);
            }
            return true;
        }
        // The details are open; the advance show and a weapon swap are waited out.
        if (panel->is_change_weapon || !Shown(panel->Back)) return true;
        const RoleType t = panel->Role_type;
        if (t == want) {
            const bool advance = roles->IsRoleMax(t);
            engine::GameObject* button =
                (advance ? panel->advanced_Button : panel->uplevel_button).Get();
            const int level = panel->roledata.level;
            const auto gold = roles->GetNeedGold(t);
            const int diamonds = roles->GetNeedDiamond(t), pieces = roles->GetNeedPiece(t);
            const std::string role = RoleName(t);
            if (Usable(button) &&
                host.Tap(button->GetTransform(), advance ? "advance" : "level up")) {
                const bool paid = advance ? roles->IsAdvanced(t) : panel->roledata.level != level;
                if (paid) {
                    host.Say(std::string(advance ? "advanced " + role
                                                 : "bought level " + std::to_string(level + 1) +
                                                       " of " + role) +
                             " for " + std::to_string(gold) + " gold, " +
                             Counted(diamonds, "diamond") + ", " + Counted(pieces, "fragment"));
                    host.Did("role details", advance ? "advance the role" : "level up the role");
                }
                return true;
            }
            skipped_.insert(t);
        }
        host.Tap(panel->Back->GetTransform(), "back on the role details");
        return true;
    }

    void BattleBegun() override { skipped_.clear(); }

  private:
    // The role whose next purchase is the cheapest in gold, or none.
    RoleType Wanted(const RolesDataManage& roles) const {
        RoleType best = RoleType::NONE;
        int64_t price = std::numeric_limits<int64_t>::max();
        for (const auto& [t, record] : roles._rolesList) {
            if (record->level <= 0 || skipped_.count(t) || !CanBuy(roles, t, *record)) continue;
            if (roles.GetNeedGold(t) < price) {
                price = roles.GetNeedGold(t);
                best = t;
            }
        }
        return best;
    }

    std::set<RoleType> skipped_;  // roles whose card or button would not take a press
    std::set<RoleType> held_;     // roles whose hold for the advance's fragments was told
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({480, "grow the squad", [] { return std::make_unique<GrowSquad>(); }});
[[maybe_unused]] const bool kActions =
    RegisterActions({{"role details", "level up the role"}, {"role details", "advance the role"}});

}  // namespace

bool ARoleWaitsForItsAdvance() {
    const RolesDataManage* roles = RolesDataManage::_instance.Get();
    if (!roles) return false;
    for (const auto& [t, record] : roles->_rolesList)
        if (record->level > 0 && Held(*roles, t, *record)) return true;
    return false;
}

}  // namespace app
