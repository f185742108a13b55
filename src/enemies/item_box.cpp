#include "enemies/item_box.h"

void ItemBox::OpenBox() {}
void ItemBox::ShowItem() {}
void ItemBox::MoveItem() {}
void ItemBox::HideBox() {}
void ItemBox::HideJumpObj() {}
void ItemBox::AddBUFF() {}
bool ItemBox::Is_Enter() {
    return false;
}
void ItemBox::RemoveBox() {}
void ItemBox::Start() {}
void ItemBox::Update() {}
