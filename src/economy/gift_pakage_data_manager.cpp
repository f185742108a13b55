#include "economy/gift_pakage_data_manager.h"

#include <stdexcept>

#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_gift_pakage_data.h"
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
            return;
        } catch (const engine::json::JsonError& e) {
            file_.SetAside(e.what());
        }
    }
    if (file_.IsRead()) InitData();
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
