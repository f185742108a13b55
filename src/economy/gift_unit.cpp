/*
 * Fills one content row of a gift window and supplies the naming helpers that the pop-up's tiles
 * use as well. SetData tries TypeKey first and turns to the chest names only for type 5. Each
 * widget is checked on its own, so a row lacking one still fills the others.
 */
#include "economy/gift_unit.h"

#include "data/read_text_config.h"
#include "lobby/lobby_widgets.h"
#include "services/ui_data_manger.h"

using namespace LobbyWidgets;

// Type 5 has no key here because a chest's name depends on its id as well; callers take an empty
// answer as the sign to look at the id.
std::optional<std::string> GiftUnit::TypeKey(int type) {
    switch (type) {
        case 1:
            return "Diamond";
        case 2:
            return "Gold";
        case 3:
            return "Bomb";
        case 4:
            return "SlowDown";
        case 6:
            return "Acceleration";
        case 7:
            return "SignalGun";
        default:
            return std::nullopt;
    }
}

std::string GiftUnit::Text(const std::string& type, const std::string& key) {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage(type, key) : key;
}

void GiftUnit::SetData(const DataStruct::GiftPakageItems& data) {
    if (rewardIcon && UIDataManger::_UIDataManger)
        rewardIcon->SetSprite(UIDataManger::_UIDataManger->GetTypeSprite(data.type, data.id));
    // The amount is written in full, so 1500 reads "x1500", where the pop-up's tile passes its
    // number through UnitConversion.
    if (rewardNumber) rewardNumber->SetText("x" + std::to_string(data.number));
    if (!rewardName) return;
    if (auto key = TypeKey(data.type)) {
        rewardName->SetText(Text("UI", *key));
        return;
    }
    if (data.type != 5) return;
    // The window's chest names are crossed: chest 1002 shows the name kept under 1003.
    switch (data.id) {
        case 1002:
            rewardName->SetText(Text("宝箱名", "宝箱1003名称"));
            break;
        case 1003:
            rewardName->SetText(Text("宝箱名", "宝箱1002名称"));
            break;
        case 1004:
            rewardName->SetText(Text("宝箱名", "宝箱1004名称"));
            break;
        // An unlisted chest id keeps whatever name the row already showed, as does an unknown type
        // above.
        default:
            break;
    }
}

GiftUnit* GiftUnit::Build(const std::string& name, engine::Transform* parent, float y) {
    auto* row = Rect(name, parent, {600, 100}, {0, y});
    // The caller gives only the height; the children's places are relative to the row.
    auto* u = row->AddComponent<GiftUnit>();
    u->rewardIcon = StillImage("rewardIcon", row->GetTransform(), {90, 90}, {-220, 0});
    u->rewardNumber = Label("rewardNumber", row->GetTransform(), {160, 60}, {180, 0});
    u->rewardName = Label("rewardName", row->GetTransform(), {260, 60}, {-20, 0});
    return u;
}
