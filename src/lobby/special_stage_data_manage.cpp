#include "lobby/special_stage_data_manage.h"

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/stored_values.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

engine::Ref<SpecialStageDataManage> SpecialStageDataManage::_instance;

void SpecialStageDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _save_data = SpecialStageSaveData{};
    _pass_special_time = 0;
    countTime = 0;
}

void SpecialStageDataManage::Start() {
    if (!InstanceField::Holds(_instance, this)) return;
    // Read when first active: the opening counts from the first frame on and waits for the
    // read, and the stage run closes a stage only in a battle, long after this.
    LoadData();
}

void SpecialStageDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void SpecialStageDataManage::LoadData() {
    if (auto saved = file_.ReadRecord<SpecialStageSaveData>()) {
        _save_data = std::move(*saved);
        MendStoredValues();
    }
}

void SpecialStageDataManage::MendStoredValues() {
    SpecialStageSaveData& s = _save_data;
    StoredValues::Clamp(s._last_type, 0, 2, kSaveFile, "_last_type");
    if (!s.is_special_stage) {
        StoredValues::Expect(s.special_type, 0, kSaveFile, "special_type",
                             "0 while no special stage is open");
        return;
    }
    // An open stage needs a kind (1 survival, 2 boss) and an opening that times its ten
    // minutes; without either it is closed, as its time running out would close it.
    if (s.special_type != 1 && s.special_type != 2) {
        StoredValues::Mended(kSaveFile, "special_type", std::to_string(s.special_type), "0",
                             "no special-stage kind; the open stage is closed");
        s.special_type = 0;
    } else if (!engine::DateTime::Parse(s.special_time)) {
        StoredValues::Date(s.special_time, "", kSaveFile, "special_time",
                           "an opening that cannot be timed closes the open stage");
        s._last_type = s.special_type;
        s.special_type = 0;
    } else {
        return;
    }
    s.is_special_stage = false;
}

void SpecialStageDataManage::SaveData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_save_data)));
}

int SpecialStageDataManage::IsSpecialStage() const {
    return _save_data.is_special_stage ? _save_data.special_type : 0;
}

void SpecialStageDataManage::Update() {
    if (!InstanceField::Holds(_instance, this) || !file_.IsRead()) return;
    bool farEnough = PlayerDataManage::_instance &&
                     PlayerDataManage::_instance->_save_data.stage_level >= kOpenStageLevel;
    if (_save_data.is_special_stage || !farEnough) {
        _pass_special_time = 0;
        return;
    }
    _pass_special_time += engine::Time::DeltaTime();
    if (_pass_special_time >= kSureOpenSeconds) {
        if (engine::Random::Value() < 1.0f) EnterSpecialLevel();
        return;
    }
    // One even chance at each checkpoint passed.
    static constexpr float kCheckpoints[] = {240, 300, 360, 420, 480, 540};
    for (int mark = 6; mark >= 1; --mark) {
        if (_pass_special_time < kCheckpoints[mark - 1]) continue;
        if (countTime < mark) {
            countTime = mark;
            if (engine::Random::Value() < 0.5f) EnterSpecialLevel();
        }
        break;
    }
}

void SpecialStageDataManage::EnterSpecialLevel() {
    _pass_special_time = 0;
    countTime = 0;
    _save_data.is_special_stage = true;
    _save_data.special_type = engine::Random::Range(1, 3);
    _save_data.special_time = engine::Clock::Now().ToString();
    SaveData();
}

double SpecialStageDataManage::ComputeTime() {
    if (!_save_data.is_special_stage) return 0;
    auto opened = engine::DateTime::Parse(_save_data.special_time);
    // An opening time that cannot be read back cannot be timed: the stage closes.
    double elapsed = opened ? (engine::Clock::Now() - *opened).TotalSeconds() : kOpenSeconds;
    if (elapsed >= kOpenSeconds) {
        SpecialStageComplete();
        return 0;
    }
    return kOpenSeconds - elapsed;
}

void SpecialStageDataManage::SpecialStageComplete() {
    _pass_special_time = 0;
    _save_data.is_special_stage = false;
    _save_data._last_type = _save_data.special_type;
    _save_data.special_type = 0;
    SaveData();
}

void SpecialStageDataManage::RestartSpecialStage() {
    _save_data.is_special_stage = true;
    _save_data.special_type = _save_data._last_type;
}
