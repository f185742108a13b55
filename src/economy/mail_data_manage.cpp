/*
 * Keeps the stored letters in one list and writes it to the save file after additions and
 * removals. Waking loads the list, drops letters the mail table does not know and mends the rest;
 * after that AddMail appends, ReceiveMail pays and removes, and DeleMail just removes. A letter
 * holds two ids: the table id leads to its text and rewards, while the once-id names that single
 * copy and must stay unique.
 */
#include "economy/mail_data_manage.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/instance_field.h"
#include "data/read_mail_data.h"
#include "data/stored_ids.h"
#include "data/stored_values.h"
#include "economy/economy_clock.h"
#include "engine/log/debug.h"
#include "engine/time/clock.h"

engine::Ref<MailDataManage> MailDataManage::_instance;

void MailDataManage::Awake() {
    // An instance that is not published stops here and loads nothing.
    if (!InstanceField::Publish(_instance, this)) return;
    _save_data.clear();
    // The save is read on waking, before an event can send a letter and save.
    LoadData();
}

void MailDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void MailDataManage::LoadData() {
    if (auto saved = save_.ReadRecord<std::vector<MailSave>>()) {
        _save_data = std::move(*saved);
        // The file keeps them until the next save.
        if (ReadMailData::_instance)
            StoredIds::DropUnknown(
                _save_data, ReadMailData::_instance->MailDataList,
                [](const MailSave& m) { return m._id; }, kSaveFile, "mail");
    }
    // Runs before the mending, so the ids of letters dropped there still count as used and are not
    // given out again.
    for (const MailSave& m : _save_data) last_once_id_ = std::max(last_once_id_, m._once_id);
    MendStoredValues();
    engine::Debug::Log("LoadData");
}

void MailDataManage::MendStoredValues() {
    // A letter marked as being granted had its reward paid when its removal was not saved: it
    // is dropped rather than paid twice.
    std::erase_if(_save_data, [](const MailSave& m) {
        if (!m.is_receive) return false;
        engine::Debug::LogError(std::string(kSaveFile) + ": letter " + std::to_string(m._once_id) +
                                " was being granted; dropped");
        return true;
    });
    // Letters are claimed by once-id: a second letter of one id gets an id of its own.
    std::set<int64_t> ids;
    // Of two letters with once-id 5 the first keeps it and the second gets a new one. Ids change
    // in place and the list is not resized, so the loop stays valid.
    for (MailSave& m : _save_data) {
        if (ids.insert(m._once_id).second) continue;
        const int64_t was = m._once_id;
        m._once_id = NextOnceId();
        ids.insert(m._once_id);
        StoredValues::Mended(kSaveFile, "_once_id", std::to_string(was), std::to_string(m._once_id),
                             "held by an earlier letter");
    }
}

void MailDataManage::SaveData() {
    save_.Write(engine::json::Dump(ToSaveJson()));
}

engine::json::Json MailDataManage::ToSaveJson() const {
    engine::json::Json j = engine::json::Json::array();
    for (const MailSave& m : _save_data) j.push_back(engine::json::ToJson(m));
    return j;
}

std::shared_ptr<DataStruct::MailStruct> MailDataManage::FindRow(int _mail_id) {
    // Gives null when the table is not loaded as well as when it lacks the id, so AddMail refuses
    // letters until the table is there.
    return ReadMailData::_instance ? ReadMailData::_instance->MailDataList.Find(_mail_id) : nullptr;
}

int64_t MailDataManage::NextOnceId() {
    // The list is public, so ids placed in it directly are counted too before the next one is
    // chosen.
    for (const MailSave& m : _save_data) last_once_id_ = std::max(last_once_id_, m._once_id);
    last_once_id_ = EconomyClock::NextOnceId(last_once_id_);
    return last_once_id_;
}

void MailDataManage::AddMail(int _mail_id) {
    // A letter the table cannot describe could be neither shown nor claimed.
    if (!FindRow(_mail_id)) {
        engine::Debug::LogError("MailDataManage.AddMail: the mail table has no mail " +
                                std::to_string(_mail_id) + "; no letter added");
        return;
    }
    _save_data.push_back(MailSave{NextOnceId(), _mail_id, false});
    SaveData();
}

void MailDataManage::ReceiveMail(int64_t _once_id) {
    auto it = std::find_if(_save_data.begin(), _save_data.end(),
                           [_once_id](const MailSave& m) { return m._once_id == _once_id; });
    if (it == _save_data.end()) {
        SaveData();
        return;
    }
    if (it->is_receive) return;
    auto row = FindRow(it->_id);
    if (!row) {
        engine::Debug::LogError("MailDataManage.ReceiveMail: the mail table has no mail " +
                                std::to_string(it->_id) + "; the letter stays");
        return;
    }
    // The mark goes on before the rewards are paid. A save written during the payment then carries
    // it, and MendStoredValues drops the letter on the next load; a repeated call for the same
    // letter stops at the check above.
    it->is_receive = true;
    for (const auto& reward : row->Reward_list) reward.ReceiveReward();
    // Searches again by once-id instead of using the iterator, which would not survive a change of
    // the list during the payment.
    DeleMail(_once_id);
    SaveData();
}

void MailDataManage::DeleMail(int64_t _once_id) {
    auto it = std::find_if(_save_data.begin(), _save_data.end(),
                           [_once_id](const MailSave& m) { return m._once_id == _once_id; });
    if (it != _save_data.end()) _save_data.erase(it);
    SaveData();
}

std::shared_ptr<DataStruct::MailStruct> MailDataManage::GetMailData(int64_t _once_id) const {
    for (const MailSave& m : _save_data)
        if (m._once_id == _once_id) return FindRow(m._id);
    // Callers get null both for an unknown once-id and for a letter whose table row is missing.
    return nullptr;
}
