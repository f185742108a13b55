/*
 * Keeps the achievement list: a shared entry per kind, holding the level now worked on and a deed
 * count that carries over from level to level. Waking reads the save, checks it against the
 * achievement table, adds the kinds it lacks and writes the result back. Reports then raise the
 * count until the target is reached, which marks the entry complete and stops counting until the
 * claim. The claim pays the rewards and turns the same entry into the kind's next level, or marks
 * it received after the last one.
 */
#include "economy/achievement_data_manage.h"

#include <stdexcept>
#include <string>

#include "battle_ui/gaming_ui_control.h"
#include "data/analytics_relay.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_achievement_data.h"
#include "data/saturating.h"
#include "data/stored_values.h"
#include "engine/log/debug.h"

using DataStruct::AchievementType;

engine::Ref<AchievementDataManage> AchievementDataManage::_instance;

void AchievementDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _data_list.clear();
    // The save is read on waking, before a report or a claim can change the list.
    LoadEventData();
}

void AchievementDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

// Saved entries join before the table's kinds, because AddAchievement skips a kind already listed;
// so saved progress is kept and a missing kind starts fresh. Without a readable record the list is
// not cleared, and a repeated load keeps what it holds.
void AchievementDataManage::LoadEventData() {
    if (auto saved = save_.ReadRecord<std::vector<AchievementData>>()) {
        _data_list.clear();
        for (AchievementData& a : *saved)
            if (MendStored(a)) _data_list.push_back(std::make_shared<AchievementData>(a));
    }
    // Kinds added to the table since the last run join at level 1.
    if (ReadAchievementData::_instance)
        for (AchievementType type : ReadAchievementData::_instance->GetAddData())
            AddAchievement(type);
    // Written back even when no kind was added, so that mended and dropped entries do not turn up
    // again at the next start.
    SaveEventData();
}

// Without the table nothing can be checked, so the entry is taken as saved. The check for
// duplicates reads _data_list, which is why entries must be mended and added one at a time.
bool AchievementDataManage::MendStored(AchievementData& a) const {
    const ReadAchievementData* table = ReadAchievementData::_instance.Get();
    if (!table) return true;
    const std::string file = kSaveFile;
    // The entry's level is named by its id; an id the table lacks is found again by the kind
    // and level, else the entry is dropped (its kind joins again at level 1).
    auto record = table->AchievementDataList.Find(a.ID);
    if (!record) {
        record = table->GetStructData(a.Type, a.Level);
        if (!record) {
            engine::Debug::LogError(file + ": achievement " + std::to_string(a.ID) +
                                    " is not in its table; dropped");
            return false;
        }
        StoredValues::Mended(
            file, "achievement ID", std::to_string(a.ID), std::to_string(record->ID),
            "not in its table (the id of its kind's level " + std::to_string(a.Level) + ")");
        a.ID = record->ID;
    }
    // Compares with the record's kind, since a.Type may still hold a wrong saved value here; the
    // first entry of a kind wins.
    for (const Entry& held : _data_list)
        if (held->Type == record->Type) {
            engine::Debug::LogError(file + ": a second entry of achievement kind " +
                                    std::to_string(static_cast<int>(record->Type)) + "; dropped");
            return false;
        }
    const std::string what = "achievement " + std::to_string(a.ID);
    StoredValues::Expect(a.Type, record->Type, file, what + " Type", "the table's kind");
    StoredValues::Expect(a.Level, record->Level, file, what + " Level", "the table's level");
    StoredValues::Expect(a.NeedNumber, record->Number, file, what + " NeedNumber",
                         "the table's target");
    StoredValues::Expect(a.Boss_id, 0, file, what + " Boss_id", "0, which it always is");
    StoredValues::AtLeast(a.Number, 0, file, what + " Number");
    return true;
}

void AchievementDataManage::SaveEventData() {
    save_.Write(engine::json::Dump(ToSaveJson()));
}

engine::json::Json AchievementDataManage::ToSaveJson() const {
    engine::json::Json j = engine::json::Json::array();
    for (const Entry& a : _data_list) j.push_back(engine::json::ToJson(*a));
    return j;
}

void AchievementDataManage::AddAchievement(AchievementType _type) {
    for (const Entry& a : _data_list)
        if (a->Type == _type) return;
    if (!ReadAchievementData::_instance)
        throw std::logic_error("AchievementDataManage: the achievement table is not loaded");
    auto record = ReadAchievementData::_instance->GetStructData(_type, 1);
    if (!record)
        throw std::out_of_range("AchievementDataManage: no level 1 of achievement type " +
                                std::to_string(static_cast<int>(_type)));
    auto entry = std::make_shared<AchievementData>();
    entry->ID = record->ID;
    entry->Type = record->Type;
    entry->Level = record->Level;
    entry->NeedNumber = record->Number;
    _data_list.push_back(entry);
}

// Example: with Number 8 and NeedNumber 10, a report of 5 gives 13 and completes the level; the
// surplus 3 is kept and counts toward the next target.
void AchievementDataManage::CompleteAchievement(AchievementType _type, int number) {
    for (size_t i = 0; i < _data_list.size(); ++i) {
        Entry a = _data_list[i];
        // A complete level waits for its claim; nothing is counted meanwhile.
        if (a->Type != _type || a->Is_Complete) continue;
        a->Number = Saturating::Add(a->Number, number);
        if (a->Number < a->NeedNumber) continue;
        a->Is_Complete = true;
        ShowCompletionNotice(a->ID);
        // The profile's total of completed levels is saved at once, and the event carries the
        // total after this one. Without a profile neither happens, but the entry stays complete.
        if (auto* profile = PlayerDataManage::_instance.Get()) {
            auto& count = profile->_save_data._complete_ach_number;
            count = Saturating::Add(count, 1);
            profile->SaveData();
            AnalyticsRelay::LogEvent("Complete_Ach", {{"Complete_Ach", std::to_string(count)}});
        }
    }
}

void AchievementDataManage::ShowCompletionNotice(int id) {
    // The battle screen shows the achievement's notice while it exists.
    if (auto* ui = GamingUIControl::_GamingUIControl.Get()) ui->PopAhivelLayer(id, 1);
}

// A claim changes the entry's ID to the next level's, so repeating the call with the old id
// matches nothing and pays nothing. The list is saved at the end either way.
void AchievementDataManage::ReceiveAchievement(int id) {
    // Only a complete level is claimed, and each level once.
    Entry entry;
    for (const Entry& a : _data_list)
        if (a->ID == id && a->Is_Complete && !a->Is_Receive) {
            entry = a;
            break;
        }
    if (entry) {
        if (!ReadAchievementData::_instance)
            throw std::logic_error("AchievementDataManage: the achievement table is not loaded");
        auto record = ReadAchievementData::_instance->GetStructData(id);
        auto next = ReadAchievementData::_instance->GetStructData(entry->Type,
                                                                  Saturating::Add(entry->Level, 1));
        for (const auto& reward : record->RewardList) reward.ReceiveReward();
        if (next) {
            // Example: Number 25 at level 1 with targets 10, 20 and 30. Level 2 is complete at
            // once (25 >= 20); level 3 is open after the second claim (25 < 30).
            entry->Level += 1;
            entry->ID = next->ID;
            entry->NeedNumber = next->Number;
            // A count already past the next target leaves it complete and claimable at once.
            entry->Is_Complete = entry->Number >= entry->NeedNumber;
        } else {
            // Is_Complete stays true here, so CompleteAchievement passes over the finished kind
            // from now on.
            entry->Is_Receive = true;
        }
    }
    SaveEventData();
}

AchievementDataManage::Entry AchievementDataManage::GetAchivementByID(int id) const {
    for (const Entry& a : _data_list)
        if (a->ID == id) return a;
    return nullptr;
}

// The three conditions exclude one another, so an entry appears once. Example: A open, B received,
// C waiting for its claim, D open gives C, A, D, B. AchiveLayer::SetAchivData turns the group
// sizes into row positions and relies on this order.
std::vector<AchievementDataManage::Entry> AchievementDataManage::GetAchiveAllData() const {
    std::vector<Entry> out;
    out.reserve(_data_list.size());
    for (const Entry& a : _data_list)
        if (a->Is_Complete && !a->Is_Receive) out.push_back(a);
    for (const Entry& a : _data_list)
        if (!a->Is_Complete && !a->Is_Receive) out.push_back(a);
    for (const Entry& a : _data_list)
        if (a->Is_Receive) out.push_back(a);
    return out;
}
