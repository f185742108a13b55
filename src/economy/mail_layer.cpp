/*
 * Builds the mail page and fills its list from the mailbox. ShownLetters picks the once-ids that
 * can be claimed now, SetEventLenth fits the rows to their count, and SetEventlData then hands
 * each row its table data. Opening the page and returning from the detail page both go through
 * SetEventlData, so the list follows the stored letters without keeping a copy of them.
 */
#include "economy/mail_layer.h"

#include "data/player_data_manage.h"
#include "economy/claim_fly.h"
#include "economy/mail_cont.h"
#include "economy/mail_data_manage.h"
#include "economy/mail_unit.h"
#include "services/list_detail_slide.h"
#include "services/row_list.h"
#include "services/widget_builder.h"

engine::Ref<MailLayer> MailLayer::_instence_;

MailLayer* MailLayer::Build(engine::Transform* page) {
    engine::RectTransform* root = WidgetBuilder::Stretch("MailLayer", page);
    engine::Transform* r = root->GetTransform();
    auto* layer = root->GetGameObject()->AddComponent<MailLayer>();
    // The page starts out deaf to touches and stays so until SetTouchable(true).
    root->GetGameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    layer->_spGold = engine::Sprite::Load("UI/公用/金币图标");
    layer->_spDimond = engine::Sprite::Load("UI/公用/钻石图标");
    layer->_eventText = WidgetBuilder::Text("_eventText", r, {400, 70}, {0, 620}, 40);
    engine::RectTransform* pages = WidgetBuilder::Rect("Pages", r, {720, 1100}, {0, -80});
    engine::Image* view = WidgetBuilder::Image("_scollLayer", pages->GetTransform(), {680, 1100});
    view->GetGameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::RectTransform* content =
        WidgetBuilder::Rect("_scollParent", view->GetTransform(), {680, 0});
    // Anchor and pivot both sit at the top edge, so the content, which starts with height 0, grows
    // downwards as its height increases and the first row stays at the top.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    auto* rows = content->GetGameObject()->AddComponent<RowList>();
    rows->unit = engine::Resources::MakePrefab("MailUnit", MailUnit::Build);
    rows->spacing = 10;
    rows->scrollRect = scroll;
    layer->_scollLayer = view->GetGameObject();
    layer->_scollParent = rows;
    // A child of the view and not of the scrolled content, so the notice for an empty list does
    // not move with the rows.
    layer->_none = WidgetBuilder::Text("_none", view->GetTransform(), {400, 60}, {0, 0}, 32);
    MailCont* cont = MailCont::Build(pages->GetTransform());
    layer->_contLayer = cont->GetGameObject();
    // The detail page uses the sprites loaded here and loads none itself; without these two lines
    // its reward icon would have no picture.
    cont->_spGold = layer->_spGold;
    cont->_spDimond = layer->_spDimond;
    ListDetailSlide::PlaceList(view->GetTransform(), cont->GetTransform());
    return layer;
}

void MailLayer::SetTouchable(bool on) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(on);
}

void MailLayer::Awake() {
    _instence_ = this;
}

void MailLayer::Start() {
    GetText();
}

void MailLayer::OnDestroy() {
    // Clears the shared reference only if it still points to this page, so a newer page that has
    // taken it over is kept.
    if (_instence_.Get() == this) _instence_ = {};
}

void MailLayer::GetText() {
    if (_eventText) _eventText->SetText(ClaimFly::Text("UI", "Event"));
    if (_none) _none->SetText(ClaimFly::Text("UI", "None"));
}

std::vector<int64_t> MailLayer::ShownLetters() const {
    std::vector<int64_t> out;
    MailDataManage* mail = MailDataManage::_instance.Get();
    if (!mail) return out;
    // Without a ready video only the free letters can be claimed, so only they show.
    const bool video = PlayerDataManage::_instance && PlayerDataManage::_instance->Getis_need_AD();
    for (const MailSave& m : mail->_save_data) {
        auto row = mail->GetMailData(m._once_id);
        // With stored letters of types 1 and 2 and no video ready, only the type 2 letter is
        // listed. A letter without a table row is left out either way.
        if (row && (video || row->Type == 2)) out.push_back(m._once_id);
    }
    return out;
}

void MailLayer::SetEventLenth(int count) {
    if (_scollParent) _scollParent->Fit(count);
}

void MailLayer::SetEventlData() {
    const std::vector<int64_t> shown = ShownLetters();
    // The rows are fitted first, because the loop below asks for them by index up to the new
    // count.
    SetEventLenth(static_cast<int>(shown.size()));
    // Needs no null check: without a mailbox ShownLetters is empty and the loop does not run.
    MailDataManage* mail = MailDataManage::_instance.Get();
    for (size_t i = 0; i < shown.size(); ++i)
        if (MailUnit* unit = _scollParent->Unit<MailUnit>(static_cast<int>(i)))
            unit->SetDataByData(mail->GetMailData(shown[i]));
    if (_none) _none->GetGameObject()->SetActive(shown.empty());
}

void MailLayer::ShowThisLayer() {
    // Texts are fetched on every opening, here and on the detail page, so they follow a language
    // changed in the meantime.
    GetText();
    if (MailCont* cont = MailCont::_instence()) cont->GetText();
    SetEventlData();
    if (_scollParent) _scollParent->ScrollToTop();
    // Puts the list back in view, even if the page was last left on a letter's details.
    ListDetailSlide::PlaceList(_scollLayer ? _scollLayer->GetTransform() : nullptr,
                               _contLayer ? _contLayer->GetTransform() : nullptr);
}
