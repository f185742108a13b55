/*
 * Forwards the main menu's calls to the lobby's screens and managers, looking each target up anew
 * at the call and keeping no reference in between. An absent target is skipped, and the two
 * queries then answer 0 and false.
 */
#include "lobby/main_ui_calls.h"

#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/super_settlement.h"
#include "data/player_data_manage.h"
#include "lobby/camera_move.h"
#include "lobby/challenge_layer.h"
#include "lobby/challenge_settlement.h"
#include "lobby/level_information.h"
#include "lobby/role_control.h"
#include "lobby/roles_data_manage.h"
#include "services/comment_pop.h"

namespace MainUICalls {

int RoleSatisfyNumber() {
    RolesDataManage* roles = RolesDataManage::_instance.Get();
    if (!roles) return 0;
    int n = 0;
    // Counted afresh on each call, so nothing here can go stale: three roles of which two pass
    // IsUpRoleLevel give 2.
    for (const auto& [type, record] : roles->_rolesList)
        if (roles->IsUpRoleLevel(type)) ++n;
    return n;
}

bool IsNeedAD() {
    return PlayerDataManage::_instance && PlayerDataManage::_instance->Getis_need_AD();
}

void CloseSettlements() {
    // The three tests are independent, so an absent screen does not keep the others open.
    if (SettlementUIControl* s = SettlementUIControl::_SettlementUIControl.Get())
        s->CloseSettlementWin_Aim();
    if (SuperSettlement* s = SuperSettlement::_SuperSettlement.Get())
        s->CloseSuperSettlementWin_Aim();
    if (ChallengeSettlement* s = ChallengeSettlement::_ChallengeSettlement.Get())
        s->CloseSettlementWin_Aim();
}

void ShowCommentPop() {
    if (CommentPop* pop = CommentPop::_instence.Get()) pop->ShowThisLayer();
}

void ShowChallengeLayer() {
    if (ChallengeLayer* layer = ChallengeLayer::_instence.Get()) layer->ShowThisLayer(false);
}

void OpenSetUpPlane() {
    // SetUp.OpenSetUpPlane()
}

void OpenLevelInformation() {
    if (LevelInformation* panel = LevelInformation::_instence()) panel->ShowThisLayer();
    // Runs whether or not the panel was found, so the map closes in both cases.
    if (CameraMove* cam = CameraMove::Instance.Get()) cam->CloseMap();
    // TurntableControl.PersonalInformation()
}

void CloseRolePlane() {
    if (RoleControl* panel = RoleControl::_RoleControl.Get()) panel->CloseRolePlane();
}

void RolePlaneUpdata() {
    if (RoleControl* panel = RoleControl::_RoleControl.Get()) panel->RolePlaneUpdata();
}

}  // namespace MainUICalls
