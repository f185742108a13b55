// The mail detail page: the letter's name, description and reward, with the claim button of its
// kind (after a rewarded video, or free), back and discard.
#pragma once

#include <cstdint>
#include <memory>

#include "data/mail_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class MailCont : public engine::Behaviour {
  public:
    static engine::Ref<MailCont> _instence_;
    static MailCont* _instence() { return _instence_.Get(); }

    engine::Ref<engine::Text> _name, _describe, _rewardText, _rewardNumber, _confirmText,
        _freeConText, _backText, _discardText;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Button> _confirmButton, _freeButton, _backButton, _discardButton;
    engine::SpriteRef _spGold, _spDimond;
    std::shared_ptr<DataStruct::MailStruct> eventData;
    int64_t _oneID = 0;

    void SetDataByData(std::shared_ptr<DataStruct::MailStruct> data);
    void GetText();
    void SetIconAndNumber(const DataStruct::MailStruct& data);
    void FontLaugSize();
    void OnAdButton();
    void OnFreeButton();
    void OnBack();
    void OnDiscard();
    void VedioCallBack(int code, const std::string& type);

    static MailCont* Build(engine::Transform* parent);

    std::string ClassName() const override { return "MailCont"; }
    ENGINE_METHODS(MailCont, Behaviour, ENGINE_METHOD(MailCont, OnBack))

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    // Grants the shown letter once: the claim buttons take no second press until another
    // letter is opened.
    void Claim(engine::Button* pressed);
    bool wired_ = false;
    bool claimed_ = false;
};
