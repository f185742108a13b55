/*
 * Builds a hidden pop-up and plays it once for each recorded level rise. Build creates the widgets
 * and hands their references to the component, and Start wires the confirm button. ShowThisLayer
 * is the entry point: it runs only while the save data has is_upLevel set, starts the opening
 * through ShowAction, fills the texts through SetData, then clears the flag and saves. SetData
 * reads the grant of the current level and passes its id to IsBuff or IsPlayer, which show one
 * reward panel and hide the other. CloseThisLayer ends the display and may move the naval guide
 * on.
 */
#include "lobby/level_pop_layer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/device_language.h"
#include "data/player_data_manage.h"
#include "data/read_buff_data.h"
#include "data/read_roles_data.h"
#include "data/read_text_config.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "lobby/buff_data_manage.h"
#include "lobby/lobby_widgets.h"
#include "lobby/main_ui_manager.h"
#include "lobby/naval_guide_manager.h"
#include "services/popup_window.h"

using namespace LobbyWidgets;
using DataStruct::BuffType;
using DataStruct::RoleType;

engine::Ref<LevelPopLayer> LevelPopLayer::_instence;

// The component sits on the root, which is left active here; only the body, the mask and the
// particle object start hidden. The show and close methods can therefore switch those parts while
// the component itself stays in place.
LevelPopLayer* LevelPopLayer::Build(engine::Transform* canvas) {
    auto* root = Rect("LevelPopLayer", canvas, {1080, 1920});
    auto* mask = Panel("Mask", root->GetTransform(), {1080, 1920});
    auto* body = Rect("HideShowLayer", root->GetTransform(), {800, 1000});
    auto* title = Label("Title", body->GetTransform(), {700, 100}, {0, 400});
    auto* levelBg = Panel("LevelBg", body->GetTransform(), {260, 260}, {0, 220});
    // The pictures stop taking raycasts, so that a touch on them is not caught by decoration. The
    // confirm button is left out of this, because it has to receive its click.
    levelBg->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* glow = Panel("LevelPartic", levelBg->GetTransform(), {360, 360});
    glow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* level = Label("LevelText", levelBg->GetTransform(), {200, 100});
    auto* rewardBg = Panel("RewardBg", body->GetTransform(), {740, 340}, {0, -60});
    rewardBg->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* bonus = Rect("NoPlayerReward", rewardBg->GetTransform(), {700, 300});
    auto* icon = Panel("Icon", bonus->GetTransform(), {120, 120}, {-250, 0});
    icon->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* kind = Label("RewardType", bonus->GetTransform(), {300, 80}, {0, 0});
    auto* add = Label("RewardAdd", bonus->GetTransform(), {200, 80}, {250, 0});
    auto* role = Rect("PlayerReward", rewardBg->GetTransform(), {700, 300});
    auto* portrait = Panel("PlayerIcon", role->GetTransform(), {200, 200}, {0, 50});
    portrait->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* name = Label("PlayerName", role->GetTransform(), {400, 80}, {0, -120});
    auto* confirm = ButtonWidget("ConfirmButton", body->GetTransform(), {300, 100}, {0, -400});
    auto* confirmText = Label("Text", confirm->GetTransform(), {280, 90});
    auto* particle = engine::GameObject::Create("Partic", root->GetTransform());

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
    p->_levelBg = levelBg->GetComponent<engine::Image>();
    p->_levelPartic = glow->GetComponent<engine::Image>();
    p->_RewardBg = rewardBg->GetComponent<engine::Image>();
    p->_paritic = particle->AddComponent<engine::ParticleSystem>();
    p->anim = root->AddComponent<engine::Animator>();
    p->anim->SetController(kController);
    p->popup = root->AddComponent<PopupWindow>();
    p->popup->window = body;
    p->popup->mask = p->_mask;
    // The body grows from scale 0 to 1 in 0.3 s while the mask goes to an alpha of 0.7, and both
    // go out in 0.2 s. ShowAction adds its own steps to this motion, so a change of the times here
    // also shifts the parts that follow.
    p->popup->motion = {.startScale = 0,
                        .open = {{1, 0.3f}},
                        .maskAlpha = 0.7f,
                        .maskIn = 0.3f,
                        .close = {{0, 0.2f}},
                        .maskOut = 0.2f};
    body->SetActive(false);
    mask->SetActive(false);
    particle->SetActive(false);
    return p;
}

// Awake stores the instance and touches no widget field, so it does not depend on Build having
// filled them. Start is the first to use them.
void LevelPopLayer::Awake() {
    _instence = this;
}

void LevelPopLayer::OnDestroy() {
    // The reference is cleared only if it still points to this object. A newer pop-up that has
    // already taken the place in Awake keeps it when the older one is destroyed.
    if (_instence.Get() == this) _instence.Reset();
}

void LevelPopLayer::Start() {
    if (_confirmText) _confirmText->SetText(Txt("UI", "Confirm"));
    if (_confirmButton) _confirmButton->OnClick().Subscribe([this] { CloseThisLayer(); }, this);
    FontLaugSize();
}

void LevelPopLayer::FontLaugSize() {
    if (!_title) return;
    // English stands in when the text config is not there, which leads to the default size of 67.
    const DeviceLanguage lang = ReadTextConfig::_instance
                                    ? ReadTextConfig::_instance->SystemLanguage
                                    : DeviceLanguage::English;
    int size = 67;
    // Some languages get a smaller title size than the default 67, down to 50 for Spanish. A
    // language without a case keeps 67.
    switch (lang) {
        case DeviceLanguage::French:
            size = 57;
            break;
        case DeviceLanguage::Japanese:
        case DeviceLanguage::Korean:
        case DeviceLanguage::Portuguese:
            size = 55;
            break;
        case DeviceLanguage::Spanish:
            size = 50;
            break;
        default:
            break;
    }
    _title->SetFontSize(size);
}

void LevelPopLayer::ShowThisLayer() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    // is_upLevel makes the call harmless to repeat: without a pending level rise nothing is shown
    // or saved.
    if (!p || !p->_save_data.is_upLevel) return;
    if (_paritic) {
        _paritic->GetGameObject()->SetActive(true);
        _paritic->Play();
    }
    ShowAction();
    Latelevel = p->GetPlayerLevel();
    SetData();
    // The flag must be cleared before SaveData, or the saved state would still hold it and the
    // same level would be announced again after a reload.
    p->_save_data.is_upLevel = false;
    p->SaveData();
    p->SetFirtInLevelLayer(false);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->SetTopLevelShark();
}

void LevelPopLayer::ShowAction() {
    using engine::Tweens;
    engine::Transform* title = _title ? _title->GetTransform() : nullptr;
    engine::Transform* levelBg = _levelBg ? _levelBg->GetTransform() : nullptr;
    engine::Transform* rewardBg = _RewardBg ? _RewardBg->GetTransform() : nullptr;
    engine::Transform* confirm = _confirmButton ? _confirmButton->GetTransform() : nullptr;
    // All five parts are needed, since the sequence scales each of them. If one is missing, no
    // opening is played at all.
    if (!popup || !title || !levelBg || !rewardBg || !confirm) return;
    // The callback inside the sequence runs later, when the pop-up may already be destroyed, so it
    // holds this reference and tests it first. The outer lambda borrows the local pointers and
    // must run before this method returns.
    engine::Ref<LevelPopLayer> self(this);
    // After the body and the backdrop are in, the parts pop in one after another.
    popup->Open([&](engine::Sequence& seq) {
        // The parts start at scale 0 and stay invisible until their own step. After the body is
        // in, the title takes 0.3 s and the badge, the reward and the button 0.25 s each, so the
        // button starts to grow at 0.8 s and is full size at 1.05 s.
        for (engine::Transform* t : {title, levelBg, rewardBg, confirm})
            t->SetLocalScale({0, 0, 0});
        if (_levelPartic) _levelPartic->GetGameObject()->SetActive(false);
        seq.Append(Tweens::Scale(title, 1.1f, 0.15f)).Append(Tweens::Scale(title, 1, 0.15f));
        // The glow and its animation wait for the title to settle at scale 1, just before the
        // badge begins to grow.
        seq.AppendCallback([self] {
            if (!self) return;
            if (self->anim) self->anim->Play("PopPaticRota", 0);
            if (self->_levelPartic) self->_levelPartic->GetGameObject()->SetActive(true);
        });
        seq.Append(Tweens::Scale(levelBg, 1.1f, 0.15f)).Append(Tweens::Scale(levelBg, 1, 0.1f));
        seq.Append(Tweens::Scale(rewardBg, 1.1f, 0.15f)).Append(Tweens::Scale(rewardBg, 1, 0.1f));
        seq.Append(Tweens::Scale(confirm, 1.1f, 0.15f)).Append(Tweens::Scale(confirm, 1, 0.1f));
    });
}

void LevelPopLayer::SetData() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p) return;
    if (_levelText) _levelText->SetText(std::to_string(p->GetPlayerLevel()));
    // The first entry of the grant chooses the kind and the second is the id: {0, 3} calls
    // IsBuff(3), {1, 3} calls IsPlayer(3). With fewer than two entries the level number is still
    // set, but the reward panels stay as they were.
    const std::vector<int> grant = p->GetPlayerLevelUpData(p->GetPlayerLevel());
    if (grant.size() < 2) return;
    if (grant[0] == 0) {
        IsBuff(grant[1]);
    } else {
        IsPlayer(grant[1]);
    }
}

std::string LevelPopLayer::BonusText(float factor) {
    // 1.15 in float arithmetic is just below 1.15: a cut of the raw value would read "+14%",
    // its shortest decimal form reads 15.
    const float percent = (factor - 1.0f) * 100.0f;
    // Seven digits in %.7g form fit easily in 32 characters, even with a sign and an exponent.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(percent));
    // The cut drops the fraction and does not round: a factor of 1.125 gives 12.5 and reads
    // "+12%", a factor of 1 reads "+0%".
    const long long whole = static_cast<long long>(std::trunc(std::strtod(buf, nullptr)));
    return "+" + std::to_string(whole) + "%";
}

void LevelPopLayer::IsBuff(int id) {
    if (_title) _title->SetText(Txt("UI", "GetBuffDes"));
    if (_NoPlayerReward) _NoPlayerReward->SetActive(true);
    if (_PlayerReward) _PlayerReward->SetActive(false);
    // The panels are switched before the lookup, so an unknown id still shows the bonus panel,
    // with the icon and texts it had before.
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
    // The figure comes from BuffDataManage and not from the buff's own row, so it is a total for
    // the type. Without the manager the factor 1 gives "+0%".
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
    if (_playerIcon) _playerIcon->SetSprite(GetIcon(row->Type));
    if (_playerName) _playerName->SetText(GetName(row->Type));
}

std::string LevelPopLayer::GetIcon(RoleType type) {
    // Portrait files are not numbered in the order of the role types, so this table maps type
    // minus one to the file number. Type 1 uses file 5, type 5 uses file 0 and type 9 uses file 1.
    // A new type needs an entry here and a wider range check below.
    static constexpr int kFile[] = {5, 6, 7, 3, 0, 2, 4, 8, 1};
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9) return {};
    return "UI/HeadPortrait/兵种-" + std::to_string(kFile[t - 1]);
}

std::string LevelPopLayer::GetName(RoleType type) {
    const int t = static_cast<int>(type);
    if (t < 1 || t > 9) return {};
    // The text key carries 1000 plus the type, so type 3 looks up "角色1003名称".
    return Txt("角色名", "角色" + std::to_string(1000 + t) + "名称");
}

void LevelPopLayer::CloseThisLayer() {
    if (popup) popup->Close();
    if (_paritic) _paritic->GetGameObject()->SetActive(false);
    if (NavalGuideManager* g = NavalGuideManager::_inctence.Get())
        if (g->GetGuidStep() <= 1) g->SetGuidSetp(2);
}
