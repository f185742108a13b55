/*
 * Plays one burst of icons that flies from a reward to a counter in the top bar. ShowThisLayer
 * converts the start point into layer space, prepares the icons and calls the first step of the
 * gold or diamond animation. Each step launches one icon and schedules itself again by name, until
 * the count runs out and HideThisLayer is scheduled. Both animations share the icon list and the
 * counter dimondsTim, so a layer can serve one request at a time; GetRewardGroup keeps to this by
 * choosing hidden layers.
 */
#include "economy/get_reward_layer.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "services/ui_data_manger.h"

namespace {

// Where each diamond springs up, from the start point; its tilt about z and its peak scale.
constexpr engine::Vector2 kDiamondOffsets[GetRewardLayer::kDiamondIcons] = {
    {-22, 0}, {0, 10.5f}, {38.7f, -16.5f}, {20.1f, -7.7f}, {-1.5f, -14.9f}, {-44.8f, -9.5f}};
constexpr float kDiamondTilts[GetRewardLayer::kDiamondIcons] = {14.4f,   0,     -23.55f,
                                                                -24.01f, 22.8f, 22.9f};
constexpr float kDiamondScales[GetRewardLayer::kDiamondIcons] = {0.7f, 1, 0.5f, 0.9f, 1, 0.7f};
// Gold coins scatter this far about the start point on each axis.
constexpr float kGoldScatter = 100;

engine::Vector3 Flat(engine::Vector2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

void GetRewardLayer::Awake() {
    // A layer made for a request receives it before it starts, so the tables are there at once.
    FillTables();
}

void GetRewardLayer::Start() {
    FillTables();
    // Measures the targets again even if a request has already done so before Start.
    ComputeTargets();
}

// Fills only tables that are still empty, so Awake, Start and ShowThisLayer can each call it
// without doubling the entries.
void GetRewardLayer::FillTables() {
    if (goldsPos.empty()) goldsPos.assign(kGoldIcons, engine::Vector2{0, 0});
    if (dimondsPos.empty()) dimondsPos.assign(kDiamondIcons, engine::Vector2{0, 0});
    if (dimondsRotat.empty())
        for (float tilt : kDiamondTilts) dimondsRotat.push_back({0, 0, tilt});
    if (dimondsScale.empty())
        dimondsScale.assign(std::begin(kDiamondScales), std::end(kDiamondScales));
}

// The space in which icon positions are expressed: the icons are children of _hidShowLayer, so
// their local positions are relative to it.
engine::Transform* GetRewardLayer::Space() const {
    return _hidShowLayer ? _hidShowLayer->GetTransform() : GetTransform();
}

void GetRewardLayer::CounterPos(const engine::Ref<engine::GameObject>& counter,
                                engine::Vector2& target) const {
    const engine::GameObject* obj = counter.Get();
    if (!obj) return;
    const engine::Transform* t = obj->GetTransform();
    // LocalPosition is relative to the parent, so the parent carries it to world space; without a
    // parent it already is the world position. With a parent at (0, 900), a counter at (200, 0)
    // and no scale or rotation, world is (200, 900).
    const engine::Vector3 world =
        t->Parent() ? t->Parent()->TransformPoint(t->LocalPosition()) : t->LocalPosition();
    const engine::Vector3 local = Space()->InverseTransformPoint(world);
    target = {local.x, local.y};
}

void GetRewardLayer::ComputeTargets() {
    CounterPos(dimondsObj, dimondsComPos);
    CounterPos(goldObj, goldComPos);
    // Set even if a counter was missing; its target then simply keeps the value it had.
    targetsReady_ = true;
}

void GetRewardLayer::ShowThisLayer(int type, engine::Vector3 localPos, bool is_bgRay) {
    FillTables();
    if (!targetsReady_) ComputeTargets();
    if (_bg) _bg->SetRaycastTarget(is_bgRay);
    if (_hidShowLayer) _hidShowLayer->SetActive(true);
    // Clears what the last burst left behind. The sprite goes on all nine icons, but diamonds use
    // only the first six, so the other three must stay hidden.
    for (auto& image : allImageList) {
        if (!image) continue;
        if (type == 2) image->SetSprite(_SpDimonds);
        if (type == 1) image->SetSprite(_SpGold);
        image->GetGameObject()->SetActive(false);
    }
    // The world position becomes a layer position here; only x and y are used from now on.
    _localPos = Space()->InverseTransformPoint(localPos);
    const engine::Vector2 start{_localPos.x, _localPos.y};
    if (type == 2) {
        // A start of (100, 50) puts diamond 0 at (78, 50) and diamond 2 at (138.7, 33.5).
        for (int i = 0; i < kDiamondIcons; ++i)
            dimondsPos[static_cast<size_t>(i)] = {start.x + kDiamondOffsets[i].x,
                                                  start.y + kDiamondOffsets[i].y};
        dimondsTim = 0;
        DimondsIconAni();
    } else if (type == 1) {
        // With a start x of 100, each coin gets a random x between 0 and 200, and y likewise about
        // its own start.
        for (auto& p : goldsPos) {
            const float x = engine::Random::Range(start.x - kGoldScatter, start.x + kGoldScatter);
            const float y = engine::Random::Range(start.y - kGoldScatter, start.y + kGoldScatter);
            p = {x, y};
        }
        dimondsTim = 0;
        GoldIconAni();
    } else {
        // Nothing would ever hide the layer (and its background might swallow every touch).
        engine::Debug::LogError("GetRewardLayer: unknown reward type " + std::to_string(type));
        HideThisLayer();
    }
}

// Calls 1 to 9 launch coins 0 to 8, one every 0.1 s. The tenth, 0.9 s after the first, finds the
// count at 9 and schedules the hide, which comes at about 1.4 s. The name passed to Invoke must
// match the ENGINE_METHODS entry.
void GetRewardLayer::GoldIconAni() {
    if (dimondsTim >= kGoldIcons) {
        Invoke("HideThisLayer", 0.5f);
        return;
    }
    const auto i = static_cast<size_t>(dimondsTim);
    // A missing icon is skipped, but the count below still advances, so the layer gets hidden in
    // the end.
    if (i < allImageList.size() && allImageList[i] && i < goldsPos.size()) {
        engine::Transform* t = allImageList[i]->GetTransform();
        // Each coin starts at the reward itself with zero size; the scattered point is only its
        // first stop.
        t->SetLocalPosition({_localPos.x, _localPos.y, 0});
        t->SetLocalScale(engine::Vector3::Zero());
        t->GetGameObject()->SetActive(true);
        // The top bar may have moved since the last coin left.
        CounterPos(goldObj, goldComPos);
        auto scatter = engine::Tweens::LocalMove(t, Flat(goldsPos[i]), 0.5f);
        scatter.SetSnapping(true);
        // Join runs the growth alongside the scatter, so that part lasts 0.5 s and not 0.86 s. The
        // flight to the counter follows for 0.36 s, which makes 0.86 s per coin.
        engine::Tweens::MakeSequence()
            .Append(scatter)
            .Join(engine::Tweens::Scale(t, 1.0f, 0.36f))
            .Append(engine::Tweens::LocalMove(t, Flat(goldComPos), 0.36f));
    }
    dimondsTim += 1;
    Invoke("GoldIconAni", 0.1f);
}

// Works like GoldIconAni with six icons 0.07 s apart: the seventh call comes after 0.42 s and the
// hide at about 0.92 s. The target is the one ComputeTargets stored; it is not measured again for
// each diamond.
void GetRewardLayer::DimondsIconAni() {
    if (dimondsTim >= kDiamondIcons) {
        Invoke("HideThisLayer", 0.5f);
        return;
    }
    const auto i = static_cast<size_t>(dimondsTim);
    if (i < allImageList.size() && allImageList[i] && i < dimondsPos.size() &&
        i < dimondsRotat.size() && i < dimondsScale.size()) {
        engine::Transform* t = allImageList[i]->GetTransform();
        // Diamonds spring up at their offset points, with no scatter move from the start point.
        t->SetLocalPosition(Flat(dimondsPos[i]));
        // Rotate adds to the present rotation, so the tilt has to be taken back later or it would
        // build up each time the icon is reused.
        t->Rotate(dimondsRotat[i]);
        t->SetLocalScale(engine::Vector3::Zero());
        t->GetGameObject()->SetActive(true);
        const engine::Vector3 tilt = dimondsRotat[i];
        // An instant relative turn by the opposite angle: diamond 0 goes from 14.4 back to 0
        // degrees before it flies off.
        auto untilt = engine::Tweens::LocalRotate(t, {-tilt.x, -tilt.y, -tilt.z}, 0);
        untilt.SetRelative();
        // The steps run one after another: grow 0.1 s, shake 0.4 s, untilt at once, fly 0.2 s and
        // shrink 0.1 s, 0.8 s in total. The last diamond starts at 0.35 s and so stands upright at
        // 0.85 s, before the hide.
        engine::Tweens::MakeSequence()
            .Append(engine::Tweens::Scale(t, dimondsScale[i], 0.1f))
            .Append(engine::Tweens::ShakePosition(t, 0.4f, 5.0f, 5, 50, true, true))
            .Append(untilt)
            .Append(engine::Tweens::LocalMove(t, Flat(dimondsComPos), 0.2f))
            .Append(engine::Tweens::Scale(t, 0.0f, 0.1f));
    }
    dimondsTim += 1;
    Invoke("DimondsIconAni", 0.07f);
}

// Hides only the content child. The root stays active, and the hidden child is what tells
// GetRewardGroup that the layer is idle.
void GetRewardLayer::HideThisLayer() {
    if (_hidShowLayer) _hidShowLayer->SetActive(false);
}

engine::GameObject* GetRewardLayer::Build(engine::Transform* parent,
                                          engine::Ref<engine::GameObject> gold,
                                          engine::Ref<engine::GameObject> diamonds) {
    using namespace engine;
    auto stretch = [](const std::string& name, Transform* p) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, p);
        RectTransform::Of(go)->SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(go)->SetSizeDelta({0, 0});
        return go;
    };
    GameObject* root = stretch("GetRewardLayer", parent);
    // Must remain the root's first child, because GetRewardGroup reads child 0 to tell whether the
    // layer is busy.
    GameObject* shown = stretch("HidShowLayer", root->GetTransform());
    auto* bg = stretch("bg", shown->GetTransform())->AddComponent<Image>();
    // Fully transparent: the background is there to catch touches, and ShowThisLayer decides for
    // each request whether it does.
    bg->SetColor(Color(0, 0, 0, 0));
    std::vector<Ref<Image>> icons;
    // Nine icons are enough for both kinds, as a diamond burst needs six.
    for (int i = 0; i < kGoldIcons; ++i) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Icon" + std::to_string(i),
                                                               shown->GetTransform());
        RectTransform::Of(go)->SetSizeDelta({80, 80});
        auto* image = go->AddComponent<Image>();
        image->SetRaycastTarget(false);
        icons.emplace_back(image);
        go->SetActive(false);
    }

    auto* layer = root->AddComponent<GetRewardLayer>();
    layer->_bg = bg;
    layer->_SpGold = Sprite::Load(std::string(UIDataManger::kIconFolder) + "金币图标");
    layer->_SpDimonds = Sprite::Load(std::string(UIDataManger::kIconFolder) + "钻石图标");
    layer->_hidShowLayer = shown;
    layer->goldObj = std::move(gold);
    layer->dimondsObj = std::move(diamonds);
    layer->allImageList = std::move(icons);
    // A new layer starts out hidden and therefore counts as idle.
    shown->SetActive(false);
    return root;
}
