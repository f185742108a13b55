/*
 * Fills the role-unlock cell of a reward row and brings a role's model out beside it. Build makes
 * the widgets and loads both sprite sets; SetData then picks the green or violet look by
 * is_finish, writes the texts and places the model at scale zero. Half a second later Come grows
 * the model, and Out hides it. Each widget is checked before use, so a cell that lacks one still
 * fills the rest.
 */
#include "lobby/un_look_people.h"

#include "data/device_language.h"
#include "data/read_roles_data.h"
#include "data/read_text_config.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"

using namespace LobbyWidgets;

engine::GameObject* UnLookPeople::Build(engine::Transform* parent) {
    auto* cell = Rect("UnLookPeople", parent, {700, 120});
    auto* u = cell->AddComponent<UnLookPeople>();
    engine::Transform* t = cell->GetTransform();
    u->_leftImage = StillImage("Left", t, {100, 120}, {-300, 0});
    u->_rightImage = StillImage("Right", t, {100, 120}, {300, 0});
    u->_lookImage = StillImage("Lock", t, {80, 80}, {200, 0});
    u->_name = Label("Name", t, {400, 50}, {0, 25});
    u->_describe = Label("Des", t, {400, 50}, {0, -25});
    u->_lookText = Label("LockText", t, {160, 50}, {200, -45});
    const std::string dir = "UI/LevelInfo/";
    u->_leftViolet = engine::Sprite::Load(dir + "left_violet");
    u->_leftGree = engine::Sprite::Load(dir + "left_green");
    u->_rightViolet = engine::Sprite::Load(dir + "right_violet");
    u->_rightGree = engine::Sprite::Load(dir + "right_green");
    return cell;
}

// The base class gets the ids first; the look below then follows is_finish. A finished cell turns
// green and hides the lock with its text, an unfinished one turns violet and shows both.
void UnLookPeople::SetData(int idOrType, int _id) {
    CountBase::SetData(idOrType, _id);
    const engine::Color nameColour = is_finish
                                         ? engine::Color(224 / 255.f, 227 / 255.f, 218 / 255.f, 1)
                                         : engine::Color(110 / 255.f, 10 / 255.f, 85 / 255.f, 1);
    const engine::Color desColour = is_finish ? engine::Color(29 / 255.f, 82 / 255.f, 7 / 255.f, 1)
                                              : engine::Color(94 / 255.f, 0, 71 / 255.f, 1);
    if (_leftImage) _leftImage->SetSprite(is_finish ? _leftGree : _leftViolet);
    if (_rightImage) _rightImage->SetSprite(is_finish ? _rightGree : _rightViolet);
    if (_lookImage) _lookImage->GetGameObject()->SetActive(!is_finish);
    if (_lookText) _lookText->GetGameObject()->SetActive(!is_finish);
    if (_name) _name->SetColor(nameColour);
    if (_describe) _describe->SetColor(desColour);
    // The scene is searched only while no model is held. The role's Type is cast to a number to
    // complete the path, so Type 3 looks for an object whose path ends in Soldier3.
    if (ReadRolesData::_instance && !playerMode) {
        auto row = ReadRolesData::_instance->GetStaticDataByID(idOrType);
        playerMode = engine::GameObject::Find(std::string(kModelPath) +
                                              std::to_string(static_cast<int>(row->Type)));
    }
    // The timer finds Come by this string through the ENGINE_METHODS table, so a rename has to
    // change the method, the table and this call together.
    Invoke("Come", 0.5f);
    GetText();
    FontLaugSize();
    if (playerMode) {
        engine::Transform* m = playerMode->GetTransform();
        // The move takes the model off the path it was found under; from then on playerMode is how
        // the cell reaches it. Parenting comes before the position because that is local to the
        // new parent.
        if (engine::Transform* row = GetTransform()->Parent()) m->SetParent(row, false);
        m->SetLocalPosition({-30, -130, 100});
        // Half a turn about the vertical axis.
        m->SetLocalRotation(engine::Quaternion(0, 1, 0, 0));
        // Zero scale keeps the model out of sight until Come runs.
        m->SetLocalScale({0, 0, 0});
        is_cloneMood = true;
    }
}

// TextID is built into the table keys: 3 reads 用户升级项3名称 for the name and 用户升级项3描述 for the
// description.
void UnLookPeople::GetText() {
    if (_lookText) _lookText->SetText(Txt("UI", "Unlock"));
    const std::string n = std::to_string(TextID);
    if (_name) _name->SetText(Txt("用户升级项名称", "用户升级项" + n + "名称"));
    if (_describe) _describe->SetText(Txt("用户升级项描述", "用户升级项" + n + "描述"));
}

// German gets 35 instead of 40; without the text table the size is 40 too.
void UnLookPeople::FontLaugSize() {
    if (!_lookText) return;
    const bool german = ReadTextConfig::_instance &&
                        ReadTextConfig::_instance->SystemLanguage == DeviceLanguage::German;
    _lookText->SetFontSize(german ? 35 : 40);
}

// Starts again from zero scale, so a repeated call replays the growth to 65 over half a second.
void UnLookPeople::Come() {
    if (!playerMode) return;
    playerMode->SetActive(true);
    playerMode->GetTransform()->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(playerMode->GetTransform(), 65, 0.5f);
}

void UnLookPeople::Out() {
    if (playerMode) playerMode->SetActive(false);
}
