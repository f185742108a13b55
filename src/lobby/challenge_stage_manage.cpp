#include "lobby/challenge_stage_manage.h"

#include <cstdlib>

#include "battle_ui/gaming_ui_control.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_challenge_stage_data.h"
#include "data/stored_values.h"
#include "engine/log/debug.h"
#include "services/ui_data_manger.h"

engine::Ref<ChallengeStageManage> ChallengeStageManage::_instance;

void ChallengeStageManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    // The save is read on waking, before anything can change the mode and save.
    LoadData();
}

void ChallengeStageManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ChallengeStageManage::LoadData() {
    _save_data = ChallengeStageSaveData{};
    if (auto saved = file_.ReadRecord<ChallengeStageSaveData>()) {
        _save_data = std::move(*saved);
        MendStoredValues();
    }
}

void ChallengeStageManage::MendStoredValues() {
    ChallengeStageSaveData& s = _save_data;
    StoredValues::Clamp(s._play_time, 0, kWeekAttempts, kSaveFile, "_play_time");
    // A week whose start does not read back is counted from now: its attempts and level stay
    // as they are, and the next week's attempts come a full week later, never at once.
    if (!s._open_time.empty() && !engine::DateTime::Parse(s._open_time))
        StoredValues::Date(s._open_time, engine::Clock::Now().ToString(), kSaveFile, "_open_time",
                           "the week starts now, with the attempts it had");
    // The difficulty and level name a level of the challenge table: the nearest one stands in.
    const ReadChallengeStageData* table = ReadChallengeStageData::_instance.Get();
    if (!table || table->_challenge_stage_list.empty() ||
        table->GetStructByLevel(s._difficulty, s._level))
        return;
    auto distance = [](int a, int b) { return std::abs(static_cast<int64_t>(a) - b); };
    std::shared_ptr<DataStruct::ChallengeStageStruct> best;
    for (const auto& row : table->_challenge_stage_list) {
        if (!best) {
            best = row;
            continue;
        }
        const auto d = distance(row->Difficulty, s._difficulty);
        const auto bd = distance(best->Difficulty, s._difficulty);
        if (d < bd || (d == bd && row->Difficulty < best->Difficulty) ||
            (row->Difficulty == best->Difficulty &&
             distance(row->Level, s._level) < distance(best->Level, s._level)))
            best = row;
    }
    engine::Debug::LogError(engine::Concat(kSaveFile, ": difficulty ", s._difficulty, " level ",
                                           s._level,
                                           " is not in the challenge table; set to "
                                           "difficulty ",
                                           best->Difficulty, " level ", best->Level));
    s._difficulty = best->Difficulty;
    s._level = best->Level;
}

void ChallengeStageManage::SaveData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_save_data)));
}

std::shared_ptr<DataStruct::ChallengeStageStruct> ChallengeStageManage::GetStageData() const {
    if (!ReadChallengeStageData::_instance) return nullptr;
    return ReadChallengeStageData::_instance->GetStructByLevel(_save_data._difficulty,
                                                               _save_data._level);
}

void ChallengeStageManage::Update() {
    if (!InstanceField::Holds(_instance, this) || !file_.IsRead()) return;
    WeeklyCycle();
}

void ChallengeStageManage::WeeklyCycle() {
    engine::DateTime now = engine::Clock::Now();
    auto opened = engine::DateTime::Parse(_save_data._open_time);
    // A week whose start cannot be read back is over: the next one starts from now.
    bool weekOver = !opened || (now - *opened).TotalDays() >= kWeekDays;
    if (!_save_data._is_open) {
        if (!PlayerDataManage::_instance ||
            PlayerDataManage::_instance->_save_data.stage_level < kOpenStageLevel)
            return;
        if (_save_data._open_time.empty()) {
            _save_data._open_time = now.ToString();
            _save_data._is_open = true;
            SaveData();
        } else if (weekOver) {
            _save_data._is_open = true;
            _save_data._play_time = kWeekAttempts;
            _save_data._open_time = now.ToString();
            SaveData();
        }
        return;
    }
    if (weekOver) {
        _save_data._play_time = kWeekAttempts;
        _save_data._level = 1;
        _save_data._open_time = now.ToString();
        SaveData();
    }
}

void ChallengeStageManage::ChallengeLevelUp() {
    _save_data._level += 1;
    ShowChallengeLevel();
}

void ChallengeStageManage::ChallengeDifficultyUp() {
    if (ReadChallengeStageData::_instance &&
        ReadChallengeStageData::_instance->GetStructByLevel(_save_data._difficulty + 1, 1))
        _save_data._difficulty += 1;
    _save_data._level = 1;
    NoteDifficultyUp();
    SaveData();
}

void ChallengeStageManage::ReduceTime() {
    _save_data._play_time -= 1;
    if (_save_data._play_time <= 0) {
        _save_data._play_time = 0;
        _save_data._is_open = false;
    }
    SaveData();
}

void ChallengeStageManage::AdsUnlock() {
    _save_data._play_time = 1;
    _save_data._is_open = true;
    SaveData();
}

void ChallengeStageManage::ShopTime(int index) {
    bool* flags[] = {&_save_data._is_item_1, &_save_data._is_item_2, &_save_data._is_item_3,
                     &_save_data._is_item_4};
    // Another index sets nothing; the record is saved either way.
    if (index >= 1 && index <= 4) *flags[index - 1] = true;
    SaveData();
}

void ChallengeStageManage::UpdateByDay() {
    auto& s = _save_data;
    s._is_item_1 = s._is_item_2 = s._is_item_3 = s._is_item_4 = false;
    SaveData();
}

engine::TimeSpan ChallengeStageManage::ComputeTime() const {
    auto opened = engine::DateTime::Parse(_save_data._open_time);
    if (!opened) return {};
    return opened->AddDays(kWeekDays) - engine::Clock::Now();
}

void ChallengeStageManage::ShowChallengeLevel() {
    // The battle screen shows the new level out of the 15 levels shown per difficulty.
    if (GamingUIControl* ui = GamingUIControl::_GamingUIControl.Get())
        ui->UpdataChallengeModelLevel(_save_data._level, 15);
}

void ChallengeStageManage::NoteDifficultyUp() {
    // The challenge screen announces the new difficulty when it next opens.
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get()) ui->is_DiffiUp = true;
}
