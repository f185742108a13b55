#include "lobby/level_pop_layer.h"

#include <cmath>

#include "data/player_data_manage.h"
#include "data/read_buff_data.h"
#include "data/read_roles_data.h"
#include "data/read_text_config.h"
#include "lobby/buff_data_manage.h"
#include "lobby/lobby_widgets.h"
#include "lobby/naval_guide_manager.h"

using namespace LobbyWidgets;
using DataStruct::BuffType;
using DataStruct::RoleType;

engine::Ref<LevelPopLayer> LevelPopLayer::_instence;

namespace {
std::string Txt(const std::string& type, const std::string& key) {
    // Before the table has loaded the label keeps its key; the settings' refresh sets it later.
    if (!ReadTextConfig::_instance || !ReadTextConfig::_instance->HasText(type, key)) return key;
    return ReadTextConfig::_instance->GetTextLanguage(type, key);
}
}  // namespace

LevelPopLayer* LevelPopLayer::Build(engine::Transform* canvas) {
    auto* root = Rect("LevelPopLayer", canvas, {1080, 1920});
    auto* mask = Panel("Mask", root->GetTransform(), {1080, 1920});
    auto* body = Rect("HideShowLayer", root->GetTransform(), {800, 1000});
    auto* title = Label("Title", body->GetTransform(), {700, 100}, {0, 400});
    auto* level = Label("LevelText", body->GetTransform(), {200, 100}, {0, 250});
    auto* bonus = Rect("NoPlayerReward", body->GetTransform(), {700, 300});
    auto* icon = Panel("Icon", bonus->GetTransform(), {120, 120}, {-250, 0});
    icon->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* kind = Label("RewardType", bonus->GetTransform(), {300, 80}, {0, 0});
    auto* add = Label("RewardAdd", bonus->GetTransform(), {200, 80}, {250, 0});
    auto* role = Rect("PlayerReward", body->GetTransform(), {700, 300});
    auto* portrait = Panel("PlayerIcon", role->GetTransform(), {200, 200}, {0, 50});
    portrait->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* name = Label("PlayerName", role->GetTransform(), {400, 80}, {0, -120});
    auto* confirm = ButtonWidget("ConfirmButton", body->GetTransform(), {300, 100}, {0, -400});
    auto* confirmText = Label("Text", confirm->GetTransform(), {280, 90});

    auto* p = root->AddComponent<LevelPopLayer>();
    p->_hideShowLayer = body;
    p->_mask = mask->GetComponent<engine::Image>();
    p->_title = title;
    p->_levelText = level;
    p->_NoPlayerReward = bonus;
    p->_icon = icon->GetComponent<engine::Image>();
    p->_rewardType = kind;
    p->_rewardAdd = add;
    p->_PlayerReward = role;
    p->_playerIcon = portrait->GetComponent<engine::Image>();
    p->_playerName = name;
    p->_confirmButton = confirm;
    p->_confirmText = confirmText;
    body->SetActive(false);
    mask->SetActive(false);
    return p;
}

void LevelPopLayer::Awake() {
    _instence = this;
}

void LevelPopLayer::OnDestroy() {
    if (_instence.Get() == this) _instence.Reset();
}

void LevelPopLayer::Start() {
    if (_confirmText) _confirmText->SetText(Txt("UI", "Confirm"));
    if (_confirmButton) _confirmButton->OnClick().Subscribe([this] { CloseThisLayer(); }, this);
    FontLaugSize();
}

void LevelPopLayer::FontLaugSize() {
    if (_title) _title->SetFontSize(67);
}

void LevelPopLayer::ShowThisLayer() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p || !p->_save_data.is_upLevel) return;
    if (_hideShowLayer) _hideShowLayer->SetActive(true);
    if (_mask) {
        _mask->SetColor(engine::Color(0, 0, 0, 0.7f));
        _mask->GetGameObject()->SetActive(true);
    }
    Latelevel = p->GetPlayerLevel();
    SetData();
    p->_save_data.is_upLevel = false;
    p->SaveData();
    p->SetFirtInLevelLayer(false);
}

void LevelPopLayer::SetData() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p) return;
    if (_levelText) _levelText->SetText(std::to_string(p->GetPlayerLevel()));
    const std::vector<int> grant = p->GetPlayerLevelUpData(p->GetPlayerLevel());
    if (grant.size() < 2) return;
    if (grant[0] == 0) {
        IsBuff(grant[1]);
    } else {
        IsPlayer(grant[1]);
    }
}

std::string LevelPopLayer::BonusText(float factor) {
    // Whole percent, rounded as the level panel shows it: 1.15 in float arithmetic is just
    // below 1.15, which a cut would show as "+14%".
    return "+" + std::to_string(std::lround((static_cast<double>(factor) - 1.0) * 100.0)) + "%";
}

void LevelPopLayer::IsBuff(int id) {
    if (_title) _title->SetText(Txt("UI", "GetBuffDes"));
    if (_NoPlayerReward) _NoPlayerReward->SetActive(true);
    if (_PlayerReward) _PlayerReward->SetActive(false);
    auto buff = ReadBuffData::_instance ? ReadBuffData::_instance->BuffDataList.Find(id) : nullptr;
    if (!buff) return;
    engine::SpriteRef icon;
    const char* caption = "";
    switch (buff->Type) {
        case BuffType::UP_HP:
            icon = _HPSprite;
            caption = "Health";
            break;
        case BuffType::UP_GOLD:
            icon = _GoldSprite;
            caption = "Gold";
            break;
        case BuffType::UP_EXP:
            icon = _ExpSprite;
            caption = "Earnings";
            break;
        case BuffType::UP_DAMAGE:
            icon = _DamageSprite;
            caption = "Attack";
            break;
        case BuffType::UP_FREQUENCY:
            icon = _FrequencySprite;
            caption = "Speed";
            break;
        case BuffType::UP_CHANCE:
            icon = _ChanceSprite;
            caption = "Crit";
            break;
        default:
            return;
    }
    if (_icon) _icon->SetSprite(icon);
    if (_rewardType) _rewardType->SetText(Txt("UI", caption));
    const float f = BuffDataManage::_instance
                        ? BuffDataManage::_instance->GetNumberByTypeShow(1, buff->Type)
                        : 1;
    if (_rewardAdd) _rewardAdd->SetText(BonusText(f));
}

void LevelPopLayer::IsPlayer(int id) {
    if (_title) _title->SetText(Txt("UI", "GetHeroDes"));
    if (_NoPlayerReward) _NoPlayerReward->SetActive(false);
    if (_PlayerReward) _PlayerReward->SetActive(true);
    auto row =
        ReadRolesData::_instance ? ReadRolesData::_instance->RolesDataList.Find(id) : nullptr;
    if (!row) return;
    if (_playerIcon) _playerIcon->SetSprite(GetIconPath(row->Type));
    if (_playerName) _playerName->SetText(GetName(row->Type));
}

std::string LevelPopLayer::GetIconPath(RoleType type) {
    static constexpr int kFile[] = {5, 6, 7, 3, 0, 2, 4, 8, 1};
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9) return {};
    return "UI/HeadPortrait/兵种-" + std::to_string(kFile[t - 1]);
}

std::string LevelPopLayer::GetName(RoleType type) {
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9) return {};
    return Txt("角色名", "角色" + std::to_string(1000 + t) + "名称");
}

void LevelPopLayer::CloseThisLayer() {
    if (_hideShowLayer) _hideShowLayer->SetActive(false);
    if (_mask) _mask->GetGameObject()->SetActive(false);
    if (NavalGuideManager* g = NavalGuideManager::_inctence.Get())
        if (g->GetGuidStep() <= 1) g->SetGuidSetp(2);
}
