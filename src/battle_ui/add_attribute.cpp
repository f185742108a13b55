/*
 * Gives the squad a random attribute bonus and shows it in a pop-up that holds game time at zero.
 * OpenAddAttributeAD applies 5 % and shows the first page; from there the player closes it or asks
 * for a video, whose grant leads to ADAddAttributeSureCallBack and a further 20 %. SetData does
 * the roll, the display and the call to SoldierMgr for both steps. Closing is split:
 * CloseAddAttribute lets time run and starts the animation, CloseAddAttributeEnd hides the panels.
 */
#include "battle_ui/add_attribute.h"

#include "battle/neighbour_calls.h"
#include "battle/soldier_mgr.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/ui_build.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "engine/ui/ui_all.h"

engine::Ref<AddAttribute> AddAttribute::_intance;

namespace {
struct Kind {
    const char* icon;
    const char* picture;
    const char* text;
};
// Kinds count from 1, so kind 1 reads entry 0 (attack) and kind 4 reads entry 3 (move speed). Any
// other value gives null, and the callers then clear the sprite.
const Kind* KindOf(int kind) {
    static const Kind kKinds[] = {{"UI/公用/场景_攻击", "UI/公用/攻击力", "攻击属性提升"},
                                  {"UI/公用/场景_血量", "UI/公用/血量", "生命属性提升"},
                                  {"UI/公用/场景_射速", "UI/公用/射速", "射速属性提升"},
                                  {"UI/公用/场景_速度", "UI/公用/加速", "移速属性提升"}};
    return kind >= 1 && kind <= 4 ? &kKinds[kind - 1] : nullptr;
}
void SetSprite(engine::GameObject* go, const char* path) {
    if (!go) return;
    if (auto* img = go->GetComponent<engine::Image>()) {
        if (path)
            img->SetSprite(std::string_view(path));
        else
            img->SetSprite(nullptr);
    }
}
}  // namespace

void AddAttribute::Awake() {
    _intance = this;
    for (const char* path : {"确认按钮", "更多奖励"})
        BattleUiServices::AddTriggersListenerLight(
            UiBuild::Child(addAttribute_AD_plane.Get(), path));
    BattleUiServices::AddTriggersListenerLight(
        UiBuild::Child(addAttribute_sure_plane.Get(), "确认按钮"));
    if (BattleUiServices::IsFullScreen() && addAttribute_icon_plane) {
        auto* rt = engine::RectTransform::Of(addAttribute_icon_plane.Get());
        auto p = rt->AnchoredPosition();
        rt->SetAnchoredPosition({p.x, p.y - 50});
    }
}

void AddAttribute::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a surplus copy leaves the
    // live one reachable.
    if (_intance.Get() == this) _intance.Reset();
}

void AddAttribute::Update() {
    // Repeated on each update because other code also sets the time scale; a value of 1 set
    // elsewhere lasts only until the next update while the pop-up is open.
    if (is_open_addattribute) engine::Time::SetTimeScale(0);
}

void AddAttribute::ShowIcon(const char* name, int kind, const char* value) {
    engine::GameObject* icon = UiBuild::Child(addAttribute_icon_plane.Get(), name);
    if (!icon) return;
    const Kind* k = KindOf(kind);
    SetSprite(icon, k ? k->icon : nullptr);
    if (auto* t = UiBuild::ChildText(icon, "加成数值")) t->SetText(value);
    icon->SetActive(true);
}

// Each call rolls anew and overwrites rang_attribute, so after the video the field holds the
// second roll, and the two icons may show different attributes.
void AddAttribute::SetData(bool is_init) {
    rang_attribute = engine::Random::Range(1, 4);
    const Kind* k = KindOf(rang_attribute);
    if (is_init) {
        // The video is offered only when its own placement can play now.
        if (auto* more = UiBuild::Child(addAttribute_AD_plane.Get(), "更多奖励"))
            more->SetActive(BattleUiServices::IsVideoReady(kVideoType));
        if (auto* t = UiBuild::ChildText(addAttribute_AD_plane.Get(), "提示"))
            t->SetText("属于勇士的奖励，");
        if (auto* t = UiBuild::ChildText(addAttribute_AD_plane.Get(), "提示1"))
            t->SetText("您已获得基础属性加成5%");
        if (addAttribute_icon_plane) addAttribute_icon_plane->SetActive(true);
        // Both icons are hidden first so that a newly opened pop-up shows the 5 % icon alone; the
        // second returns only with the video bonus.
        for (const char* n : {"属性提示图标1", "属性提示图标2"})
            if (auto* c = UiBuild::Child(addAttribute_icon_plane.Get(), n)) c->SetActive(false);
        ShowIcon("属性提示图标1", rang_attribute, "5%");
        if (SoldierMgr::_Instance) SoldierMgr::_Instance->StartStrengthen(rang_attribute, 0.05f);
        return;
    }
    SetSprite(UiBuild::Child(addAttribute_sure_plane.Get(), "图标"), k ? k->picture : nullptr);
    // The text joins the kind's phrase and the amount: kind 1 gives "攻击属性提升20%".
    if (auto* t = UiBuild::ChildText(addAttribute_sure_plane.Get(), "提示"))
        t->SetText(k ? std::string(k->text) + "20%" : std::string());
    ShowIcon("属性提示图标2", rang_attribute, "20%");
    if (SoldierMgr::_Instance) SoldierMgr::_Instance->StartStrengthen(rang_attribute, 0.20f);
}

void AddAttribute::OpenAddAttributeAD() {
    is_open_addattribute = true;
    SetData(true);
    if (auto* m = mask_plane.Get()) {
        m->SetActive(true);
        // The mask is itself a close button. It is disabled on this page, so a tap beside the page
        // does not dismiss the offer.
        if (auto* b = m->GetComponent<engine::Button>()) b->SetInteractable(false);
    }
    if (addAttribute_AD_plane) addAttribute_AD_plane->SetActive(true);
    if (addAttribute_sure_plane) addAttribute_sure_plane->SetActive(false);
    if (anim) anim->Play("OpenAttribute_AD", 13, 0);
}

void AddAttribute::OpenAddAttributeSure() {
    // The video can outlast this screen, so the callback holds a Ref and checks it before use.
    engine::Ref<AddAttribute> self(this);
    // A video that ends without the bonus leaves the pop-up open behind the overlay's failure.
    BattleUiServices::RequestVideo(kVideoType, [self] {
        if (self) self->ADAddAttributeSureCallBack();
    });
}

void AddAttribute::ADAddAttributeSureCallBack() {
    SetData(false);
    is_open_addattribute = true;
    if (auto* m = mask_plane.Get()) {
        m->SetActive(true);
        // On the second page a tap on the mask closes the pop-up too.
        if (auto* b = m->GetComponent<engine::Button>()) b->SetInteractable(true);
    }
    if (addAttribute_AD_plane) addAttribute_AD_plane->SetActive(false);
    if (addAttribute_sure_plane) addAttribute_sure_plane->SetActive(true);
    if (anim) anim->Play("OpenAttribute_AD", 13, 0);
    NeighbourCalls::LogEvent(kVideoType, {{kVideoType, ""}});
    BattleUiCallTrace::Note("LogEvent", kVideoType);
}

void AddAttribute::CloseAddAttribute() {
    // Clearing the flag is what lets the time scale of 1 last; with it set, Update would stop time
    // again.
    is_open_addattribute = false;
    engine::Time::SetTimeScale(1);
    if (anim) anim->Play("CloseAttribute_AD", 13, 0);
}

// Kept apart from CloseAddAttribute so that the panels stay visible while the closing animation
// plays.
void AddAttribute::CloseAddAttributeEnd() {
    if (auto* m = mask_plane.Get()) {
        m->SetActive(false);
        if (auto* b = m->GetComponent<engine::Button>()) b->SetInteractable(false);
    }
    if (addAttribute_AD_plane) addAttribute_AD_plane->SetActive(false);
    if (addAttribute_sure_plane) addAttribute_sure_plane->SetActive(false);
}

void AddAttribute::ButtonScale(engine::GameObject* pressed) {
    BattleUiServices::PlayEffectSound("SmallButton");
    BattleUiServices::ButtonScale(pressed);
}
