// The challenge result screen's widget tree: a canvas over the battle screen with the banner
// (victory or defeat picture and words) and the result window with the figures, the medals and
// the double-reward and back buttons.
#include "battle_ui/settlement_calls.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/challenge_settlement.h"
#include "services/widget_builder.h"

using namespace engine;
using W = WidgetBuilder;

namespace {
constexpr int kSortingOrder = 200;  // above the battle screen, below the ad overlay
}  // namespace

// Builds the tree, fills the component's widget fields and wires the two buttons. The returned
// root stays active while the banner and the window inside it start hidden.
GameObject* ChallengeSettlement::Build(Transform* parent) {
    Canvas* canvas = W::Canvas("ChallengeSettlement", parent, kSortingOrder);
    GameObject* root = canvas->GetGameObject();
    // The animator has to sit on the same object as ChallengeSettlement, because Anim() looks it
    // up among that object's own components.
    root->AddComponent<Animator>()->SetController(kController);
    SettlementCalls::AddAnimationRelay(root);
    auto* s = root->AddComponent<ChallengeSettlement>();

    GameObject* banner =
        W::Mask("GameOver_Plane", root->GetTransform(), Color(0, 0, 0, 0.6f))->GetGameObject();
    s->settlement_Image =
        W::Image("settlement_Image", banner->GetTransform(), {512, 160}, {0, 760});
    // SettlementTip looks this label up by name under the banner, so the two strings must change
    // together.
    W::Text("文本", banner->GetTransform(), {860, 120}, {0, 620}, 64);
    // The window is a child of the banner, so it can show only while GameOver_Plane is active too.
    Transform* plane =
        W::Stretch("ChallengeSettlement_Plane", banner->GetTransform())->GetTransform();
    s->save_Text = W::Text("save_Text", plane, {300, 80}, {-250, 420}, 44);
    s->survivals_Text = W::Text("survivals_Text", plane, {300, 80}, {0, 420}, 44);
    s->killboss_Text = W::Text("killboss_Text", plane, {300, 80}, {250, 420}, 44);
    s->coin_Text = W::Text("coin_Text", plane, {360, 80}, {-200, 240}, 48);
    s->getcoin_Text = W::Text("getcoin_Text", plane, {360, 80}, {200, 240}, 40);
    s->exp_Text = W::Text("exp_Text", plane, {400, 80}, {-200, 120}, 44);
    Transform* medal = W::Rect("medal", plane, {300, 110}, {200, 120})->GetTransform();
    W::Image("medal_icon", medal, {80, 80}, {-120, 0});
    s->medal_Text = W::Text("medal_Text", medal, {300, 110}, {0, 0}, 44);
    Button* more = W::Button("Better_Reward", plane, {360, 140}, {-250, -200}, "文本");
    W::Image("AD图标", more->GetTransform(), {80, 80}, {-130, 0});
    s->Better_Reward = more->GetGameObject();
    // Same size and position as the reward button, so it takes the button's place exactly when
    // BetterReward_True swaps the two.
    s->Gray_Mask = W::Image("Gray_Mask", plane, {360, 140}, {-250, -200})->GetGameObject();
    Button* back = W::Button("BackButton", plane, {360, 140}, {250, -200}, "文本");
    s->BackButton = back->GetGameObject();
    // The click handlers capture this Ref and test it on each click, where a bare pointer would
    // give them nothing to test.
    Ref<ChallengeSettlement> self(s);
    more->OnClick().Subscribe(
        [self] {
            if (self) self->BetterReward();
        },
        s);
    back->OnClick().Subscribe(
        [self] {
            if (self) self->Back();
        },
        s);

    s->GameOver_Plane = banner;
    s->ChallengeSettlement_Plane = plane->GetGameObject();
    // Hidden until needed: BetterReward_True shows the mask, GameOver_An the window and
    // ChallengeSettlementInterface the banner.
    s->Gray_Mask->SetActive(false);
    plane->GetGameObject()->SetActive(false);
    banner->SetActive(false);
    return root;
}
