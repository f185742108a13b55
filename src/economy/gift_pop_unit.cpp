/*
 * Fills one tile from one reward item, naming it through GiftUnit's key table, or by chest id for
 * type 5.
 */
#include "economy/gift_pop_unit.h"

#include "economy/gift_unit.h"
#include "services/ui_data_manger.h"

void GiftPopUnit::SetData(const DataStruct::GiftPakageItems& data) {
    if (icon && UIDataManger::_UIDataManger)
        icon->SetSprite(UIDataManger::_UIDataManger->GetTypeSprite(data.type, data.id));
    if (number) number->SetText(UIDataManger::UnitConversion(static_cast<float>(data.number)));
    if (!name) return;
    if (auto key = GiftUnit::TypeKey(data.type)) {
        name->SetText(GiftUnit::Text("UI", *key));
        return;
    }
    // The text key is built from the chest's own id, without GiftUnit's crossing. Other items
    // leave the name as it was.
    if (data.type == 5 && (data.id == 1002 || data.id == 1003 || data.id == 1004))
        name->SetText(GiftUnit::Text("宝箱名", "宝箱" + std::to_string(data.id) + "名称"));
}
