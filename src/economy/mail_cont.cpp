/*
 * Shows one letter and carries its claim through to the mailbox. SetDataByData puts a mail-table
 * row on the page and looks up the once-id of the stored letter; the free button, or the video
 * button after its answer, then ends in Claim, which asks MailDataManage to pay and remove that
 * letter. Claim and OnDiscard both finish through OnBack, which slides to the list and refills it.
 * The page must be given a letter before a claim can do anything, and claimed_ blocks repeats
 * until the next one is set.
 */
#include "economy/mail_cont.h"

#include <algorithm>

#include "data/read_text_config.h"
#include "economy/claim_fly.h"
#include "economy/mail_data_manage.h"
#include "economy/mail_layer.h"
#include "lobby/main_ui_manager.h"
#include "platform/rewarded_video_request.h"
#include "platform/sdk_fuc.h"
#include "services/list_detail_slide.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::Ref<MailCont> MailCont::_instence_;

namespace {

// The first reward alone decides the icon, the video name and the fly effect; 1 is gold, 2 is
// diamonds, and a letter without rewards counts as 0.
int FirstType(const DataStruct::MailStruct& m) {
    return m.Reward_list.empty() ? 0 : static_cast<int>(m.Reward_list.front()._type);
}

// The builder hands the caption back through a raw pointer, which is stored in the caller's Ref so
// that GetText can change the caption later.
engine::Button* CaptionButton(const std::string& name, engine::Transform* parent, float x, float y,
                              const std::string& caption, engine::Ref<engine::Text>& text) {
    engine::Text* t = nullptr;
    engine::Button* b = WidgetBuilder::Button(name, parent, {260, 110}, {x, y}, caption, &t);
    text = t;
    return b;
}

}  // namespace

MailCont* MailCont::Build(engine::Transform* parent) {
    engine::RectTransform* root = WidgetBuilder::Rect("MailCont", parent, {680, 1100});
    engine::Transform* r = root->GetTransform();
    WidgetBuilder::Image("bg", r, {680, 1100})->SetRaycastTarget(false);
    auto* cont = root->GetGameObject()->AddComponent<MailCont>();
    cont->_name = WidgetBuilder::Text("_name", r, {600, 60}, {0, 420}, 32);
    cont->_describe = WidgetBuilder::Text("_describe", r, {600, 300}, {0, 180}, 27);
    cont->_rewardText = WidgetBuilder::Text("_rewardText", r, {300, 50}, {0, -40}, 28);
    cont->_rewardImage = WidgetBuilder::Image("_rewardImage", r, {110, 110}, {-60, -140});
    cont->_rewardImage->SetRaycastTarget(false);
    cont->_rewardNumber = WidgetBuilder::Text("_rewardNumber", r, {200, 50}, {90, -140}, 28);
    cont->_confirmButton =
        CaptionButton("_confirmButton", r, 0, -320, "_confirmText", cont->_confirmText);
    // Sits at the same spot as _confirmButton; SetDataByData shows one of the two and hides the
    // other.
    cont->_freeButton =
        CaptionButton("_freeButton", r, 0, -320, "_freeConText", cont->_freeConText);
    cont->_backButton = CaptionButton("_backButton", r, -170, -460, "_backText", cont->_backText);
    cont->_discardButton =
        CaptionButton("_discardButton", r, 170, -460, "_discardText", cont->_discardText);
    return cont;
}

void MailCont::Awake() {
    _instence_ = this;
}

void MailCont::OnEnable() {
    // OnEnable can run again when the page is switched back on. A second round of subscriptions
    // would make one press run its handler twice.
    if (wired_) return;
    wired_ = true;
    engine::Ref<MailCont> self(this);
    auto bind = [this, self](engine::Button* b, void (MailCont::*handler)()) {
        if (b)
            b->OnClick().Subscribe(
                [self, handler] {
                    if (self) (self.Get()->*handler)();
                },
                this);
    };
    bind(_confirmButton.Get(), &MailCont::OnAdButton);
    bind(_freeButton.Get(), &MailCont::OnFreeButton);
    bind(_backButton.Get(), &MailCont::OnBack);
    bind(_discardButton.Get(), &MailCont::OnDiscard);
    if (UIDataManger* toolkit = UIDataManger::_UIDataManger.Get())
        for (engine::Button* b : {_confirmButton.Get(), _freeButton.Get()})
            if (b) toolkit->AddTriggersListenerLight(b->GetGameObject(), true);
    GetText();
}

void MailCont::OnDestroy() {
    if (_instence_.Get() == this) _instence_ = {};
}

void MailCont::SetDataByData(std::shared_ptr<DataStruct::MailStruct> data) {
    eventData = std::move(data);
    // Reset even when the data is null, so the claim of the previous letter never blocks the next
    // one.
    claimed_ = false;
    if (!eventData) return;
    _oneID = 0;
    // The table row carries no once-id, so it is found through the stored letters by table id.
    // Where two stored letters share that id, the later one in the list is taken; with no match
    // _oneID stays 0.
    if (MailDataManage* mail = MailDataManage::_instance.Get())
        for (const MailSave& m : mail->_save_data)
            if (m._id == eventData->ID) _oneID = m._once_id;
    GetText();
    FontLaugSize();
    SetIconAndNumber(*eventData);
    const bool free = eventData->Type == 2;
    if (_freeButton) _freeButton->GetGameObject()->SetActive(free);
    if (_confirmButton) _confirmButton->GetGameObject()->SetActive(!free);
    // Claim switches the back button off, so it has to be switched on again for each letter
    // opened.
    if (_backButton) _backButton->SetInteractable(true);
}

void MailCont::GetText() {
    const auto set = [](const engine::Ref<engine::Text>& t, const char* key) {
        if (t) t->SetText(ClaimFly::Text("UI", key));
    };
    set(_rewardText, "Reward");
    set(_confirmText, "Confirm");
    set(_freeConText, "Confirm");
    set(_backText, "Back");
    set(_discardText, "Discard");
    // The captions above are set even while no letter has been chosen, as when the page's texts
    // are refreshed on opening the list.
    if (!eventData) return;
    // For a letter with ID 7 the name is looked up as 邮件7名称 and the description as 邮件7描述, each in
    // its own text table.
    const std::string key = "邮件" + std::to_string(eventData->ID);
    if (_name) _name->SetText(ClaimFly::Text("邮件名", key + "名称"));
    if (_describe) _describe->SetText(ClaimFly::Text("邮件描述", key + "描述"));
}

void MailCont::FontLaugSize() {
    const bool german = ReadTextConfig::_instance &&
                        ReadTextConfig::_instance->SystemLanguage == DeviceLanguage::German;
    if (_describe) _describe->SetFontSize(german ? 23 : 27);
}

void MailCont::SetIconAndNumber(const DataStruct::MailStruct& data) {
    if (data.Reward_list.empty()) return;
    // Any type other than 1 gets the diamond picture. Further rewards in the list are not shown
    // here, though ReceiveMail pays them too.
    if (_rewardImage) _rewardImage->SetSprite(FirstType(data) == 1 ? _spGold : _spDimond);
    if (_rewardNumber)
        _rewardNumber->SetText(
            UIDataManger::UnitConversion(static_cast<float>(data.Reward_list.front()._number)));
}

void MailCont::OnAdButton() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    if (claimed_ || !eventData) return;
    const int type = FirstType(*eventData);
    const std::string video = type == 1 ? "gold" : type == 2 ? "diamand" : "Event";
    engine::Ref<MailCont> self(this);
    engine::Ref<engine::Button> pressed(_confirmButton.Get());
    // The id is copied now because the page may show another letter by the time the video is
    // answered; the callback compares the two and drops a late answer for a letter no longer
    // shown.
    const int64_t letter = _oneID;
    RewardedVideoRequest::Request(video, [self, pressed, letter, type] {
        // The letter on the page when the video was asked for is the one granted.
        if (!self || self->_oneID != letter) return;
        self->Claim(pressed.Get());
        if (SDKFuc::instance && (type == 1 || type == 2))
            SDKFuc::instance->LogEvent("AdsShow",
                                       {{"adsname", type == 1 ? "Event_Gold" : "Event_Dimonds"}});
    });
}

void MailCont::VedioCallBack(int code, const std::string& type) {
    // The video request's own answer handling grants through Claim; this is the same ending
    // for an answer delivered by hand.
    if (code != 1) return;
    // Returns at the first matching name, so one answer leads to one Claim.
    for (const char* t : {"Event", "gold", "diamand"})
        if (RewardedVideoRequest::SameType(type, t)) {
            Claim(_confirmButton.Get());
            return;
        }
}

void MailCont::OnFreeButton() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    Claim(_freeButton.Get());
}

void MailCont::Claim(engine::Button* pressed) {
    MailDataManage* mail = MailDataManage::_instance.Get();
    if (claimed_ || !mail || !eventData) return;
    // The letter is granted only while it is still stored; a second press finds it claimed.
    const bool stored = std::any_of(mail->_save_data.begin(), mail->_save_data.end(),
                                    [this](const MailSave& m) { return m._once_id == _oneID; });
    if (!stored) return;
    claimed_ = true;
    // ReceiveMail reports nothing back, and it can leave the letter in place, for example when the
    // table has no row for it. A shorter list is therefore the sign that the reward was paid, and
    // the fly effect plays only then.
    const size_t before = mail->_save_data.size();
    mail->ReceiveMail(_oneID);
    if (pressed && UIDataManger::_UIDataManger)
        UIDataManger::_UIDataManger->ButtonScale(pressed->GetGameObject());
    // Called by name, which needs OnBack to stay listed in the header's ENGINE_METHODS. The page
    // remains for one second, and the back button is disabled below so that a press on it cannot
    // go back a second time.
    Invoke("OnBack", 1.0f);
    if (mail->_save_data.size() < before && _rewardImage) {
        engine::Transform* icon = _rewardImage->GetTransform();
        // The icon is a direct child of this page, so its local position turned by the page's
        // transform gives its place in the world.
        ClaimFly::Show(FirstType(*eventData), GetTransform()->TransformPoint(icon->LocalPosition()),
                       true);
    }
    if (_backButton) _backButton->SetInteractable(false);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->MailRedPoint(1);
}

void MailCont::OnBack() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    MailLayer* layer = MailLayer::_instence();
    if (!layer) return;
    ListDetailSlide::ToList(layer->_scollLayer ? layer->_scollLayer->GetTransform() : nullptr,
                            layer->_contLayer ? layer->_contLayer->GetTransform() : nullptr);
    // Refills the rows after every return, so a letter just claimed or discarded is gone from the
    // list.
    layer->SetEventlData();
}

void MailCont::OnDiscard() {
    ClaimFly::Sound(EffectSoundType::SmallButton);
    // The removal comes before OnBack, which rebuilds the list from what is still stored.
    if (MailDataManage* mail = MailDataManage::_instance.Get()) mail->DeleMail(_oneID);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get()) menu->MailRedPoint(1);
    OnBack();
}
