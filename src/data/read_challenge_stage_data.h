// Reader of the challenge mode's levels ("Json/ChallengeStageData"), in table order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/challenge_stage_class.h"
#include "engine/core/behaviour.h"

class ReadChallengeStageData : public engine::Behaviour {
  public:
    static engine::Ref<ReadChallengeStageData> _instance;
    static constexpr const char* kResource = "Json/ChallengeStageData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::ChallengeStageClass _challenge_stageClass;
    std::vector<std::shared_ptr<DataStruct::ChallengeStageStruct>> _challenge_stage_list;

    // The first level of that difficulty and number, or none.
    std::shared_ptr<DataStruct::ChallengeStageStruct> GetStructByLevel(int _difficulty,
                                                                       int _level) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
