// Reader of the mail kinds ("Json/mailData").
#pragma once

#include <memory>
#include <string>

#include "data/mail_class.h"
#include "data/record_map.h"
#include "engine/core/behaviour.h"

class ReadMailData : public engine::Behaviour {
  public:
    static engine::Ref<ReadMailData> _instance;
    static constexpr const char* kResource = "Json/mailData";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::MailClass _mailClass;
    RecordMap<DataStruct::MailStruct> MailDataList;

    // The record of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::MailStruct> GetStructData(int _id) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
