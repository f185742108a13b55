// The player's daily tasks: the day's list from the current stage, progress reported by the
// battle and online time, claims with their follow-up tasks; saved in "TaskDataManage.json".
#pragma once

#include <memory>
#include <vector>

#include "data/manager_save_file.h"
#include "data/task_type.h"
#include "economy/task_data.h"
#include "engine/core/behaviour.h"

class TaskDataManage : public engine::Behaviour {
  public:
    static engine::Ref<TaskDataManage> _instance;
    static constexpr const char* kSaveFile = "TaskDataManage.json";

    using TaskType = DataStruct::TaskType;
    using Entry = std::shared_ptr<TaskData>;

    // The day's tasks in the order they were added; rows and the battle screen hold the
    // entries themselves.
    std::vector<Entry> _task_list;

    void LoadData();
    void SaveData();
    // The new day's list: one task per id of the current stage's task list, then saved.
    void UpdataTask();
    // Appends a fresh entry for a table task; does not save.
    void AddTask(int _task_id);
    // Advances every open task of that type; types 5 and 6 take the amount as their progress.
    // Does not save.
    void CompleteTask(TaskType _type, int number);
    // Claims the completed, unclaimed task of that id: rewards, follow-up task, save.
    void ReceiveAwards(int _task_id);
    // The first entry with that id, or none.
    Entry GetDataById(int _task_id) const;
    // Completed and unclaimed, then open, then claimed; list order within each group.
    std::vector<Entry> GetTaskList() const;

    // The save's JSON: one object per entry, in list order.
    engine::json::Json ToSaveJson() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static Entry MakeTask(int _task_id);
    void ShowCompletionNotice(int _task_id);

    ManagerSaveFile save_{kSaveFile};
};
