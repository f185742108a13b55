/*
 * Keeps one profile in memory and writes the whole record back through SaveData whenever a setter
 * or balance change goes through, apart from in-game gold changes. Awake builds the step lists and
 * loads the save; Start then fits the loaded level and stage to the tables, runs the daily reset
 * and starts the online-time timer. Values are mended in two passes: MendStoredValues checks
 * fields against fixed bounds on load, while Start handles what needs the level and stage tables.
 * SaveData refuses to write until LoadData has succeeded, so that order must hold.
 */
#include "data/player_data_manage.h"

#include <algorithm>
#include <stdexcept>

#include "data/analytics_relay.h"
#include "data/economy_calls.h"
#include "data/instance_field.h"
#include "data/lobby_calls.h"
#include "data/platform_calls.h"
#include "data/read_roles_data.h"
#include "data/read_stage_data.h"
#include "data/read_user_data.h"
#include "data/saturating.h"
#include "data/stored_values.h"
#include "data/write_read_d_json_data.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"

engine::Ref<PlayerDataManage> PlayerDataManage::_instance;

// Order matters here. The profile starts from defaults so that a launch without a stored record
// still has valid fields, and both step lists must exist before Start calls UpdateData and
// schedules OnlieTime, since those only walk the lists.
void PlayerDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _save_data = PlayerSaveData{};
    engine::DontDestroyOnLoad(GetGameObject());
    _daily_reset_steps = DailyResetSteps();
    _online_time_steps = OnlineTimeSteps();
    // The save is read on waking, before anything can change and save the profile.
    LoadData();
}

void PlayerDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void PlayerDataManage::Start() {
    // An instance that is not the published one must not run the daily reset or start a second
    // timer, which would credit online time twice.
    if (!InstanceField::Holds(_instance, this)) return;
    // A level past the level table has no row to answer it (buffs, the next level's
    // experience): the top level stands in for it.
    if (ReadUserData::_instance) {
        int top = 0;
        for (const auto& row : ReadUserData::_instance->UserDataList)
            top = std::max(top, row->Level);
        // A top of 0 means the table has no usable rows, so the level is left as it is instead of
        // being lowered to 0.
        if (top > 0 && _save_data.Level > top) {
            engine::Debug::LogError(engine::Concat(kSaveFile, ": level ", _save_data.Level,
                                                   " is past the level table; set to ", top));
            _save_data.Level = top;
        }
    }
    // Runs after the level is capped, because UpdateData rebuilds the buffs first and they need a
    // level that the table knows.
    UpdateData();
    // The first credit comes after 10 seconds, then one every 60, matching the 60 that each
    // online-time step reports. The string must equal the method name registered in the header.
    InvokeRepeating("OnlieTime", 10.0f, 60.0f);
    if (!_save_data._is_save_zero && _save_data.Level == 0)
        AnalyticsRelay::LogEvent("Player_Level", {{"Player_Level", "Level_0"}});
    // Stage repair: the position cannot lie beyond the stage number, and the id follows it.
    if (_save_data.stage_level > _save_data.stage_id % 1000)
        _save_data.stage_level = _save_data.stage_id % 1000;
    // With id 1003 and position 5, the lines above lower the position to 3, and the id then
    // becomes that of stages[3]. A position equal to the list's size is valid and means every
    // stage has been passed; the id is then left alone. These repairs stay in memory until the
    // next save.
    if (ReadStageData::_instance) {
        const auto& stages = ReadStageData::_instance->stget_list;
        if (_save_data.stage_level >= 0 &&
            static_cast<size_t>(_save_data.stage_level) < stages.size())
            _save_data.stage_id = stages[static_cast<size_t>(_save_data.stage_level)]->ID;
        // A stage the table lacks could never start: the newest stage the position opens
        // stands in for it.
        if (!stages.empty() &&
            !ReadStageData::_instance->StageDataList.Contains(_save_data.stage_id)) {
            const int was = _save_data.stage_id;
            const int last = static_cast<int>(stages.size());
            // The position may stand one past the last stage, but the id needs a real row. With 10
            // stages, position 10 is kept and the id comes from index 9.
            _save_data.stage_level = std::clamp(_save_data.stage_level, 0, last);
            _save_data.stage_id =
                stages[static_cast<size_t>(std::min(_save_data.stage_level, last - 1))]->ID;
            engine::Debug::LogError(engine::Concat(kSaveFile, ": stage ", was,
                                                   " is not in the stage table; the newest open "
                                                   "stage ",
                                                   _save_data.stage_id, " is current"));
        }
    }
    if (_save_data.Gold < -1000) _save_data.Gold = 10000000000;
}

void PlayerDataManage::LoadData() {
    // Returning here leaves save_read_ false, so later SaveData calls are refused and the defaults
    // in memory cannot overwrite the stored profile.
    if (!WriteReadDJsonData::_instance) {
        engine::Debug::LogError(std::string(kSaveFile) +
                                " not read: the save-file service is not awake");
        return;
    }
    // Without a returned record the defaults set in Awake stay, and saving is still enabled below,
    // which is how a new profile gets its first file.
    if (auto saved = WriteReadDJsonData::_instance->LoadRecord<PlayerSaveData>(kSaveFile))
        _save_data = std::move(*saved);
    MendStoredValues();
    save_read_ = true;
    engine::Debug::Log("LoadData");
}

// Works on the loaded record in place and does not save; the mended values reach the file with the
// next save. It also runs when no record was found, where the defaults already satisfy the bounds.
void PlayerDataManage::MendStoredValues() {
    PlayerSaveData& s = _save_data;
    const std::string file = kSaveFile;
    StoredValues::AtLeast(s.Level, 0, file, "Level");
    StoredValues::AtLeast(s.Exp, 0, file, "Exp");
    StoredValues::AtLeast<int64_t>(s.Diamonds, 0, file, "Diamonds");
    // Gold below -1000 has a repair of its own at start; merit is only ever earned and spent.
    StoredValues::AtLeast<int64_t>(s.Merit, 0, file, "Merit");
    // A position before the first stage: the current stage's own position stands.
    if (s.stage_level < 0) {
        const int was = s.stage_level;
        s.stage_level = 0;
        // If the stage table is not there yet, or has no row with this id, the position stays 0.
        // Start later sets the id from the position.
        if (ReadStageData::_instance) {
            const auto& stages = ReadStageData::_instance->stget_list;
            for (size_t i = 0; i < stages.size(); ++i)
                if (stages[i]->ID == s.stage_id) s.stage_level = static_cast<int>(i);
        }
        StoredValues::Mended(file, "stage_level", std::to_string(was),
                             std::to_string(s.stage_level),
                             "below 0 (the position of stage " + std::to_string(s.stage_id) + ")");
    }
    StoredValues::Clamp(s.is_Sound, 0, 1, file, "is_Sound");
    StoredValues::Clamp(s.is_Music, 0, 1, file, "is_Music");
    StoredValues::AtLeast(s.specialStage_monster_number, 0, file, "specialStage_monster_number");
    StoredValues::AtLeast(s.specialStage_boss_number, 0, file, "specialStage_boss_number");
    StoredValues::Clamp(s.guideSetp, 0, 2, file, "guideSetp");
    StoredValues::AtLeast(s.gameOverNumber, 0, file, "gameOverNumber");
    StoredValues::Clamp(s.ad_prop_time, 0, 1, file, "ad_prop_time");
    // The list holds pointers so that the mend reaches the profile's own fields. Only the first
    // entry spells out std::pair; the others take their type from it.
    for (auto [count, name] : {std::pair{&s._sign_day_number, "_sign_day_number"},
                               {&s._look_video_number, "_look_video_number"},
                               {&s._touch_video_number, "_touch_video_number"},
                               {&s._complete_task_number, "_complete_task_number"},
                               {&s._complete_common_number, "_complete_common_number"},
                               {&s._complete_ach_number, "_complete_ach_number"},
                               {&s._show_ads_number, "_show_ads_number"},
                               {&s._click_ads_number, "_click_ads_number"},
                               {&s._accelerate_number, "_accelerate_number"}})
        StoredValues::AtLeast(*count, 0, file, name);
    // A profile that never held props keeps the field absent; ChangePropNumber creates the list on
    // the first gain.
    if (!s._propdata) return;
    // One entry per prop type (1 bomb, 2 slow-down, 3 acceleration, 4 signal gun): the first
    // is the one that props are added to and taken from.
    std::vector<PropStruct> props;
    // Each entry is copied, mended and gathered in a new list that replaces the old one at the
    // end. Entries of types 1, 2, 1, 7 come out as 1, 2: the second 1 and the unknown 7 are logged
    // and dropped.
    for (PropStruct p : *s._propdata) {
        const std::string what = "prop of type " + std::to_string(p._type);
        if (p._type < 1 || p._type > 4) {
            engine::Debug::LogError(file + ": " + what + " is no prop type; dropped");
            continue;
        }
        if (std::any_of(props.begin(), props.end(),
                        [&](const PropStruct& q) { return q._type == p._type; })) {
            engine::Debug::LogError(file + ": a second " + what + "; dropped");
            continue;
        }
        StoredValues::AtLeast<int64_t>(p._number, 0, file, what);
        props.push_back(p);
    }
    s._propdata = std::move(props);
}

void PlayerDataManage::SaveData() {
    if (!save_read_ || !WriteReadDJsonData::_instance) {
        engine::Debug::LogError(std::string(kSaveFile) + " not saved: it has not been read");
        return;
    }
    WriteReadDJsonData::_instance->ForceSaveJson(
        engine::json::Dump(engine::json::ToJson(_save_data)), kSaveFile);
}

// Only a spend can be refused: with 100 gold, -150 would leave -50 and returns false, while a gain
// goes through even from a negative balance. With bInGame true the new balance is shown but not
// written, so it reaches the file only with a later save.
bool PlayerDataManage::ChangeGoldNumber(int64_t number, bool bInGame) {
    int64_t after = Saturating::Add(_save_data.Gold, number);
    if (number < 0 && after < 0) return false;
    _save_data.Gold = after > 1000000000000000 ? kGoldCap : after;
    if (!bInGame) SaveData();
    RefreshGoldDisplay();
    return true;
}

bool PlayerDataManage::ChangeDiamondNumber(int64_t number) {
    int64_t after = Saturating::Add(_save_data.Diamonds, number);
    if (number < 0 && after < 0) return false;
    _save_data.Diamonds = after;
    SaveData();
    RefreshDiamondDisplay();
    return true;
}

// Follows the same refusal rule as gold and diamonds, but has no display to refresh.
bool PlayerDataManage::ChangeMeritNumber(int64_t number) {
    int64_t after = Saturating::Add(_save_data.Merit, number);
    if (number < 0 && after < 0) return false;
    _save_data.Merit = after;
    SaveData();
    return true;
}

// Exp counts from the start of the current level, not from zero overall. At level 3 with 90,
// gaining 250 gives 340; if level 4 needs 100 and level 5 needs 200, the first pass leaves 240 and
// the second ends at level 5 with 40. With no next row, Exp simply accumulates.
void PlayerDataManage::ChangeExpNumber(int number) {
    _save_data.Exp = Saturating::Add(_save_data.Exp, number);
    auto next =
        ReadUserData::_instance ? ReadUserData::_instance->GetStructData(NextLevel()) : nullptr;
    if (next && _save_data.Exp >= next->Exp) {
        _save_data.Level += 1;
        _save_data.Exp -= next->Exp;
        _save_data.is_upLevel = true;
        int surplus = _save_data.Exp;
        _save_data.Exp = 0;
        // The level has already risen at this point, so the buffs and role unlocks below see the
        // new one. Each level gained passes through here, so none of its unlocks or events are
        // skipped.
        RebuildBuffs();
        if (ReadRolesData::_instance && DataToLobby::HasRoles())
            for (auto type : ReadRolesData::_instance->GetUnlockRole(_save_data.Level))
                DataToLobby::UpLevelUnlockRole(type);
        AnalyticsRelay::LogEvent("Player_Level",
                                 {{"Player_Level", "Level_" + std::to_string(_save_data.Level)}});
        // The surplus is added again and may raise further levels, one per call.
        ChangeExpNumber(surplus);
    }
    SaveData();
}

int PlayerDataManage::NextLevel() const {
    return Saturating::Add(_save_data.Level, 1);
}

// Gives the share of the next level's requirement, such as 50 of 200 as 0.25. It returns 0 when
// there is no next level, and a requirement of 0 or less counts as full, which also avoids
// dividing by zero.
float PlayerDataManage::GetExpPro() const {
    auto next =
        ReadUserData::_instance ? ReadUserData::_instance->GetStructData(NextLevel()) : nullptr;
    if (!next) return 0.0f;
    if (next->Exp <= 0) return 1.0f;
    float pro = static_cast<float>(_save_data.Exp) / static_cast<float>(next->Exp);
    return std::clamp(pro, 0.0f, 1.0f);
}

// Also true while the level table is not loaded, so true does not prove that the top level was
// reached.
bool PlayerDataManage::IsPlayerLevelMax() const {
    return !ReadUserData::_instance || !ReadUserData::_instance->GetStructData(NextLevel());
}

// Roles take precedence over buffs, and only the first role unlocked at the level is reported. A
// level with neither throws instead of returning an empty list, so callers may read both elements.
std::vector<int> PlayerDataManage::GetPlayerLevelUpData(int level) const {
    if (!ReadRolesData::_instance || !ReadUserData::_instance)
        throw std::logic_error("PlayerDataManage.GetPlayerLevelUpData: the tables are not loaded");
    auto roles = ReadRolesData::_instance->GetUnlockRole(level);
    if (roles.empty()) {
        auto record = ReadUserData::_instance->GetStructData(level);
        if (!record || record->_buff_list.empty())
            throw std::out_of_range("PlayerDataManage.GetPlayerLevelUpData: level " +
                                    std::to_string(level) + " unlocks nothing");
        return {0, record->_buff_list.front()};
    }
    auto row = ReadRolesData::_instance->GetStaticData(roles.front(), 1);
    if (!row)
        throw std::out_of_range("PlayerDataManage.GetPlayerLevelUpData: no rank-1 row of " +
                                DataStruct::RoleTypeName(roles.front()));
    return {1, row->ID};
}

void PlayerDataManage::ChangePropNumber(int _type, int64_t number) {
    if (number > 0) NotePropAdded();
    auto& list = _save_data._propdata;
    if (list && !list->empty()) {
        auto it = std::find_if(list->begin(), list->end(),
                               [_type](const PropStruct& p) { return p._type == _type; });
        if (it != list->end()) {
            // Taking more than is held empties the prop instead of being refused as a currency
            // spend is: holding 2 and taking 5 leaves 0.
            if (number < 0 && it->_number < -number)
                it->_number = 0;
            else
                it->_number = Saturating::Add(it->_number, number);
            SaveData();
            return;
        }
        // Removing a type that is not held changes nothing and saves nothing, so no entry starts
        // with a negative count.
        if (number < 0) return;
    } else {
        if (number < 0) return;
        list.emplace();
    }
    list->push_back(PropStruct{_type, number});
    SaveData();
}

// Returns the last match while ChangePropNumber edits the first; they agree because there is one
// entry per type.
int64_t PlayerDataManage::GetPropNumber(int _type) const {
    int64_t n = 0;
    if (_save_data._propdata)
        for (const auto& p : *_save_data._propdata)
            if (p._type == _type) n = p._number;
    return n;
}

void PlayerDataManage::UpStageLevel() {
    if (!ReadStageData::_instance) return;
    const auto& stages = ReadStageData::_instance->stget_list;
    // The position may reach the list's size but not pass it. With 10 stages, 9 becomes 10 and the
    // id stays on the last stage; a further call returns here.
    if (static_cast<size_t>(_save_data.stage_level) + 1 > stages.size()) return;
    _save_data.stage_level += 1;
    if (static_cast<size_t>(_save_data.stage_level) < stages.size())
        _save_data.stage_id = stages[static_cast<size_t>(_save_data.stage_level)]->ID;
    SaveData();
}

void PlayerDataManage::SetSoundState(int _state) {
    // An unchanged value skips the file write; the music and guide setters do the same.
    if (_save_data.is_Sound == _state) return;
    _save_data.is_Sound = _state;
    SaveData();
}

void PlayerDataManage::SetMusicState(int _state) {
    if (_save_data.is_Music == _state) return;
    _save_data.is_Music = _state;
    SaveData();
}

// Works as a latch: once the flag is true, later calls are ignored, including those passing false.
void PlayerDataManage::SetFirtInLevelLayer(bool is_true) {
    if (_save_data.is_ComeLevelLayer) return;
    _save_data.is_ComeLevelLayer = is_true;
    SaveData();
}

void PlayerDataManage::SetGuideStep(int step) {
    if (_save_data.guideSetp == step) return;
    _save_data.guideSetp = step;
    SaveData();
}

// Also called with 0 by the daily reset, so this save happens before the new day is recorded. A
// stop right after it only makes the reset run again.
void PlayerDataManage::CommentNumber(int value) {
    _save_data.gameOverNumber = value;
    SaveData();
}

void PlayerDataManage::IsComment(bool value) {
    _save_data.is_Com = value;
    SaveData();
}

void PlayerDataManage::LaugeChange(int value) {
    _save_data.lauge = value;
    SaveData();
}

// Updates the member that is not saved; the profile record's field of the same name is left
// untouched.
bool PlayerDataManage::Getis_need_AD() {
    // The platform bridge answers whether "double_mfzs" is ready; without a bridge no video
    // can be shown.
    is_need_AD = DataToPlatform::IsAdReady("double_mfzs");
    return is_need_AD;
}

void PlayerDataManage::RefreshGoldDisplay() {
    // The lobby's main menu shows the new balance while it exists.
    DataToLobby::UpDataCoinUI();
}

void PlayerDataManage::RefreshDiamondDisplay() {
    DataToLobby::UpDataDiamondsUI();
}

void PlayerDataManage::NotePropAdded() {
    DataToEconomy::NotePropAdded();
}
