/*
 * Fills one mail row from a letter and, on a tap, hands that letter to MailCont and slides from
 * the list page to the detail page. Build puts a MailUnit on the object that ClaimRow::Build
 * makes, so both components share it and Row() finds the widgets there. SetDataByData stores the
 * letter in eventData, which the tap handler reads later.
 */
#include "economy/mail_unit.h"

#include "economy/claim_fly.h"
#include "economy/mail_cont.h"
#include "economy/mail_layer.h"
#include "engine/ui/ui_all.h"
#include "services/claim_row.h"
#include "services/list_detail_slide.h"

engine::GameObject* MailUnit::Build(engine::Transform* parent) {
    engine::GameObject* root = ClaimRow::Build("MailUnit", parent);
    ClaimRow* row = root->GetComponent<ClaimRow>();
    // A letter's row shows what it is; its reward is claimed on the detail page.
    row->progress->GetGameObject()->SetActive(false);
    row->rewardButton->GetGameObject()->SetActive(false);
    root->AddComponent<MailUnit>();
    return root;
}

ClaimRow* MailUnit::Row() const {
    return GetComponent<ClaimRow>();
}

void MailUnit::Awake() {
    // With no mail layer at this moment both pages stay null, and OnUnit then passes nullptr for
    // them.
    if (MailLayer* layer = MailLayer::_instence()) {
        _scollLayer = layer->_scollLayer;
        _contLayer = layer->_contLayer;
    }
}

void MailUnit::OnEnable() {
    ClaimRow* row = Row();
    if (!row) return;
    engine::Ref<MailUnit> self(this);
    row->OnTaps(
        [self] {
            // Reads eventData at the time of the tap, so a row refilled with another letter opens
            // the new one.
            if (self) self->OnUnit(self->eventData);
        },
        {});
}

void MailUnit::SetDataByData(std::shared_ptr<DataStruct::MailStruct> data) {
    eventData = std::move(data);
    ClaimRow* row = Row();
    if (!row || !eventData) return;
    // Letter 7 gives the key "邮件7", and so "邮件7名称" for the name and "邮件7描述" for the description.
    const std::string key = "邮件" + std::to_string(eventData->ID);
    if (row->name) row->name->SetText(ClaimFly::Text("邮件名", key + "名称"));
    if (row->describe) row->describe->SetText(ClaimFly::Text("邮件描述", key + "描述"));
    MailLayer* layer = MailLayer::_instence();
    if (!row->icon || !layer || eventData->Reward_list.empty()) return;
    engine::Transform* t = row->icon->GetTransform();
    // Only the first reward picks the icon; a type other than 1 or 2 leaves sprite and height as
    // they were.
    const int type = static_cast<int>(eventData->Reward_list.front()._type);
    if (type == 1) {
        row->icon->SetSprite(layer->_spGold);
        t->SetLocalPosition({t->LocalPosition().x, 3, t->LocalPosition().z});
    } else if (type == 2) {
        row->icon->SetSprite(layer->_spDimond);
        t->SetLocalPosition({t->LocalPosition().x, 0, t->LocalPosition().z});
    }
}

void MailUnit::OnUnit(std::shared_ptr<DataStruct::MailStruct> data) {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    if (MailCont* cont = MailCont::_instence()) cont->SetDataByData(std::move(data));
    ListDetailSlide::ToDetail(_scollLayer ? _scollLayer->GetTransform() : nullptr,
                              _contLayer ? _contLayer->GetTransform() : nullptr);
}
