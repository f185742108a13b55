// A novice-guide step kept in the plain JSON file "GuideData.Json" of the data folder, apart
// from the enciphered saves; the key X rewrites it (a debug aid).
#pragma once

#include <string>

#include "data/guide_struct.h"
#include "engine/core/behaviour.h"

class GuideData : public engine::Behaviour {
  public:
    static engine::Ref<GuideData> _instence;

    GuideStruct _guideStruct;  // the last record written
    std::string jsonName;      // full path of the file
    int Setp = 0;              // the step held

    // The path of "<JsonName>.Json"; a missing file is created holding step 0.
    std::string InitJsonFile(const std::string& JsonName);
    // Throws JsonError when the file does not hold the record.
    GuideStruct ReadJsonData(const std::string& JsonFilePath);
    // Replaces the file's content with the record, only when the file exists.
    void WriteJsonData(const GuideStruct& guideStruct, const std::string& JsonFilePath);
    int GetSetp() const { return Setp; }
    // Stores the step and writes the file.
    void SetGuideStep(int step);

    static std::string ToText(const GuideStruct& guideStruct);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SaveData();
};
