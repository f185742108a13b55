// The timed special stage: opens by chance after minutes of play once the player is far
// enough, stays open ten minutes of device-clock time, saved in "SpecialStageDataManage.json".
#pragma once

#include <string>

#include "data/manager_save_file.h"
#include "engine/core/behaviour.h"
#include "lobby/special_stage_save_data.h"

class SpecialStageDataManage : public engine::Behaviour {
  public:
    static engine::Ref<SpecialStageDataManage> _instance;
    static constexpr const char* kSaveFile = "SpecialStageDataManage.json";
    static constexpr int kOpenStageLevel = 6;          // stage progress that lets one open
    static constexpr double kOpenSeconds = 600.0;      // how long one stays open
    static constexpr float kSureOpenSeconds = 600.0f;  // play time after which one opens

    SpecialStageSaveData _save_data;
    float _pass_special_time = 0;  // play time counted toward an opening; not saved
    int countTime = 0;             // last checkpoint passed, 0 to 6; not saved

    // The kind of the open stage (1 survival, 2 boss), 0 when none is open.
    int IsSpecialStage() const;
    // Seconds the open stage has left; closes it and answers 0 once its time is up.
    double ComputeTime();
    // Closes the open stage and remembers its kind (0 when none was open).
    void SpecialStageComplete();
    // Opens a stage of a random kind now.
    void EnterSpecialLevel();
    // Opens again a stage of the last kind, without saving.
    void RestartSpecialStage();
    void LoadData();
    void SaveData();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Mends what the loaded save holds against the rules of its fields.
    void MendStoredValues();
    ManagerSaveFile file_{kSaveFile};  // read before written
};
