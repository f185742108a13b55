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

constexpr int kOfferDays = 2;       // a pack is on offer for two days
constexpr int kCycleDays = 3;       // a limited-time cycle: two days on offer, one day absent
constexpr int kSecondGiftDays = 3;  // the second first-gift pack starts three days after the first

std::optional<engine::DateTime> Read(const std::optional<std::string>& text) {
    return text ? EconomyClock::Parse(*text) : std::nullopt;
}

// The start a pack's own dates give: its start, or its end two days later, or (a limited-time
// pack) its next cycle three days later; none when none reads back.
std::optional<engine::DateTime> OwnStart(const GiftData& pack) {
    if (auto start = Read(pack.StartTime)) return start;
    if (auto end = Read(pack.DisapperTime)) return end->AddDays(-kOfferDays);
    if (pack._gift_type != 2) return std::nullopt;
    if (auto refresh = Read(pack.RefreshTime)) return refresh->AddDays(-kCycleDays);
    return std::nullopt;
}

// Mends the dates of a pack that do not read back from the start `start`, logging `why`.
void MendDates(GiftData& pack, const std::string& field, engine::DateTime start,
               const std::string& why) {
    auto mend = [&](std::optional<std::string>& text, engine::DateTime sound, const char* name) {
        if (Read(text)) return;
        std::string stored = text.value_or("null");
        StoredValues::Date(stored, EconomyClock::Text(sound), GiftPakageDataManager::kSaveFile,
                           field + " " + name, why);
        text = stored;
    };
    mend(pack.StartTime, start, "StartTime");
    mend(pack.DisapperTime, start.AddDays(kOfferDays), "DisapperTime");
    if (pack._gift_type == 2) mend(pack.RefreshTime, start.AddDays(kCycleDays), "RefreshTime");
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
        }
    }
    // Dates that do not read back never put a pack on offer before its time. One that the
    // pack's other dates give (the end two days after the start, the next cycle a day after
    // the end) is worked out from them. The limited-time packs share one cycle: a pack with no
    // date that reads back takes the cycle of one that has. The second first-gift pack, never
    // seen, starts three days after the first, or three days from now. Any other pack's window
    // is taken as just over: limited-time packs return with the next cycle a day later, and a
    // first-gift pack already seen is done.
    const engine::DateTime overNow = engine::Clock::Now().AddSeconds(-1).AddDays(-kOfferDays);
    std::optional<engine::DateTime> cycle;
    for (const auto& pack : s.ExpessGiftList)
        if (!cycle) cycle = OwnStart(*pack);
    for (size_t i = 0; i < s.ExpessGiftList.size(); ++i) {
        GiftData& pack = *s.ExpessGiftList[i];
        const std::string field = engine::Concat("ExpessGiftList[", i, "]");
        if (auto own = OwnStart(pack))
            MendDates(pack, field, *own, "worked out from the pack's other dates");
        else if (cycle)
            MendDates(pack, field, *cycle, "the limited-time packs' cycle");
        else
            MendDates(pack, field, overNow, "the pack's window is taken as over now");
    }
    for (size_t i = 0; i < s.ShowGiftList.size(); ++i) {
        GiftData& pack = *s.ShowGiftList[i];
        const std::string field = engine::Concat("ShowGiftList[", i, "]");
        if (auto own = OwnStart(pack)) {
            MendDates(pack, field, *own, "worked out from the pack's other dates");
        } else if (!pack.is_showed) {
            std::optional<engine::DateTime> first;
            if (i > 0) first = OwnStart(*s.ShowGiftList[0]);
            MendDates(
                pack, field,
                first.value_or(engine::Clock::Now()).AddDays(kSecondGiftDays * static_cast<int>(i)),
                i == 0  ? "as on a first start now"
                : first ? "three days after the first pack's start"
                        : "three days from now, as on a first start now");
        } else {
            MendDates(pack, field, overNow, "the pack's window is taken as over now");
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
    _sava_data.ShowGiftList.push_back(NewPack(2, 1, now.AddDays(kSecondGiftDays),
                                              now.AddDays(kSecondGiftDays + kOfferDays),
                                              std::nullopt));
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
