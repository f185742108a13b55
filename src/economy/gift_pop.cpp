/*
 * Builds the reward window in code and runs its showing. OpenThisLayer hides all tiles, fills one
 * per reward of the pack and opens the popup; a callback placed in the opening sequence then
 * starts the Tiles coroutine, which pops the tiles in turn. The confirm button closes the popup
 * and stops that coroutine. The tiles are made once in Build and filled again at each opening.
 */
#include "economy/gift_pop.h"

#include "data/instance_field.h"
#include "data/read_gift_pakage_data.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"
#include "services/audio_manager.h"
#include "services/popup_window.h"

using namespace LobbyWidgets;

engine::Ref<GiftPop> GiftPop::_instence;

namespace {
void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}
}  // namespace

GiftPop* GiftPop::Build(engine::Transform* canvas) {
    auto* root = Rect("GiftPop", canvas, {1080, 1920});
    auto* maskGo = Panel("mask", root->GetTransform(), {1080, 1920});
    auto* layer = Rect("thisLayer", root->GetTransform(), {900, 1000});
    auto* p = root->AddComponent<GiftPop>();
    p->mask = maskGo->GetComponent<engine::Image>();
    p->thisLayer = layer;
    p->canvasGroup = layer->AddComponent<engine::CanvasGroup>();
    p->congratulationsText =
        Label("congratulationsText", layer->GetTransform(), {700, 100}, {0, 400});
    // Tiles stand in two rows of three: tile 4 has column 1 and row 1, which puts it at x 0, y
    // -120.
    for (int i = 0; i < kTiles; ++i) {
        auto* tile = Rect("GiftPopUnit" + std::to_string(i), layer->GetTransform(), {240, 260},
                          {-270.0f + 270.0f * (i % 3), 180.0f - 300.0f * (i / 3)});
        auto* u = tile->AddComponent<GiftPopUnit>();
        u->icon = StillImage("icon", tile->GetTransform(), {160, 160}, {0, 30});
        u->number = Label("number", tile->GetTransform(), {200, 50}, {0, -70});
        u->name = Label("name", tile->GetTransform(), {220, 50}, {0, -115});
        p->giftPopUnitList.emplace_back(u);
        tile->SetActive(false);
    }
    p->ConfirmButton = ButtonWidget("ConfirmButton", layer->GetTransform(), {300, 100}, {0, -420});
    p->partic = engine::GameObject::Create("partic", layer->GetTransform())
                    ->AddComponent<engine::ParticleSystem>();
    p->popup = root->AddComponent<PopupWindow>();
    p->popup->window = layer;
    p->popup->mask = p->mask;
    p->popup->group = p->canvasGroup;
    p->popup->motion = {.startScale = 0.7f,
                        .open = {{1.1f, 0.2f}, {1, 0.1f}},
                        .fadeIn = 0.2f,
                        .maskAlpha = 0.7f,
                        .maskIn = 0.2f,
                        .close = {{0.5f, 0.2f}},
                        .fadeOut = 0.2f,
                        .maskOut = 0.2f};
    // Only the layer and the mask start hidden; the root that carries GiftPop and the popup is
    // left active.
    layer->SetActive(false);
    maskGo->SetActive(false);
    return p;
}

void GiftPop::Awake() {
    InstanceField::Publish(_instence, this);
}

void GiftPop::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void GiftPop::Start() {
    if (ConfirmButton) ConfirmButton->OnClick().Subscribe([this] { OnConfirmButton(); }, this);
}

void GiftPop::OpenThisLayer(int id) {
    Play(EffectSoundType::RewardPop);
    // Tiles of an earlier, longer pack would stay visible without this, since the loop below
    // switches on only as many as the new pack needs.
    for (auto& tile : giftPopUnitList)
        if (tile) tile->GetGameObject()->SetActive(false);
    if (ReadGiftPakageData::_instence) {
        const auto& items = ReadGiftPakageData::_instence->GetStructData(id)->GiftRewardList;
        // Stops at the shorter list: rewards past the last tile are not shown, and spare tiles
        // stay hidden.
        for (size_t i = 0; i < items.size() && i < giftPopUnitList.size(); ++i) {
            GiftPopUnit* tile = giftPopUnitList[i].Get();
            if (!tile) continue;
            // Zero scale keeps a filled tile unseen until Tiles reaches it.
            tile->GetTransform()->SetLocalScale({0, 0, 0});
            tile->GetGameObject()->SetActive(true);
            tile->SetData(items[i]);
        }
    }
    if (!popup) return;
    // Open again while it closes: the closing ends at once and the opening starts anew.
    engine::Ref<GiftPop> self(this);
    popup->Open([self](engine::Sequence& seq) {
        // Runs later, from the sequence, so it holds a Ref and checks it instead of trusting a
        // bare pointer to a component that may be gone.
        seq.AppendCallback([self] {
            if (self) self->StartCoroutine("Tiles", self->Tiles());
        });
    });
}

engine::Routine GiftPop::Tiles() {
    // The start scale falls by 0.1 per place: 1.5 for the first tile, 1.4 for the second, down to
    // 1.0 for the sixth, which therefore has nothing left to shrink. Each tween lasts 0.2 s but
    // the next tile starts after 0.05 s, so neighbours overlap. Hidden tiles take their turn too.
    float s = 1.5f;
    for (size_t i = 0; i < giftPopUnitList.size(); ++i) {
        if (GiftPopUnit* tile = giftPopUnitList[i].Get()) {
            tile->GetTransform()->SetLocalScale({s, s, 0});
            engine::Tweens::Scale(tile->GetTransform(), 1.0f, 0.2f);
        }
        s -= 0.1f;
        co_await engine::WaitForSeconds{0.05f};
    }
}

void GiftPop::OnConfirmButton() {
    // When Close answers false, the press makes no sound and leaves the tiles running.
    if (!popup || !popup->Close()) return;
    Play(EffectSoundType::SmallButton);
    // The name must match the one given to StartCoroutine in OpenThisLayer.
    StopCoroutine("Tiles");
}
