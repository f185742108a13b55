#include "economy/seven_day_data_manager.h"

#include <algorithm>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/saturating.h"
#include "data/seven_day_read_data.h"
#include "data/stored_values.h"
#include "economy/chest_data_manage.h"
#include "economy/reward_library.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"

using DataStruct::SevenDayReward;

engine::Ref<SevenDayDataManager> SevenDayDataManager::_instence;

void SevenDayDataManager::Awake() {
    if (!InstanceField::Publish(_instence, this)) return;
    // The save is read on waking, before anything can sign a day and save.
    LoadData();
}

void SevenDayDataManager::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void SevenDayDataManager::Start() {
    if (!InstanceField::Holds(_instence, this)) return;
    // A new cycle draws its gold from the player's level: it starts once every manager of the
    // services object has read its save. The day is worked out once per launch.
    if (!has_save_ || IsNeedRefresh()) InitData();
}

void SevenDayDataManager::LoadData() {
    auto saved = file_.ReadRecord<SevenDaySaveData>();
    has_save_ = saved.has_value();
    if (!saved) return;
    _save_data = std::move(*saved);
    MendStoredValues();
}

void SevenDayDataManager::MendStoredValues() {
    SevenDaySaveData& s = _save_data;
    for (auto it = s._signedList.begin(); it != s._signedList.end();) {
        if (it->first >= 1 && it->first <= kCycleDays + 1) {
            ++it;
            continue;
        }
        engine::Debug::LogError(engine::Concat(kSaveFile, ": day ", it->first,
                                               " is no day of a cycle (1 to ", kCycleDays + 1,
                                               "); dropped"));
        it = s._signedList.erase(it);
    }
    StoredValues::AtLeast(s.signedTime, 0, kSaveFile, "signedTime");
    // A cycle that drew gold pays the library's gold for it: at least 1.
    if (const int64_t gold = CycleGold(); s.goldNumber < 0 || (s.goldNumber == 0 && gold > 0)) {
        const int64_t was = s.goldNumber;
        s.goldNumber = gold;
        StoredValues::Mended(kSaveFile, "goldNumber", std::to_string(was),
                             std::to_string(s.goldNumber),
                             "no gold the cycle's gold rewards can pay (the library's gold at "
                             "the player's level now)");
    }
    MendDrawnRewards();
    // A start that does not read back: today is taken as the day of the last day signed, so
    // the next day's reward comes tomorrow and nothing is signed twice.
    if (!engine::DateTime::Parse(s._startDay)) {
        int last = 0;
        for (const auto& [day, done] : s._signedList)
            if (done && day <= kCycleDays) last = std::max(last, day);
        StoredValues::Date(s._startDay,
                           engine::Clock::Now().AddDays(-std::max(last - 1, 0)).ToString(),
                           kSaveFile, "_startDay", "today is the day of the last day signed");
    }
}

void SevenDayDataManager::MendDrawnRewards() {
    if (!SevenDayReadData::_instence) return;
    // Each day's reward is one of the candidates of its record of the sign-in table (records
    // without candidates draw none); one that is not is drawn again from them.
    std::vector<std::shared_ptr<DataStruct::SevenDayStruct>> days;
    for (const auto& record : SevenDayReadData::_instence->SevenDataList) {
        int64_t sum = 0;
        for (const auto& c : record->_sevenDataRewardList) sum += c.weight;
        if (sum > 0) days.push_back(record);
    }
    auto& drawn = _save_data._sevendayRewardList;
    if (drawn.size() != days.size()) {
        engine::Debug::LogError(engine::Concat(kSaveFile, ": ", drawn.size(),
                                               " drawn rewards, not one for each of the ",
                                               days.size(), " days; drawn again"));
        drawn = GetRewardList();
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto& candidates = days[i]->_sevenDataRewardList;
        const SevenDayReward& d = drawn[i];
        if (std::any_of(candidates.begin(), candidates.end(), [&](const SevenDayReward& c) {
                return c.level == d.level && c.type == d.type && c.weight == d.weight;
            }))
            continue;
        const std::vector<SevenDayReward> again = GetRewardList();
        engine::Debug::LogError(engine::Concat(kSaveFile, ": day ", i + 1, "'s reward (level ",
                                               d.level, ", type ", d.type,
                                               ") is not one its day can draw; drawn again"));
        drawn[i] = again[i];
    }
    // A reward drawn again may be the cycle's first gold: it pays the library's gold.
    if (_save_data.goldNumber <= 0) _save_data.goldNumber = CycleGold();
}

int64_t SevenDayDataManager::CycleGold() const {
    for (const auto& reward : _save_data._sevendayRewardList) {
        if (reward.type != 2) continue;
        if (!RewardLibrary::_instence) {
            engine::Debug::LogError("SevenDayDataManager: no reward library, the gold pays 0");
            return 0;
        }
        return RewardLibrary::_instence->GetRewardData(reward.level, reward.type).number;
    }
    return 0;
}

bool SevenDayDataManager::IsNeedRefresh() {
    auto start = engine::DateTime::Parse(_save_data._startDay);
    if (!start) {
        // A start that cannot be read back ends the cycle: the days cannot be counted.
        engine::Debug::LogError(std::string(kSaveFile) + ": the cycle's start \"" +
                                _save_data._startDay + "\" is unreadable, a new cycle starts");
        NowDay = kCycleDays;
        return true;
    }
    NowDay =
        PlayerDataManage::DayNumber(engine::Clock::Now()) - PlayerDataManage::DayNumber(*start);
    return NowDay >= kCycleDays;
}

void SevenDayDataManager::InitData() {
    _save_data = SevenDaySaveData{};
    _save_data._startDay = engine::Clock::Now().ToString();
    _save_data._sevendayRewardList = GetRewardList();
    _save_data.goldNumber = CycleGold();
    for (int day = 1; day <= kCycleDays + 1; ++day) _save_data._signedList[day] = false;
    _save_data.signedTime = 0;
    NowDay = 0;
    SavaData();
}

std::vector<SevenDayReward> SevenDayDataManager::GetRewardList() {
    std::vector<SevenDayReward> out;
    if (!SevenDayReadData::_instence) {
        engine::Debug::LogError("SevenDayDataManager: the sign-in table is not loaded");
        return out;
    }
    for (const auto& record : SevenDayReadData::_instence->SevenDataList) {
        int64_t sum = 0;
        for (const auto& c : record->_sevenDataRewardList) sum += c.weight;
        if (sum <= 0) continue;
        int r = engine::Random::Range(0, static_cast<int>(sum));
        for (const auto& c : record->_sevenDataRewardList) {
            r -= c.weight;
            if (r < 0) {
                out.push_back(c);
                break;
            }
        }
    }
    return out;
}

bool SevenDayDataManager::GetReward(int day, bool is_singendTime) {
    auto signedDay = _save_data._signedList.find(day);
    if (signedDay != _save_data._signedList.end() && signedDay->second) return false;
    if (day < 1 || static_cast<size_t>(day) > _save_data._sevendayRewardList.size()) {
        engine::Debug::LogError("SevenDayDataManager: day " + std::to_string(day) +
                                " has no drawn reward");
        return false;
    }
    if (!RewardLibrary::_instence) {
        engine::Debug::LogError("SevenDayDataManager: no reward library, nothing granted");
        return false;
    }
    const SevenDayReward& drawn = _save_data._sevendayRewardList[static_cast<size_t>(day - 1)];
    RewardDataStruct reward = RewardLibrary::_instence->GetRewardData(drawn.level, drawn.type);
    // The day counts as signed only once its reward reached the player.
    if (!Grant(reward.type, reward.number)) return false;
    _save_data._signedList[day] = true;
    if (is_singendTime) _save_data.signedTime = Saturating::Add(_save_data.signedTime, 1);
    SavaData();
    return true;
}

bool SevenDayDataManager::Grant(int type, int64_t number) {
    if (type == 0) return true;
    if (type == 5) {
        if (!ChestDataManage::_instance) {
            engine::Debug::LogError("SevenDayDataManager: no chest inventory, nothing granted");
            return false;
        }
        ChestDataManage::_instance->AddChest(static_cast<int>(number));
        return true;
    }
    if (!PlayerDataManage::_instance) {
        engine::Debug::LogError("SevenDayDataManager: no player profile, nothing granted");
        return false;
    }
    auto& profile = *PlayerDataManage::_instance;
    switch (type) {
        case 1:
            profile.ChangeDiamondNumber(number);
            break;
        case 2:
            // Every gold reward of the cycle pays the amount fixed when it started.
            profile.ChangeGoldNumber(_save_data.goldNumber, false);
            break;
        case 3:
            profile.ChangePropNumber(1, number);
            break;
        case 4:
            profile.ChangePropNumber(2, number);
            break;
        case 6:
            profile.ChangePropNumber(3, number);
            break;
        case 7:
            profile.ChangePropNumber(4, number);
            break;
        default:
            break;
    }
    return true;
}

void SevenDayDataManager::SavaData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_save_data)));
}
