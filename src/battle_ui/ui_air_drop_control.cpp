/*
 * Keeps one icon per crate type in airdrop_list and flies supply planes across the screen.
 * AddNewDrop either refreshes the icon of a type or creates one; when its time is up the icon
 * calls back into DestroyAirDropItem through the singleton. AirPlaneAnimal starts a plane and,
 * four seconds later, the hint. DestroyAirDrop clears icons, planes and any pending hint together.
 */
#include "battle_ui/ui_air_drop_control.h"

#include "battle_ui/battle_ui_services.h"
#include "battle_ui/ui_air_drop_item.h"
#include "battle_ui/ui_build.h"
#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

engine::Ref<UIAirDropControl> UIAirDropControl::_intance;

void UIAirDropControl::Awake() {
    _intance = this;
}

void UIAirDropControl::OnDestroy() {
    if (_intance.Get() == this) _intance.Reset();
}

// Type is the key of the list: a second crate of a type already shown refreshes its icon instead
// of adding another. Nothing happens while the battle is waiting.
void UIAirDropControl::AddNewDrop(int type) {
    if (BattleUiServices::IsWaiting()) return;
    for (const auto& item : airdrop_list)
        if (item && item->itemBoxType == type) {
            item->Refresh();
            return;
        }
    if (!airdropitem_item || !airdropitem_parent) return;
    // After the game is over the panel is hidden: a crate picked up then shows no icon.
    if (!airdropitem_parent->ActiveInHierarchy()) return;
    engine::GameObject* icon =
        engine::Instantiate(airdropitem_item, airdropitem_parent->GetTransform());
    icon->GetTransform()->SetLocalPosition({0, 0, 0});
    icon->GetTransform()->SetLocalScale({1, 1, 1});
    icon->SetActive(true);
    auto* item = icon->GetComponent<UIAirDropItem>();
    if (!item) return;
    // SetData runs after SetActive(true) because it starts a coroutine and an Invoke, which need
    // an active object. It also stores the type by which later calls find this icon.
    item->SetData(type);
    airdrop_list.emplace_back(item);
}

// Removes the icon of this type from both the scene and the list. The return straight after erase
// matters, as the iterator is invalid from then on. An unknown type changes nothing.
void UIAirDropControl::DestroyAirDropItem(int type) {
    for (auto it = airdrop_list.begin(); it != airdrop_list.end(); ++it)
        if (*it && (*it)->itemBoxType == type) {
            engine::Destroy((*it)->GetGameObject());
            airdrop_list.erase(it);
            return;
        }
}

void UIAirDropControl::AirPlaneAnimal() {
    if (BattleUiServices::IsWaiting()) return;
    BattleUiServices::PlayEffectSound("AirPlane");
    struct Path {
        engine::Vector3 from, to;
        float angle;
    };
    // The angles fit a picture that points to the upper right at 0. Flying right needs -45, flying
    // to the upper left 90, flying left 135 and flying to the lower left 180. A new path needs its
    // angle worked out the same way.
    static const Path kPaths[] = {{{-2000, -2000, 0}, {2000, 2000, 0}, 0},
                                  {{2000, 2000, 0}, {-2000, -2000, 0}, 180},
                                  {{2000, -2000, 0}, {-2000, 2000, 0}, 90},
                                  {{-2000, 0, 0}, {2000, 0, 0}, -45},
                                  {{2000, 0, 0}, {-2000, 0, 0}, 135}};
    // The 5 is the number of entries in kPaths and has to change with the table.
    const Path& p = kPaths[engine::Random::Range(0, 5)];
    if (airplane_animal_obj && airplane_animal_parent) {
        engine::GameObject* plane =
            engine::Instantiate(airplane_animal_obj, airplane_animal_parent->GetTransform());
        engine::Transform* t = plane->GetTransform();
        t->SetLocalScale({1, 1, 1});
        t->SetLocalPosition(p.from);
        t->SetLocalRotation(engine::Quaternion::Euler(0, 0, p.angle));
        plane->SetActive(true);
        airplane_animal_list.emplace_back(plane);
        engine::Tweens::LocalMove(t, p.to, 12);
    }
    // Stopping the earlier routine restarts the wait, so two planes in quick succession give one
    // hint, four seconds after the second.
    StopCoroutine("DropTip");
    StartCoroutine("DropTip", DropTip());
}

engine::Routine UIAirDropControl::DropTip() {
    co_await engine::WaitForSeconds{4};
    if (auto* tip = airplane_tip_obj.Get()) {
        if (auto* t = UiBuild::ChildText(tip, "文本"))
            t->SetText(ReadTextConfig::_instance
                           ? ReadTextConfig::_instance->GetTextLanguage("UI", "JapanOne10")
                           : std::string());
        if (auto* a = tip->GetComponent<engine::Animator>()) a->Play("DropItemTip", 0, 0);
    }
}

void UIAirDropControl::DestroyAirDrop() {
    for (const auto& item : airdrop_list)
        if (item) engine::Destroy(item->GetGameObject());
    airdrop_list.clear();
    // Also cancels a hint still waiting its four seconds, which would otherwise play after the
    // screen was cleared.
    StopAllCoroutines();
    for (const auto& plane : airplane_animal_list)
        if (plane) engine::Destroy(plane.Get());
    airplane_animal_list.clear();
}
