/*
 * Hands each fly request to a layer that is not in use and grows the pool when there is none.
 * Build finds the two counters, makes the layer template and puts one ready layer in itemList.
 * ShowThisLayer walks that list, and a layer it has to create joins the list for later reuse. No
 * layer is ever removed here, so the pool stays as large as the busiest moment required.
 */
#include "economy/get_reward_group.h"

#include "data/instance_field.h"
#include "economy/get_reward_layer.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "lobby/main_ui_manager.h"

engine::Ref<GetRewardGroup> GetRewardGroup::shardInctence;

void GetRewardGroup::Awake() {
    InstanceField::Publish(shardInctence, this);
}

void GetRewardGroup::OnDestroy() {
    InstanceField::Clear(shardInctence, this);
}

// Takes the first idle layer in list order. With two layers both flying, a third request creates a
// third layer; once one of them hides, the next request reuses it.
void GetRewardGroup::ShowThisLayer(int type, engine::Vector3 localPos, bool is_bgRay) {
    // Ends up true only when a layer already in the list took the request; it stays false when a
    // new one is made.
    is_active = false;
    for (const auto& entry : itemList) {
        engine::GameObject* obj = entry.Get();
        // Entries whose object is gone or has no child are passed over but stay in the list.
        if (!obj || obj->GetTransform()->ChildCount() == 0) continue;
        // A layer is idle while its first child is hidden.
        if (obj->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf()) continue;
        auto* layer = obj->GetComponent<GetRewardLayer>();
        if (!layer) continue;
        layer->ShowThisLayer(type, localPos, is_bgRay);
        is_active = true;
        return;
    }
    if (!item) {
        engine::Debug::LogError("GetRewardGroup: no layer template");
        return;
    }
    engine::GameObject* obj = engine::Instantiate(item, GetTransform());
    engine::Transform* t = obj->GetTransform();
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(engine::Quaternion(0, 0, 0, 0));  // normalised to no rotation
    // Without this entry the new layer could never be found again, and later requests would keep
    // making more.
    itemList.emplace_back(obj);
    if (auto* layer = obj->GetComponent<GetRewardLayer>())
        layer->ShowThisLayer(type, localPos, is_bgRay);
}

GetRewardGroup* GetRewardGroup::Build(engine::Transform* canvas) {
    using namespace engine;
    GameObject* root = GameObject::CreateWith<RectTransform>("GetRewardGroup", canvas);
    RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(root)->SetSizeDelta({0, 0});
    Ref<GameObject> gold, diamonds;
    // The counters are looked up once, here, so the main screen must already stand under the
    // canvas.
    if (auto* menu = canvas->GetGameObject()->GetComponentInChildren<MainUIManager>(true)) {
        if (menu->coin_text) gold = menu->coin_text->GetGameObject();
        if (menu->diamonds_text) diamonds = menu->diamonds_text->GetGameObject();
    }
    if (!gold || !diamonds) Debug::LogError("GetRewardGroup: no top bar counters to fly to");
    auto* group = root->AddComponent<GetRewardGroup>();
    // The lambda holds its own references to the counters, so layers made long after Build returns
    // still fly to the same two objects.
    group->item = Resources::MakePrefab("GetRewardLayer", [gold, diamonds](Transform* parent) {
        return GetRewardLayer::Build(parent, gold, diamonds);
    });
    // The scene's first layer; later ones are made when every layer is busy.
    group->itemList.emplace_back(GetRewardLayer::Build(root->GetTransform(), gold, diamonds));
    return group;
}
