#include "enemies/lobby_calls.h"

#include "lobby/special_stage_data_manage.h"

namespace EnemiesToLobby {

int IsSpecialStage() {
    SpecialStageDataManage* special = SpecialStageDataManage::_instance.Get();
    return special ? special->IsSpecialStage() : 0;
}

}  // namespace EnemiesToLobby
