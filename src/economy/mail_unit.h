// One row of the mail list: a letter's name, description and reward icon; a tap opens the
// letter on the detail page.
#pragma once

#include <memory>

#include "data/mail_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class ClaimRow;

class MailUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _scollLayer, _contLayer;
    std::shared_ptr<DataStruct::MailStruct> eventData;

    void SetDataByData(std::shared_ptr<DataStruct::MailStruct> data);
    void OnUnit(std::shared_ptr<DataStruct::MailStruct> data);
    ClaimRow* Row() const;

    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "MailUnit"; }

  protected:
    void Awake() override;
    void OnEnable() override;
};
