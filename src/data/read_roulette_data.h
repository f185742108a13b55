// Reader of the roulette prizes ("Json/RouletteData"): by id, and a list ordered by quality
// (table order kept among equal qualities) that the roulette's draws walk; draws new wheels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/roulette_class.h"
#include "engine/core/behaviour.h"

class ReadRouletteData : public engine::Behaviour {
  public:
    static engine::Ref<ReadRouletteData> _instence;
    static constexpr const char* kResource = "Json/RouletteData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::RouletteClass _RouletteClass;
    std::unordered_map<int, std::shared_ptr<DataStruct::RouletteStruct>> RouletteDataList_Dic;
    std::vector<std::shared_ptr<DataStruct::RouletteStruct>> RouletteDataList_List;
    int _last_type = -1;  // used by the roulette's draws

    void LoadData();

    // A new wheel: six new slots, three of quality 1, two of quality 2 and one of quality 3.
    std::vector<DataStruct::RouletteStruct> GetRandomReward();
    // A row id of that quality; 1001 when the table has none.
    int GetRewardID(int quality);
    // An index into the list whose row, if the draws allow, is not of the type to avoid.
    int GetDifferenceRandomNum(const std::vector<std::shared_ptr<DataStruct::RouletteStruct>>& list,
                               int type);
    // The row of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::RouletteStruct> GetRewardData(int id) const;
    // The gold of a slot of that quality at the player's level.
    int64_t GoldForMula(int quality) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
