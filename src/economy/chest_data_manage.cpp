/*
 * Holds the player's chests in _save_data and writes the whole list to one JSON file after adding,
 * opening or speeding up. Awake loads and mends the list before other calls use it; from then on a
 * chest is addressed by its once_id, which has to be unique. Entries are shared pointers, so the
 * free and timed views and the sorted list refer to the same objects as the saved list. Opening
 * joins the parts: remaining time gives the price, the player's diamonds pay it, ChestFragments
 * draws the reward and the entry is dropped.
 */
#include "economy/chest_data_manage.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_chest_data.h"
#include "data/saturating.h"
#include "data/stored_ids.h"
#include "data/stored_values.h"
#include "economy/chest_fragments.h"
#include "economy/economy_clock.h"
#include "economy/shared_record_json.h"
#include "engine/log/debug.h"

engine::Ref<ChestDataManage> ChestDataManage::_instance;

namespace {

std::shared_ptr<DataStruct::ChestStruct> ChestRecord(int chestId) {
    if (!ReadChestData::_instance)
        throw std::logic_error("ChestDataManage: the chest table is not loaded");
    return ReadChestData::_instance->GetStructData(chestId);
}

}  // namespace

void ChestDataManage::Awake() {
    // When Publish answers false nothing is loaded, and this object leaves its lists empty.
    if (!InstanceField::Publish(_instance, this)) return;
    _save_data.clear();
    _free_chest.clear();
    _pay_chest.clear();
    // The save is read on waking, before anything can add a chest and save.
    LoadData();
}

void ChestDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ChestDataManage::LoadData() {
    if (auto text = file_.Read()) {
        try {
            _save_data = engine::json::FromJson<std::vector<Entry>>(engine::json::Parse(*text));
        } catch (const engine::json::JsonError& e) {
            // An unparsable file is set aside and play goes on with no chests, instead of the
            // error escaping from Awake.
            file_.SetAside(e.what());
            _save_data.clear();
        }
    }
    // Runs even without a save file, since it also sets last_once_id_. It does not save: mended
    // values reach the file with the next SaveData.
    MendStoredValues();
    engine::Debug::Log("LoadData");
}

void ChestDataManage::MendStoredValues() {
    // A chest the table lacks could be neither shown nor opened.
    if (ReadChestData::_instance)
        StoredIds::DropUnknown(
            _save_data, ReadChestData::_instance->ChestDataList,
            [](const Entry& c) { return c->_chest_id; }, kSaveFile, "chest");
    last_once_id_ = 0;
    // The maximum is taken over the full list before any id is replaced. With ids 7, 9, 7 the
    // second 7 is numbered on from 9, so it cannot collide with a later entry.
    for (const auto& chest : _save_data) last_once_id_ = std::max(last_once_id_, chest->once_id);
    std::set<int64_t> ids;
    for (const auto& chest : _save_data) {
        // Each chest is opened by its once-id: a second chest of one id gets an id of its own.
        if (!ids.insert(chest->once_id).second) {
            const int64_t was = chest->once_id;
            chest->once_id = last_once_id_ = EconomyClock::NextOnceId(last_once_id_);
            ids.insert(chest->once_id);
            StoredValues::Mended(kSaveFile, "once_id", std::to_string(was),
                                 std::to_string(chest->once_id), "held by an earlier chest");
        }
        // A ready time that does not read back restarts that chest's timer rather than
        // opening it for free.
        if (!EconomyClock::Parse(chest->_chest_start_time)) {
            engine::Debug::LogError("ChestDataManage: unreadable ready time \"" +
                                    chest->_chest_start_time + "\" of chest " +
                                    std::to_string(chest->once_id) + ", timer restarted");
            try {
                // ReadyTime answers now plus the full timer for unreadable text. Storing that
                // fixes the moment; otherwise it would move along with the clock and the chest
                // would never become ready. A failed table lookup is logged so that the remaining
                // chests are still mended.
                chest->SetReadyTime(chest->ReadyTime());
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("ChestDataManage: ") + e.what());
            }
        }
    }
}

void ChestDataManage::SaveData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_save_data)));
}

ChestDataManage::Entry ChestDataManage::AddChest(int chestId) {
    // Looked up first: an unknown id throws here, before the list or last_once_id_ changes.
    auto record = ChestRecord(chestId);
    auto chest = std::make_shared<ChestSaveData>();
    // Held ids are all at most the last id, so the next one is unique among them.
    chest->once_id = EconomyClock::NextOnceId(last_once_id_);
    last_once_id_ = chest->once_id;
    chest->_chest_id = chestId;
    // The timer counts from now, although _is_open_time is still false. A Time of 0 is ready once
    // the clock has moved past this instant.
    chest->SetReadyTime(engine::Clock::Now().AddSeconds(record->Time));
    chest->_is_open_time = false;
    _save_data.push_back(chest);
    SaveData();
    return chest;
}

// The views do not follow the list by themselves: after AddChest, ReceiveAwards or RemoveChest
// they keep their old entries until this runs again.
void ChestDataManage::UpdateChestList() {
    _free_chest.clear();
    _pay_chest.clear();
    for (const auto& chest : _save_data) {
        if (ChestRecord(chest->_chest_id)->Time <= 0)
            _free_chest.push_back(chest);
        else
            _pay_chest.push_back(chest);
    }
}

ChestDataManage::Entry ChestDataManage::Find(int64_t onceId) const {
    for (const auto& chest : _save_data)
        if (chest->once_id == onceId) return chest;
    return nullptr;
}

bool ChestDataManage::IsChestOverdue(int64_t onceId) const {
    auto chest = Find(onceId);
    return chest && chest->IsOverdue();
}

engine::TimeSpan ChestDataManage::GetChestRemainingTime(int64_t onceId) const {
    auto chest = Find(onceId);
    return chest ? chest->RemainingTime() : engine::TimeSpan{};
}

// 59 s cost 1, 60 s cost 2 and 3600 s cost 61. Less than a whole second is free, as is an id that
// is not held, whose remaining time is zero. The cap applies before the narrowing to int.
int ChestDataManage::GetReceiveDiamond(int64_t onceId) const {
    int64_t seconds = GetChestRemainingTime(onceId).ms / 1000;
    if (seconds < 1) return 0;
    return static_cast<int>(std::min<int64_t>(seconds / 60 + 1, INT32_MAX));
}

std::vector<int> ChestDataManage::ReceiveAwards(int64_t onceId) {
    auto chest = Find(onceId);
    if (!chest) return {};
    // A missing table record throws here, before any diamonds are taken.
    auto record = ChestRecord(chest->_chest_id);
    int price = GetReceiveDiamond(onceId);
    // The chest opens only once it is paid for; a refused charge leaves it held.
    if (price > 0) {
        bool paid =
            PlayerDataManage::_instance && PlayerDataManage::_instance->ChangeDiamondNumber(-price);
        if (!paid) {
            engine::Debug::LogError("ChestDataManage: chest " + std::to_string(onceId) +
                                    " not opened: " + std::to_string(price) +
                                    " diamonds could not be paid");
            return {};
        }
    }
    std::vector<int> fragments = ChestFragments::Grant(*record);
    auto it = std::find(_save_data.begin(), _save_data.end(), chest);
    if (it != _save_data.end()) _save_data.erase(it);
    SaveData();
    return fragments;
}

void ChestDataManage::ChangeChestTime(int64_t /*onceId*/) {
    engine::DateTime now = engine::Clock::Now();
    if (PlayerDataManage::_instance) {
        auto& profile = PlayerDataManage::_instance->_save_data;
        // The cool-down ends now: a video speed-up is not followed by one.
        profile._accelerate_time = EconomyClock::Text(now);
        profile._accelerate_number = Saturating::Add(profile._accelerate_number, 1);
    }
    // Ready chests are moved too; their time just lies further in the past, and RemainingTime
    // still answers zero.
    for (const auto& chest : _save_data) chest->SetReadyTime(chest->ReadyTime().AddMinutes(-10));
    SaveData();
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->SaveData();
}

int ChestDataManage::GetAccelerateTime() const {
    if (!PlayerDataManage::_instance) return 0;
    const std::string& text = PlayerDataManage::_instance->_save_data._accelerate_time;
    if (text.empty()) return 0;
    auto end = EconomyClock::Parse(text);
    if (!end) return 0;
    // Division truncates toward zero: 1999 ms give 1 and -500 ms give 0, so 0 can also mean less
    // than a second on either side of the end.
    return static_cast<int>((*end - engine::Clock::Now()).ms / 1000);
}

void ChestDataManage::RemoveChest(int64_t onceId) {
    auto it = std::find_if(_save_data.begin(), _save_data.end(),
                           [onceId](const Entry& c) { return c->once_id == onceId; });
    if (it != _save_data.end()) _save_data.erase(it);
}

std::vector<ChestDataManage::Entry> ChestDataManage::ChestSaveDataList() const {
    std::vector<Entry> out;
    // Each remaining time is read once and kept with its chest, so the sort compares fixed values
    // while the clock runs on. Times of 30, 10 and 20 minutes come out as 10, 20, 30.
    std::vector<std::pair<engine::TimeSpan, Entry>> waiting;
    for (const auto& chest : _save_data) {
        if (chest->IsOverdue())
            out.push_back(chest);
        else
            waiting.emplace_back(chest->RemainingTime(), chest);
    }
    // Neighbours swap only when the left one has strictly longer to go: equal times keep
    // their saved order.
    for (size_t pass = 0; pass + 1 < waiting.size(); ++pass)
        for (size_t i = 0; i + 1 < waiting.size() - pass; ++i)
            if (waiting[i].first > waiting[i + 1].first) std::swap(waiting[i], waiting[i + 1]);
    for (auto& [left, chest] : waiting) out.push_back(chest);
    return out;
}
