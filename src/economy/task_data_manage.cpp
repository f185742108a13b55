#include "economy/task_data_manage.h"

#include <stdexcept>
#include <string>

#include "battle_ui/gaming_ui_control.h"
#include "data/analytics_relay.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "data/read_task_data.h"
#include "data/saturating.h"
#include "data/stored_ids.h"
#include "data/stored_values.h"
#include "economy/achievement_data_manage.h"
#include "engine/math/random.h"

using DataStruct::TaskType;

engine::Ref<TaskDataManage> TaskDataManage::_instance;

void TaskDataManage::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    _task_list.clear();
    // The save is read on waking, before the daily renewal or a report can change the list.
    LoadData();
}

void TaskDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void TaskDataManage::LoadData() {
    if (auto saved = save_.ReadRecord<std::vector<TaskData>>()) {
        _task_list.clear();
        for (const TaskData& t : *saved) _task_list.push_back(std::make_shared<TaskData>(t));
        // The file keeps them until the next save.
        if (ReadTaskData::_instance) {
            StoredIds::DropUnknown(
                _task_list, ReadTaskData::_instance->TaskDataList,
                [](const Entry& t) { return t->id; }, kSaveFile, "task");
            // The kind and the target are the table's; the portrait one of five.
            for (const Entry& t : _task_list) {
                const auto record = ReadTaskData::_instance->TaskDataList.Find(t->id);
                const std::string task = "task " + std::to_string(t->id);
                StoredValues::Expect(t->type, record->Type, kSaveFile, task + " type",
                                     "the task table's type");
                StoredValues::Expect(t->need_number, record->TaskNumber, kSaveFile,
                                     task + " need_number", "the task table's target");
                StoredValues::AtLeast(t->number, 0, kSaveFile, task + " number");
                StoredValues::Clamp(t->icon, 1, 5, kSaveFile, task + " icon");
            }
        }
    }
}

void TaskDataManage::SaveData() {
    save_.Write(engine::json::Dump(ToSaveJson()));
}

engine::json::Json TaskDataManage::ToSaveJson() const {
    engine::json::Json j = engine::json::Json::array();
    for (const Entry& t : _task_list) j.push_back(engine::json::ToJson(*t));
    return j;
}

TaskDataManage::Entry TaskDataManage::MakeTask(int _task_id) {
    if (!ReadTaskData::_instance)
        throw std::logic_error("TaskDataManage: the task table is not loaded");
    auto record = ReadTaskData::_instance->GetStructData(_task_id);
    auto task = std::make_shared<TaskData>();
    task->id = record->ID;
    task->type = record->Type;
    task->need_number = record->TaskNumber;
    task->icon = engine::Random::Range(1, 6);
    return task;
}

void TaskDataManage::AddTask(int _task_id) {
    _task_list.push_back(MakeTask(_task_id));
}

void TaskDataManage::UpdataTask() {
    if (!PlayerDataManage::_instance || !ReadStageData::_instance)
        throw std::logic_error(
            "TaskDataManage.UpdataTask: the profile or the stage table is absent");
    auto stage =
        ReadStageData::_instance->GetStructData(PlayerDataManage::_instance->GetNowLevelID());
    // The new list is made whole before it replaces the old one: a task the table lacks
    // leaves yesterday's list in place rather than half a list.
    std::vector<Entry> fresh;
    for (int id : stage->_Task_list) fresh.push_back(MakeTask(id));
    _task_list = std::move(fresh);
    SaveData();
}

void TaskDataManage::CompleteTask(TaskType _type, int number) {
    for (size_t i = 0; i < _task_list.size(); ++i) {
        Entry task = _task_list[i];
        if (task->type != _type || task->is_complete) continue;
        // Survival time and survivors count one stage at a time: the latest report stands.
        if (_type == TaskType::SURVIVAL_TIME || _type == TaskType::SURVIVAL_NUMBER)
            task->number = number;
        else
            task->number = Saturating::Add(task->number, number);
        if (task->number < task->need_number) continue;
        task->is_complete = true;
        ShowCompletionNotice(task->id);
        if (auto* profile = PlayerDataManage::_instance.Get()) {
            auto& count = profile->_save_data._complete_task_number;
            count = Saturating::Add(count, 1);
            profile->SaveData();
            AnalyticsRelay::LogEvent("Complete_Task", {{"Complete_Task", std::to_string(count)}});
        }
    }
}

void TaskDataManage::ShowCompletionNotice(int _task_id) {
    // The battle screen shows the task's notice while it exists.
    if (auto* ui = GamingUIControl::_GamingUIControl.Get()) ui->PopAhivelLayer(_task_id, 2);
}

void TaskDataManage::ReceiveAwards(int _task_id) {
    // Only a completed task offers its reward, and only once.
    Entry task;
    for (const Entry& t : _task_list)
        if (t->id == _task_id && t->is_complete && !t->is_receive) {
            task = t;
            break;
        }
    if (!task) return;
    if (!ReadTaskData::_instance)
        throw std::logic_error("TaskDataManage: the task table is not loaded");
    auto record = ReadTaskData::_instance->GetStructData(_task_id);
    // The follow-up is looked up before anything is granted, so a table fault changes nothing.
    Entry next = record->TaskID > 0 ? MakeTask(record->TaskID) : nullptr;
    for (const auto& reward : record->RewardList) reward.ReceiveReward();
    task->is_receive = true;
    if (next) _task_list.push_back(next);
    if (AchievementDataManage::_instance)
        AchievementDataManage::_instance->CompleteAchievement(
            DataStruct::AchievementType::TASK_COMPLETE, 1);
    SaveData();
}

TaskDataManage::Entry TaskDataManage::GetDataById(int _task_id) const {
    for (const Entry& t : _task_list)
        if (t->id == _task_id) return t;
    return nullptr;
}

std::vector<TaskDataManage::Entry> TaskDataManage::GetTaskList() const {
    std::vector<Entry> out;
    out.reserve(_task_list.size());
    for (const Entry& t : _task_list)
        if (t->is_complete && !t->is_receive) out.push_back(t);
    for (const Entry& t : _task_list)
        if (!t->is_complete) out.push_back(t);
    for (const Entry& t : _task_list)
        if (t->is_complete && t->is_receive) out.push_back(t);
    return out;
}
