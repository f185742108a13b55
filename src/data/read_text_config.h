// The localisation table: loads "TextFlieData.json" from the streaming assets when it starts
// and answers every visible text by section and key, in the current language (Chinese).
#pragma once

#include <string>
#include <unordered_map>

#include "data/device_language.h"
#include "data/text_file_class.h"
#include "engine/core/behaviour.h"
#include "engine/schedule/routine.h"

class ReadTextConfig : public engine::Behaviour {
  public:
    static engine::Ref<ReadTextConfig> _instance;

    // Section -> (key -> text of the current language); empty until the loading has finished.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> TextDic;
    DeviceLanguage SystemLanguage = DeviceLanguage::Chinese;
    std::string FilePath;
    std::string textValue;
    DataStruct::TextFileClass textFileClass;

    // The text of that section and key. An absent one is logged with both and answered by the
    // key itself, so a screen still builds.
    std::string GetTextLanguage(const std::string& Type, const std::string& Key) const;
    bool HasText(const std::string& Type, const std::string& Key) const;

    // The language property: reads as Chinese; writing stores the language's code in the
    // profile.
    DeviceLanguage SaveAndReadLauge() const { return DeviceLanguage::Chinese; }
    void SaveAndReadLauge(DeviceLanguage language);
    // The game runs in Chinese: the language menu changes nothing.
    void ChangeLauge(DeviceLanguage sysytemLanuage);

    // The table file and column of a language, and its code in the profile.
    static std::string FileOf(DeviceLanguage language);
    static int CodeOf(DeviceLanguage language);
    static const std::string& ColumnOf(const DataStruct::TextFileStruct& row,
                                       DeviceLanguage language);

    // True once every row of the table is in.
    bool IsLoaded() const { return loaded_; }

    // The loading routine, started once when the object starts.
    engine::Routine LoadJson();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool loaded_ = false;
};
