/*
 * Runs the player level window: profile, experience bar, buff percentages and one reward row per
 * player-level record. ShowThisLayer activates the window and fills it through SetData, with the
 * close button locked until SetCloseButton is called. OnClose restores the menu and map and starts
 * the closing animation, and HideWindow then deactivates the window. Rows are made on the first
 * fill and reused afterwards. The main camera is switched to orthographic for the window and back
 * on closing.
 */
#include "lobby/level_information.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/player_data_manage.h"
#include "data/read_user_data.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "lobby/buff_data_manage.h"
#include "lobby/camera_move.h"
#include "lobby/challenge_layer.h"
#include "lobby/lobby_widgets.h"
#include "lobby/main_ui_manager.h"
#include "lobby/reward_unit.h"
#include "lobby/services_calls.h"
#include "lobby/un_look_people.h"
#include "platform/sdk_fuc.h"
#include "services/row_list.h"
#include "services/ui_data_manger.h"

using namespace LobbyWidgets;
using DataStruct::BuffType;

engine::Ref<LevelInformation> LevelInformation::shardInstence;

namespace {
void Ortho(bool on) {
    if (engine::Camera* cam = engine::Camera::Main()) cam->SetOrthographic(on);
}
void Release(engine::Button* b) {
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get(); ui && b)
        ui->ButtonUp(b->GetGameObject());
}
void Light(engine::Button* b, bool kind) {
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get(); ui && b)
        ui->AddTriggersListenerLight(b->GetGameObject(), kind);
}
}  // namespace

void LevelInformation::Awake() {
    shardInstence = this;
    // The bar's designed width is kept as its full length, before SetExpBar first changes it.
    // Measured later, it would be an already shortened width and the bar would shrink with each
    // refresh.
    if (_expBar)
        if (auto* rt = engine::RectTransform::Of(_expBar->GetGameObject()))
            _expBarWidth = rt->SizeDelta().x;
}

// Clears the shared reference only if it still points here, so a newer window that took it over in
// Awake keeps it.
void LevelInformation::OnDestroy() {
    if (shardInstence.Get() == this) shardInstence.Reset();
}

void LevelInformation::Start() {
    // A tap passes true for the click sound; ShowThisLayer calls the same method with false to
    // scroll up silently.
    if (_topButton) _topButton->OnClick().Subscribe([this] { OnTopButton(true); }, this);
    if (_onLoacaLevel) _onLoacaLevel->OnClick().Subscribe([this] { OnLocalLevel(); }, this);
    if (_closeButton) _closeButton->OnClick().Subscribe([this] { OnClose(); }, this);
    if (_faceBookButton) _faceBookButton->OnClick().Subscribe([this] { OnFaceBook(); }, this);
    if (_scrollBar)
        _scrollBar->OnValueChanged().Subscribe([this](float v) { OnValeChangeScoll(v); }, this);
    Light(_topButton.Get(), false);
    Light(_onLoacaLevel.Get(), false);
    Light(_closeButton.Get(), false);
    Light(_faceBookButton.Get(), true);
    GetText();
    if (PlayerDataManage::_instance && PlayerDataManage::_instance->_save_data.is_facebook)
        ShowProfile();
}

// The name and the picture come from the SDK's user data. With an empty picture path the present
// picture stays.
void LevelInformation::ShowProfile() {
    SDKFuc* sdk = SDKFuc::instance.Get();
    if (!sdk) return;
    if (_playerName) _playerName->SetText(sdk->userData.nickname);
    if (!sdk->userData.picLocalPath.empty()) LoadByWWW(sdk->userData.picLocalPath);
}

void LevelInformation::GetText() {
    // A widget the template left unset is a null entry here, and the loop passes over it.
    const std::pair<engine::Text*, const char*> texts[] = {
        {_title.Get(), "LeveInforTitle"},
        {_describe.Get(), "LeveInforDes"},
        {_gold.Get(), "Gold"},
        {_exp.Get(), "Earnings"},
        {_hp.Get(), "Health"},
        {_crit.Get(), "Crit"},
        {_attack.Get(), "Attack"},
        {_speed.Get(), "Speed"},
        {_closText.Get(), "TapToClose"},
        {_connectFacebook.Get(), "ConnectFacebook"},
        {_fackbookButtonAdd.Get(), "FacebookButtonDes"}};
    for (const auto& [text, key] : texts)
        if (text) text->SetText(Txt("UI", key));
}

void LevelInformation::ShowThisLayer() {
    // Set even when the window is already showing. The test after it then leaves an open window
    // alone: no refill and no second opening animation.
    Ortho(true);
    if (!thisLayer || thisLayer->ActiveSelf()) return;
    thisLayer->SetActive(true);
    SetData();
    if (anim) anim->Play("UICome", 0);
    OnTopButton(false);
    if (PlayerDataManage* p = PlayerDataManage::_instance.Get()) p->SetFirtInLevelLayer(true);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->SetTopLevelShark();
    // Locked while the window opens. SetCloseButton must be called afterwards, or the window
    // cannot be closed with its button.
    if (_closeButton) _closeButton->SetInteractable(false);
    // The challenge window, when showing, hides 0.5 s later and shows again on close.
    if (ChallengeLayer* c = ChallengeLayer::_instence.Get(); c && c->is_show)
        Invoke("SetChallengeLayerFalse", 0.5f);
}

void LevelInformation::SetData() {
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p) return;
    const int level = p->GetPlayerLevel();
    if (_playerLevel) _playerLevel->SetText(std::to_string(level));
    // The next level's record supplies the amount after the slash: at level 9 the row for level 10
    // is read. No such row means the top level, shown as a full bar and "Max".
    auto next =
        ReadUserData::_instance ? ReadUserData::_instance->GetStructData(level + 1) : nullptr;
    if (next) {
        if (_expText)
            _expText->SetText(UIDataManger::UnitConversion(static_cast<float>(p->_save_data.Exp)) +
                              "/" + UIDataManger::UnitConversion(static_cast<float>(next->Exp)));
        SetExpBar(p->GetExpPro());
    } else {
        SetExpBar(1);
        if (_expText) _expText->SetText("Max");
    }
    SetAddPro();
    SetDataUnit();
}

// Takes the filled share of the bar: with a full width of 400, a share of 0.25 gives 100. The
// height is kept. The share is not limited here, so a value above 1 would draw past the full
// width.
void LevelInformation::SetExpBar(float p) {
    if (!_expBar) return;
    if (auto* rt = engine::RectTransform::Of(_expBar->GetGameObject()))
        rt->SetSizeDelta({_expBarWidth * p, rt->SizeDelta().y});
}

void LevelInformation::SetAddPro() {
    BuffDataManage* buffs = BuffDataManage::_instance.Get();
    // The buffs are recomputed before their numbers are read below; otherwise the texts could show
    // values from before the latest change.
    if (buffs) buffs->UpdateBuff();
    const bool linked =
        PlayerDataManage::_instance && PlayerDataManage::_instance->_save_data.is_facebook;
    if (_faceBookYesImage) _faceBookYesImage->GetGameObject()->SetActive(linked);
    if (linked) {
        // Once the account is linked the button is only ever switched off; nothing in this class
        // enables it again.
        if (_faceBookButton) _faceBookButton->SetInteractable(false);
        ShowProfile();
    }
    const std::pair<engine::Text*, BuffType> values[] = {
        {_goldNumber.Get(), BuffType::UP_GOLD},     {_expNumber.Get(), BuffType::UP_EXP},
        {_hpNumber.Get(), BuffType::UP_HP},         {_critNumber.Get(), BuffType::UP_CHANCE},
        {_attackNumber.Get(), BuffType::UP_DAMAGE}, {_speedNumber.Get(), BuffType::UP_FREQUENCY}};
    // Without the buff manager each factor is 1, which reads as a plain white "×100%".
    for (const auto& [text, type] : values)
        SetProNumber(text, buffs ? buffs->GetNumberByTypeShow(1, type) : 1.0f);
}

std::string LevelInformation::ProText(float factor) {
    // The shortest decimal form of f x 100 (seven significant digits), cut at the point.
    char buf[32];
    // Rounding to seven digits before the cut absorbs float error. 1.05f times 100 comes to about
    // 104.99999; cut directly it would show 104, but printed to seven digits it is 105. A true
    // fraction is still dropped: 1.256 shows as 125.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(factor * 100.0f));
    const long long whole = static_cast<long long>(std::trunc(std::strtod(buf, nullptr)));
    return "×" + std::to_string(whole) + "%";
}

void LevelInformation::SetProNumber(engine::Text* text, float factor) {
    if (!text) return;
    // Green marks a real bonus; a factor of exactly 1, or below it, stays white.
    text->SetColor(factor > 1 ? engine::Color(65 / 255.f, 251 / 255.f, 1 / 255.f, 1)
                              : engine::Color::White());
    text->SetText(ProText(factor));
}

void LevelInformation::SetDataUnit() {
    if (!ReadUserData::_instance || !_rows) return;
    const auto& records = ReadUserData::_instance->UserDataList;
    // Only the first fill creates rows and caches their RewardUnit components. Later fills write
    // new data into the same rows, so the row count stays that of the first fill, and records
    // beyond it are left out by the break below.
    if (!is_cloneUnit) {
        _rows->Fit(static_cast<int>(records.size()));
        _unitList.clear();
        for (int i = 0; i < _rows->Count(); ++i) _unitList.push_back(_rows->Unit<RewardUnit>(i));
    }
    size_t i = 0;
    for (const auto& record : records) {
        if (i >= _unitList.size()) break;
        if (RewardUnit* row = _unitList[i++].Get()) row->SetDataByData(*record);
    }
    is_cloneUnit = true;
    // The layout runs 0.15 s later and is found by its name, so renaming ShowCom means changing
    // this string too. The same goes for SetChallengeLayerFalse in ShowThisLayer.
    Invoke("ShowCom", 0.15f);
}

void LevelInformation::ShowCom() {
    if (_rows) _rows->Layout();
    if (_allParent)
        if (auto* list = _allParent->GetGameObject()->GetComponent<RowList>()) list->Layout();
}

void LevelInformation::OnTopButton(bool with_sound) {
    if (with_sound) LobbyToServices::PlaySmallButton();
    if (_allParent) {
        // Integer division sorts screens into two groups. 1920 by 1080 gives 1 and the list stops
        // at 528; 2400 by 1080 gives 2 and it stops at 608. A width of 0 is caught first, as
        // dividing by it would crash.
        const int ratio =
            engine::Screen::Width() > 0 ? engine::Screen::Height() / engine::Screen::Width() : 0;
        engine::Vector3 p = _allParent->LocalPosition();
        // Only the depth is reset to 0; x and y stay, so the move starts from where the list is
        // now.
        _allParent->SetLocalPosition({p.x, p.y, 0});
        engine::Tweens::LocalMoveY(_allParent.Get(), ratio < 2 ? 528.0f : 608.0f, 0.5f);
    }
    Release(_topButton.Get());
}

void LevelInformation::OnValeChangeScoll(float value) {
    // The button hides from 0.99 on and not only at exactly 1, so a scroll value that settles a
    // hair short of the end still counts as there.
    if (_topButton) _topButton->GetGameObject()->SetActive(value < 0.99f);
}

void LevelInformation::OnLocalLevel() {
    LobbyToServices::PlaySmallButton();
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    // The child count test keeps the index below from becoming -1 on an empty list. Child indexes
    // start at 0, so the level itself is the index of the next level's row: with 30 rows, level 12
    // takes the 13th row, and level 30 is held to index 29.
    if (p && _listParent && _allParent && _listParent->ChildCount() > 0) {
        // The next level's row; at the top level there is none, and the last row stands for it.
        const int index = std::min(p->GetPlayerLevel(), _listParent->ChildCount() - 1);
        // The lower the row, the further the list is lifted: a row at y -1000 sends the list to
        // 500 + 1000 + 214 = 1714.
        const float rowY = _listParent->GetChild(index)->LocalPosition().y;
        engine::Tweens::LocalMoveY(_allParent.Get(), 500 - rowY + 214, 0.5f);
    }
    Release(_onLoacaLevel.Get());
}

// An already linked player gets the click sound and nothing more. Otherwise the flag is set and
// saved before SetAddPro runs, because SetAddPro reads it to show the mark, disable the button and
// load the profile.
void LevelInformation::OnFaceBook() {
    LobbyToServices::PlaySmallButton();
    PlayerDataManage* p = PlayerDataManage::_instance.Get();
    if (!p || p->_save_data.is_facebook) return;
    p->_save_data.is_facebook = true;
    p->SaveData();
    Release(_faceBookButton.Get());
    SetAddPro();
}

// Reverses ShowChange: perspective camera, main menu and map come back at once, while the window
// itself is still playing "UIOut".
void LevelInformation::OnClose() {
    LobbyToServices::PlaySmallButton();
    Ortho(false);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->OpenMainPlane();
    if (CameraMove* cam = CameraMove::Instance.Get()) cam->OpenMap();
    // Each row's badge is told to leave as well; rows without a buff unit or without a badge
    // component are skipped.
    for (const auto& row : _unitList)
        if (row && row->_unitBuff)
            if (auto* badge = row->_unitBuff->GetComponent<UnLookPeople>()) badge->Out();
    if (anim) anim->Play("UIOut", 0);
    Release(_closeButton.Get());
    // Undoes SetChallengeLayerFalse. The window's is_show flag stays true while it is hidden, and
    // that is how this line knows to bring it back.
    if (ChallengeLayer* c = ChallengeLayer::_instence.Get(); c && c->is_show && c->thisLayer)
        c->thisLayer->SetActive(true);
}

void LevelInformation::SetCloseButton() {
    if (_closeButton) _closeButton->SetInteractable(true);
}

// Covers the lobby for the open window by closing the main menu and the map. OnClose has to undo
// each step done here.
void LevelInformation::ShowChange() {
    Ortho(true);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->CloseMainPlane();
    if (CameraMove* cam = CameraMove::Instance.Get()) cam->CloseMap();
}

void LevelInformation::HideWindow() {
    // The end of "UIOut": the window is gone, so the next open shows it again.
    if (thisLayer) thisLayer->SetActive(false);
}

// Deactivates only the window object and leaves is_show untouched, since OnClose relies on that
// flag.
void LevelInformation::SetChallengeLayerFalse() {
    if (ChallengeLayer* c = ChallengeLayer::_instence.Get(); c && c->thisLayer)
        c->thisLayer->SetActive(false);
}

// Reads the whole file unconverted, in binary mode. A file that cannot be opened yields an empty
// string and no error, which LoadPicture takes as no picture.
std::string LevelInformation::getImageByte(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void LevelInformation::LoadByWWW(const std::string& path) {
    StartCoroutine(LoadPicture(path));
}

// The path is taken by value so the coroutine owns its copy; a reference could outlive the
// caller's string once the routine is suspended. With no bytes read, the present portrait stays.
engine::Routine LevelInformation::LoadPicture(std::string path) {
    const std::string bytes = getImageByte(path);
    // No picture decoder headless: the bytes stand for the 100 x 100 texture the loader makes.
    if (!bytes.empty() && _playerHand)
        _playerHand->SetSprite(engine::Sprite::Create(path, 100, 100, {0, 0}));
    co_await engine::NextFrame{};
}
