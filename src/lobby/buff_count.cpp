/*
 * Builds one buff cell and dresses it for a buff and for whether its level is reached. Build
 * creates the images and labels and loads every sprite once, so SetData only swaps between them.
 * SetData runs the base class first, picks icon, background and text colours by is_finish, and
 * ends in GetText, which fills the words from TextID and then fits the name's font size to the
 * language. Build puts no buff into the cell, so a SetData call has to follow.
 */
#include "lobby/buff_count.h"

#include "data/device_language.h"
#include "data/read_buff_data.h"
#include "data/read_text_config.h"
#include "lobby/lobby_widgets.h"

using namespace LobbyWidgets;
using DataStruct::BuffType;

engine::GameObject* BuffCount::Build(engine::Transform* parent) {
    auto* cell = Rect("BuffCount", parent, {700, 120});
    auto* b = cell->AddComponent<BuffCount>();
    b->_backGround = StillImage("BackGround", cell->GetTransform(), {700, 120});
    b->_goldIcon = StillImage("Icon", cell->GetTransform(), {90, 90}, {-280, 0});
    b->_buffName = Label("Name", cell->GetTransform(), {450, 50}, {40, 25});
    b->_buffDes = Label("Des", cell->GetTransform(), {450, 50}, {40, -25});
    const std::string dir = "UI/LevelInfo/";
    auto load = [&](const char* n) { return engine::Sprite::Load(dir + n); };
    b->_spHp = load("buff_hp");
    b->_spHpNo = load("buff_hpNo");
    b->_spGold = load("buff_gold");
    b->_spGoldNo = load("buff_goldNo");
    b->_spExp = load("buff_exp");
    b->_spExpNo = load("buff_expNo");
    b->_spAttack = load("buff_attack");
    b->_spAttackNo = load("buff_attackNo");
    b->_spSpeed = load("buff_speed");
    b->_spSpeedNo = load("buff_speedNo");
    b->_spCrit = load("buff_crit");
    b->_spCritNo = load("buff_critNo");
    b->_spBgFinish = load("bg_finish");
    b->_spBgNoFinish = load("bg_noFinish");
    return cell;
}

void BuffCount::SetData(int idOrType, int _id) {
    // is_finish and TextID are inherited and read further down, so the base call comes before any
    // use of them.
    CountBase::SetData(idOrType, _id);
    auto buff =
        ReadBuffData::_instance ? ReadBuffData::_instance->BuffDataList.Find(idOrType) : nullptr;
    // With no record for the id the icon keeps the sprite it had, while background, colours and
    // words are still updated.
    if (buff && _goldIcon) {
        const engine::SpriteRef *plain = nullptr, *no = nullptr;
        switch (buff->Type) {
            case BuffType::UP_HP:
                plain = &_spHp, no = &_spHpNo;
                break;
            case BuffType::UP_GOLD:
                plain = &_spGold, no = &_spGoldNo;
                break;
            case BuffType::UP_EXP:
                plain = &_spExp, no = &_spExpNo;
                break;
            case BuffType::UP_DAMAGE:
                plain = &_spAttack, no = &_spAttackNo;
                break;
            case BuffType::UP_FREQUENCY:
                plain = &_spSpeed, no = &_spSpeedNo;
                break;
            case BuffType::UP_CHANCE:
                plain = &_spCrit, no = &_spCritNo;
                break;
            // A type without a sprite pair leaves plain null, and the icon is then not touched.
            default:
                break;
        }
        // A reached level shows the sprite whose name ends in No.
        if (plain) _goldIcon->SetSprite(is_finish ? *no : *plain);
    }
    if (_backGround) _backGround->SetSprite(is_finish ? _spBgFinish : _spBgNoFinish);
    if (_buffName)
        _buffName->SetColor(is_finish ? engine::Color(224 / 255.f, 227 / 255.f, 218 / 255.f, 1)
                                      : engine::Color(110 / 255.f, 10 / 255.f, 85 / 255.f, 1));
    if (_buffDes)
        _buffDes->SetColor(is_finish ? engine::Color(29 / 255.f, 82 / 255.f, 7 / 255.f, 1)
                                     : engine::Color(94 / 255.f, 0, 71 / 255.f, 1));
    GetText();
}

void BuffCount::GetText() {
    // The number goes into the middle of the second argument: TextID 3 gives 用户升级项3名称 for the name
    // and 用户升级项3描述 for the description.
    const std::string n = std::to_string(TextID);
    if (_buffName) _buffName->SetText(Txt("用户升级项名称", "用户升级项" + n + "名称"));
    if (_buffDes) _buffDes->SetText(Txt("用户升级项描述", "用户升级项" + n + "描述"));
    FontLaugSize();
}

void BuffCount::FontLaugSize() {
    if (!_buffName) return;
    // Without a text table the language counts as English, which gives size 40.
    const DeviceLanguage lang = ReadTextConfig::_instance
                                    ? ReadTextConfig::_instance->SystemLanguage
                                    : DeviceLanguage::English;
    _buffName->SetFontSize(
        lang == DeviceLanguage::Portuguese || lang == DeviceLanguage::Spanish ? 30 : 40);
}
