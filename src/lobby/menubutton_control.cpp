/*
 * Publishes itself as the shared instance from Awake to OnDestroy, and on Accept calls
 * UpDataOtherButton on the menu buttons found beneath it.
 */
#include "lobby/menubutton_control.h"

#include "lobby/menbutton_item.h"

engine::Ref<MenubuttonControl> MenubuttonControl::_MenubuttonControl;

void MenubuttonControl::Awake() {
    _MenubuttonControl = this;
}

void MenubuttonControl::OnDestroy() {
    if (_MenubuttonControl.Get() == this) _MenubuttonControl.Reset();
}

void MenubuttonControl::Accept() {
    for (MenbuttonItem* item : GetComponentsInChildren<MenbuttonItem>(true))
        item->UpDataOtherButton();
}
