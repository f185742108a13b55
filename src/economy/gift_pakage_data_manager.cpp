#include "economy/gift_pakage_data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_gift_pakage_data.h"
#include "data/stored_ids.h"
#include "data/stored_values.h"
#include "economy/chest_data_manage.h"
#include "economy/economy_clock.h"
#include "engine/log/debug.h"

engine::Ref<GiftPakageDataManager> GiftPakageDataManager::_instence;

namespace {

std::shared_ptr<GiftData> NewPack(int id, int kind, engine::DateTime start, engine::DateTime end,
                                  std::optional<engine::DateTime> refresh) {
    auto pack = std::make_shared<GiftData>();
    pack->_id = id;
    pack->_gift_type = kind;
    pack->_is_show = true;
    pack->is_showed = false;
    pack->StartTime = EconomyClock::Text(start);
    pack->DisapperTime = EconomyClock::Text(end);
    if (refresh) pack->RefreshTime = EconomyClock::Text(*refresh);
    return pack;
}

}  // namespace

void GiftPakageDataManager::Awake() {
    if (!InstanceField::Publish(_instence, this)) return;
    _sava_data = GiftPakageSaveData{};
    // The save is read on waking, before anything can take a pack and save.
    LoadData();
}

void GiftPakageDataManager::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void GiftPakageDataManager::LoadData() {
    auto text = file_.Read();
    if (text) {
        try {
            _sava_data = engine::json::FromJson<GiftPakageSaveData>(engine::json::Parse(*text));
            MendStoredValues();
            return;
        } catch (const engine::json::JsonError& e) {
            file_.SetAside(e.what());
        }
    }
    if (file_.IsRead()) InitData();
}

namespace {

constexpr int kOfferDays = 2;  // a pack is on offer for two days
constexpr int kCycleDays = 3;  // a limited-time cycle: two days on offer, one day absent

// A pack's dates that do not read back. One that the others give (the end two days after the
// start, the next cycle a day after the end) is worked out from them, which changes nothing
// for the player. When none reads back the pack's window is taken as just over: a limited-time
// pack returns with the next cycle a day later, a first-gift pack already seen is done, and
// one never seen is offered at its first sight. So a mended date never starts a cycle early
// nor offers again a pack that was on offer.
void MendDates(GiftData& pack, const std::string& field) {
    auto read = [](const std::optional<std::string>& text) -> std::optional<engine::DateTime> {
        return text ? EconomyClock::Parse(*text) : std::nullopt;
    };
    const bool cycles = pack._gift_type == 2;
    auto start = read(pack.StartTime), end = read(pack.DisapperTime);
    auto refresh = cycles ? read(pack.RefreshTime) : std::nullopt;
    if (start && end && (refresh || !cycles)) return;
    std::string why;
    if (start || end || refresh) {
        why = "worked out from the pack's other dates";
        if (!start) start = end ? end->AddDays(-kOfferDays) : refresh->AddDays(-kCycleDays);
    } else {
        why = "the pack's window is taken as over now";
        start = engine::Clock::Now().AddSeconds(-1).AddDays(-kOfferDays);
    }
    auto mend = [&](std::optional<std::string>& text, engine::DateTime sound, const char* name) {
        if (read(text)) return;
        std::string stored = text.value_or("null");
        StoredValues::Date(stored, EconomyClock::Text(sound), GiftPakageDataManager::kSaveFile,
                           field + " " + name, why);
        text = stored;
    };
    mend(pack.StartTime, *start, "StartTime");
    mend(pack.DisapperTime, start->AddDays(kOfferDays), "DisapperTime");
    if (cycles) mend(pack.RefreshTime, start->AddDays(kCycleDays), "RefreshTime");
}

}  // namespace

void GiftPakageDataManager::MendStoredValues() {
    GiftPakageSaveData& s = _sava_data;
    const std::string file = kSaveFile;
    // Packs 1 and 2 are the first-gift list's places, packs 3 to 5 the limited-time list's.
    struct Places {
        std::vector<std::shared_ptr<GiftData>>& list;
        const char* name;
        int firstId, kind;
        size_t count;
    };
    for (Places places : {Places{s.ShowGiftList, "ShowGiftList", 1, 1, 2},
                          Places{s.ExpessGiftList, "ExpessGiftList", 3, 2, 3}}) {
        if (places.list.size() > places.count) {
            engine::Debug::LogError(engine::Concat(file, ": ", places.name, " holds ",
                                                   places.list.size(), " packs, not ", places.count,
                                                   "; the last ones are dropped"));
            places.list.resize(places.count);
        }
        for (size_t i = 0; i < places.list.size(); ++i) {
            GiftData& pack = *places.list[i];
            const std::string field = engine::Concat(places.name, "[", i, "]");
            StoredValues::Expect(pack._id, places.firstId + static_cast<int>(i), file,
                                 field + " _id", "the pack of that place");
            StoredValues::Expect(pack._gift_type, places.kind, file, field + " _gift_type",
                                 "the kind of that list");
            MendDates(pack, field);
        }
    }
    if (ReadGiftPakageData::_instence)
        StoredIds::DropUnknown(
            s._get_gift_list, ReadGiftPakageData::_instence->GiftPakageDataList,
            [](int id) { return id; }, file, "done pack");
    std::vector<int> done;
    for (int id : s._get_gift_list) {
        if (std::find(done.begin(), done.end(), id) == done.end())
            done.push_back(id);
        else
            engine::Debug::LogError(file + ": done pack " + std::to_string(id) +
                                    " is listed twice; once is kept");
    }
    s._get_gift_list = std::move(done);
}

void GiftPakageDataManager::InitData() {
    engine::DateTime now = engine::Clock::Now();
    _sava_data = GiftPakageSaveData{};
    _sava_data.ShowGiftList.push_back(NewPack(1, 1, now, now.AddDays(2), std::nullopt));
    _sava_data.ShowGiftList.push_back(NewPack(2, 1, now.AddDays(3), now.AddDays(5), std::nullopt));
    for (int id = 3; id <= 5; ++id)
        _sava_data.ExpessGiftList.push_back(NewPack(id, 2, now, now.AddDays(2), now.AddDays(3)));
    SavaData();
}

void GiftPakageDataManager::InitExpessGiftData() {
    engine::DateTime now = engine::Clock::Now();
    _sava_data.ExpessGiftList.clear();
    for (int id = 3; id <= 5; ++id)
        _sava_data.ExpessGiftList.push_back(NewPack(id, 2, now, now.AddDays(2), now.AddDays(3)));
    UpdateTime();
    SavaData();
}

void GiftPakageDataManager::UpdateTime() {
    // A copy of the handles: restarting a pack never changes the list, but stays safe if it did.
    auto packs = _sava_data.ExpessGiftList;
    for (const auto& pack : packs) {
        pack->UpdateTime();
        _sava_data.RemoveDone(pack->_id);
    }
    SavaData();
}

std::vector<int> GiftPakageDataManager::GetGiftID() {
    auto first = GetFirstGift();
    if (!first.empty()) return first;
    return GetExcessGift();
}

std::vector<int> GiftPakageDataManager::GetFirstGift() {
    auto packs = _sava_data.ShowGiftList;
    for (const auto& pack : packs)
        if (pack->IsShow()) return {pack->_id};
    return {};
}

std::vector<int> GiftPakageDataManager::GetExcessGift() {
    std::vector<int> out;
    auto packs = _sava_data.ExpessGiftList;
    for (const auto& pack : packs)
        if (pack->IsShow()) out.push_back(pack->_id);
    return out;
}

bool GiftPakageDataManager::IsOnOffer(int id) {
    if (id == 1 || id == 2) {
        // The first-gift packs come one after the other: only the one the window shows.
        auto first = GetFirstGift();
        return first.size() == 1 && first.front() == id;
    }
    if (id >= 3 && id <= 5) return _sava_data.GetGiftDataByID(id)->IsShow();
    return false;
}

bool GiftPakageDataManager::GetReward(int _id) {
    if (!ReadGiftPakageData::_instence)
        throw std::logic_error("GiftPakageDataManager: the gift table is not loaded");
    // The contents are looked up first: an id the table lacks fails before anything changes.
    auto record = ReadGiftPakageData::_instence->GetStructData(_id);
    if (!IsOnOffer(_id)) {
        engine::Debug::LogError("GiftPakageDataManager: pack " + std::to_string(_id) +
                                " is not on offer, nothing granted");
        return false;
    }
    _sava_data.AddDone(_id);
    if (_id == 1 || _id == 2) {
        auto pack = _sava_data.GetGiftDataByID(_id);
        pack->is_showed = true;
        pack->_is_show = false;
        if (_id == 2) InitExpessGiftData();
    }
    auto packs = _sava_data.ExpessGiftList;
    for (const auto& pack : packs)
        if (pack->IsShow()) pack->_is_show = false;
    for (const auto& item : record->GiftRewardList) {
        auto* profile = PlayerDataManage::_instance.Get();
        switch (item.type) {
            case 1:
                if (profile) profile->ChangeDiamondNumber(item.number);
                break;
            case 2:
                if (profile) profile->ChangeGoldNumber(item.number, false);
                break;
            case 3:
                if (profile) profile->ChangePropNumber(1, item.number);
                break;
            case 4:
                if (profile) profile->ChangePropNumber(2, item.number);
                break;
            case 5:
                if (ChestDataManage::_instance)
                    for (int i = 0; i < item.number; ++i)
                        ChestDataManage::_instance->AddChest(item.id);
                break;
            case 6:
                if (profile) profile->ChangePropNumber(3, item.number);
                break;
            case 7:
                if (profile) profile->ChangePropNumber(4, item.number);
                break;
            default:
                break;
        }
    }
    SavaData();
    return true;
}

void GiftPakageDataManager::SavaData() {
    file_.Write(engine::json::Dump(engine::json::ToJson(_sava_data)));
}
