// The main menu's part in the stage map and the bottom menu: the arrows toward the newest
// stage, the jump to it, and the wiggle of menu buttons whose pages have something waiting.
#include "engine/anim/animator.h"
#include "lobby/camera_move.h"
#include "lobby/economy_calls.h"
#include "lobby/main_ui_calls.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menbutton_item.h"
#include "lobby/menubutton_control.h"
#include "lobby/services_calls.h"

namespace {
constexpr int kMenuButtons = 5;
}

void MainUIManager::LevelPositioning() {
    LobbyToServices::PlaySmallButton();
    if (CameraMove* cam = CameraMove::Instance.Get()) cam->JumpLevel(false);
}

bool MainUIManager::IsComplete(int m_type) const {
    switch (m_type) {
        case 0: {
            const auto [tasks, achievements] = LobbyToEconomy::AchiveNumber();
            return tasks + achievements > 0;
        }
        case 1:
            return MainUICalls::RoleSatisfyNumber() > 0;
        case 2:
            return !IsComplete(0) && !IsComplete(1) && !IsComplete(4);
        case 3:
            return !LobbyToEconomy::MailIds().empty();
        case 4:
            return LobbyToEconomy::GetFreeChestNumber() > 0;
        default:
            return false;
    }
}

void MainUIManager::MenuTipAnimtion() {
    is_play_mapAn = IsComplete(2);
    if (is_play_menubutton) return;
    // One button wiggles at a time: the flag stays set from the start of a wiggle until its
    // end event, and is left clear only when no button has anything waiting.
    MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get();
    for (int tries = 0; tries < kMenuButtons; ++tries) {
        const int index = menuTipAn_index % kMenuButtons;
        ++menuTipAn_index;
        engine::GameObject* button =
            index < static_cast<int>(menu_buttin.size()) ? menu_buttin[index].Get() : nullptr;
        auto* item = button ? button->GetComponent<MenbuttonItem>() : nullptr;
        const bool open = control && item && control->Button_type == item->type;
        if (item && !open && IsComplete(index)) {
            is_play_menubutton = true;
            if (auto* anim = button->GetComponent<engine::Animator>())
                anim->Play("menubutton_dong", 0);
            return;
        }
    }
}

void MainUIManager::UpdatePositioning() {
    const int direction = CameraMove::Instance ? CameraMove::Instance->PositionDirection() : 0;
    if (down_positioning) down_positioning->SetActive(direction == 1);
    if (up_positioning) up_positioning->SetActive(direction == 2);
}
