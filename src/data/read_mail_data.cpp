/*
 * Builds the map of mail records as the component wakes, with each reward column already parsed,
 * and looks records up by id.
 */
#include "data/read_mail_data.h"

#include "data/compound_column.h"
#include "data/instance_field.h"
#include "data/table_loader.h"

engine::Ref<ReadMailData> ReadMailData::_instance;

void ReadMailData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    MailDataList.clear();
    LoadData();
}

void ReadMailData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadMailData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::MailClass, DataStruct::MailStruct>(
        kResource, JsonText, _mailClass, &DataStruct::MailClass::mailData,
        [this](DataStruct::MailStruct& r) {
            // Column receives the field's name along with its text. The result must be set before
            // the copy below, which is what the map keeps.
            r.Reward_list =
                TableLoader::Column("Reward", r.Reward, CompoundColumn::StringToListByReward);
            MailDataList.Add(r.ID, std::make_shared<DataStruct::MailStruct>(r));
        });
    if (!ok) MailDataList.clear();
}

std::shared_ptr<DataStruct::MailStruct> ReadMailData::GetStructData(int _id) const {
    return MailDataList.At(_id, "ReadMailData");
}
