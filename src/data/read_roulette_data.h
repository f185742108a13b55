// Reader of the roulette prizes ("Json/RouletteData"): by id, and a list ordered by quality
// (table order kept among equal qualities) that the roulette's draws walk.
#pragma once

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

  protected:
    void Awake() override;
    void OnDestroy() override;
};
