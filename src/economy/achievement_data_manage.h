// The player's lifelong achievements: one entry per kind, counting deeds level by level, each
// level claimed for its reward; saved in "AchievementDataManage.json".
#pragma once

#include <memory>
#include <vector>

#include "data/achievement_type.h"
#include "data/manager_save_file.h"
#include "economy/achievement_data.h"
#include "engine/core/behaviour.h"

class AchievementDataManage : public engine::Behaviour {
  public:
    static engine::Ref<AchievementDataManage> _instance;
    static constexpr const char* kSaveFile = "AchievementDataManage.json";

    using AchievementType = DataStruct::AchievementType;
    using Entry = std::shared_ptr<AchievementData>;

    // One entry per kind in the order they were added; rows hold the entries themselves.
    std::vector<Entry> _data_list;

    // Reads the save, adds the kinds of the table it lacks at level 1, and saves.
    void LoadEventData();
    // Adds that kind at level 1 when the list lacks it.
    void AddAchievement(AchievementType _type);
    // Adds the amount to every entry of that kind not yet complete. Does not save.
    void CompleteAchievement(AchievementType _type, int number);
    // Claims the complete, unclaimed entry whose current level has that id, then saves.
    void ReceiveAchievement(int id);
    // The first entry with that id, or none.
    Entry GetAchivementByID(int id) const;
    // Complete and unclaimed, then open, then finished; list order within each group.
    std::vector<Entry> GetAchiveAllData() const;
    void SaveEventData();

    // The save's JSON: one object per entry, in list order.
    engine::json::Json ToSaveJson() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowCompletionNotice(int id);
    // Mends a loaded entry against the table before it joins the list; false when it is
    // dropped (a level the table lacks, a kind the list holds already).
    bool MendStored(AchievementData& a) const;

    ManagerSaveFile save_{kSaveFile};
};
