// Grows the squad between battles: opens the role page when a role can be levelled up or
// advanced, presses that role's card, buys levels while they can be paid, advances a role at
// the top of its first stage, and closes the page again. The cheapest purchase goes first.
#include <limits>
#include <set>

#include "app/errand.h"
#include "app/screen_looks.h"
#include "app/wording.h"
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

bool CanBuy(const RolesDataManage& r, RoleType t) {
    return r.IsUpRoleLevel(t) || CanAdvance(r, t);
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
                if (paid)
                    host.Say(std::string(advance ? "advanced " + role
                                                 : "bought level " + std::to_string(level + 1) +
                                                       " of " + role) +
                             " for " + std::to_string(gold) + " gold, " +
                             Counted(diamonds, "diamond") + ", " + Counted(pieces, "fragment"));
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
            if (record->level <= 0 || skipped_.count(t) || !CanBuy(roles, t)) continue;
            if (roles.GetNeedGold(t) < price) {
                price = roles.GetNeedGold(t);
                best = t;
            }
        }
        return best;
    }

    std::set<RoleType> skipped_;  // roles whose card or button would not take a press
};

[[maybe_unused]] const bool kRegistered =
    RegisterErrand({480, "grow the squad", [] { return std::make_unique<GrowSquad>(); }});

}  // namespace

}  // namespace app
