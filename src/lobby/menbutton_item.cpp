/*
 * Handles a tap on a menu button by switching the lobby to that button's page. OnClick prepares
 * the camera and background, hands the slide or map turn to MenuMove, and refreshes the page's
 * contents. It then records the new page in the shared MenubuttonControl and sends "Accept"
 * upwards, which leads back to UpDataOtherButton on the buttons. The old page must be read from
 * the control before it is overwritten, because the slide needs both pages.
 */
#include "lobby/menbutton_item.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "lobby/camera_move.h"
#include "lobby/economy_calls.h"
#include "lobby/main_ui_manager.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"
#include "lobby/role_control.h"
#include "services/audio_manager.h"

namespace {

// Switches the image's raycast target along with the button, so that while off it neither reacts
// nor catches touches meant for what lies beneath.
void SetSpecialButtonTappable(bool on) {
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    if (!menu || !menu->rangdom_level) return;
    if (auto* image = menu->rangdom_level->GetComponent<engine::Image>())
        image->SetRaycastTarget(on);
    if (auto* button = menu->rangdom_level->GetComponent<engine::Button>())
        button->SetInteractable(on);
}

}  // namespace

void MenbuttonItem::Start() {
    // Only the map button sets the starting state, so the lobby begins with the map as its open
    // page.
    if (type != MenubuttonType::Men_map) return;
    if (MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get()) {
        control->Button_type = MenubuttonType::Men_map;
        control->now_plane = plane;
    }
    SendAcceptUpwards();
}

// Climbs from the parent to the root, so the control is reached at whatever height it sits above
// the button.
void MenbuttonItem::SendAcceptUpwards() {
    for (engine::Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        t->GetGameObject()->SendMessage("Accept");
}

void MenbuttonItem::OnClick() {
    MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get();
    MenuMove* move = MenuMove::_MenuMove.Get();
    // Taps during a running move are dropped here because MenuMove would refuse the slide while
    // the control still recorded the new page.
    if (!control || control->Button_type == type || (move && move->is_play)) return;
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::BigButton, false);
    MainUIManager* menu = MainUIManager::_MainUIManager.Get();
    CameraMove* cam = CameraMove::Instance.Get();
    auto* anim = control->GetComponent<engine::Animator>();
    const MenubuttonType open = control->Button_type;
    if (type == MenubuttonType::Men_map) {
        if (cam) cam->OpenMap();
        SetSpecialButtonTappable(true);
        // The old page vanishes at once by scale; TurnMap moves no page.
        if (control->now_plane) control->now_plane->GetTransform()->SetLocalScale({0, 0, 0});
        if (anim) anim->Play("LevelTip", 4);
        if (move) move->TurnMap();
    } else {
        if (cam) cam->CloseMap();
        if (open == MenubuttonType::Men_map) {
            SetSpecialButtonTappable(false);
            if (menu) {
                if (menu->BlueBG) menu->BlueBG->SetActive(true);
                if (menu->ZhiDan) menu->ZhiDan->SetActive(true);
                // MenuTipAnimtion starts no wiggle while is_play_menubutton is set, so clearing it
                // lets a later call pick a button.
                if (menu->is_play_mapAn) menu->is_play_menubutton = false;
            }
            if (anim) {
                anim->Play("CloseLevelTip", 4);
                anim->Play("OpenBlueBG", 5);
            }
        }
        if (open == MenubuttonType::Men_role)
            if (RoleControl* roles = RoleControl::_RoleControl.Get())
                roles->is_OpenRolePlane = false;
        engine::Transform* now = control->now_plane ? control->now_plane->GetTransform() : nullptr;
        engine::Transform* next = plane ? plane->GetTransform() : nullptr;
        if (move) {
            // The direction follows button order: from the map (2) to tasks (0), 0 < 2 brings the
            // page in from the left; to the chests (4) it comes from the right.
            if (static_cast<int>(type) < static_cast<int>(open))
                move->MenuMoveRight(now, next);
            else
                move->MenuMoveLeft(now, next);
        }
    }
    LobbyToEconomy::SetMailUpdateRedPoint(type != MenubuttonType::Men_mail);
    // Hidden for every page first and shown again below for the chest page alone, so this order
    // matters.
    LobbyToEconomy::HideChestPanel();
    LobbyToEconomy::OpenPageContents(static_cast<int>(type));
    if (type == MenubuttonType::Men_role)
        if (RoleControl* roles = RoleControl::_RoleControl.Get()) roles->InitRoles();
    if (type == MenubuttonType::Men_box) LobbyToEconomy::ShowChestPanel();
    // Both fields must be set before the message goes out, since the buttons compare their type
    // with Button_type when repainting.
    control->Button_type = type;
    control->now_plane = plane;
    SendAcceptUpwards();
}

void MenbuttonItem::UpDataOtherButton() {
    MenubuttonControl* control = MenubuttonControl::_MenubuttonControl.Get();
    const bool open = control && control->Button_type == type;
    const bool map = type == MenubuttonType::Men_map;
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(open ? Selected : UnSelect);
    if (engine::Transform* base = GetTransform()->Find("底图"))
        if (auto* image = base->GetGameObject()->GetComponent<engine::Image>())
            image->SetSprite(open ? Selected_Base : UnSelect_Base);
    if (auto* rect = engine::RectTransform::Of(GetTransform())) {
        // Going from the map to the mail page, the mail button grows from 120 to 140 and the map
        // button drops from 172.8 to 144.
        const float h =
            open ? (map ? kOpenMapHeight : kOpenHeight) : (map ? kClosedMapHeight : kClosedHeight);
        rect->SetSizeDelta({rect->SizeDelta().x, h});
    }
}
