// The endless and boss result screen's widget tree: a canvas over the battle screen with the
// window, its banner, and the panel with the count and best, the rewards, the star bar, the
// diamond counter and the buttons.
#include "battle_ui/settlement_calls.h"
#include "battle_ui/super_settlement.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/widget_builder.h"

using namespace engine;
using W = WidgetBuilder;

namespace {
constexpr int kSortingOrder = 200;  // above the battle screen, below the ad overlay

// Connects a button to a member function of the screen. The lambda captures a Ref instead of the
// bare pointer and tests it on each click, so a click arriving once the Ref no longer holds a
// screen does nothing.
void OnClick(Button* b, SuperSettlement* screen, void (SuperSettlement::*action)()) {
    Ref<SuperSettlement> self(screen);
    b->OnClick().Subscribe(
        [self, action] {
            if (self) (self.Get()->*action)();
        },
        screen);
}
}  // namespace

// Builds the whole tree in code and fills the fields the header lists as set by the template. The
// Animator, the animation relay and the screen component all sit on the root, while everything
// visible hangs under the GameOverWin mask. Returns the root active with its window hidden.
GameObject* SuperSettlement::Build(Transform* parent) {
    Canvas* canvas = W::Canvas("SuperSettlement", parent, kSortingOrder);
    GameObject* root = canvas->GetGameObject();
    root->AddComponent<Animator>()->SetController(kController);
    SettlementCalls::AddAnimationRelay(root);
    auto* s = root->AddComponent<SuperSettlement>();

    // Black at 0.6 alpha, so the battle stays dimly visible behind the window.
    GameObject* win =
        W::Mask("GameOverWin", root->GetTransform(), Color(0, 0, 0, 0.6f))->GetGameObject();
    W::Text("文本", win->GetTransform(), {860, 160}, {0, 760}, 72);
    Transform* plane = W::Stretch("settlement_plane", win->GetTransform())->GetTransform();
    s->kill_text = W::Text("kill_text", plane, {400, 70}, {-200, 520}, 44);
    s->killNumber = W::Text("killNumber", plane, {400, 90}, {-200, 440}, 60);
    W::Text("history_title", plane, {400, 60}, {200, 520}, 36);
    s->historyscore = W::Text("historyscore", plane, {400, 90}, {200, 440}, 56);
    s->new_Record = W::Image("new_Record", plane, {160, 80}, {380, 500})->GetGameObject();
    s->rank_button = W::Button("rank_button", plane, {200, 90}, {380, 620})->GetGameObject();
    s->coin_text = W::Text("coin_text", plane, {360, 80}, {-200, 240}, 48);
    s->getcoin_text = W::Text("getcoin_text", plane, {360, 80}, {200, 240}, 40);
    s->exp_text = W::Text("exp_text", plane, {400, 80}, {-200, 130}, 44);
    Image* diam = W::Image("diam_icon", plane, {80, 80}, {120, 130});
    diam->SetSprite(std::string_view("UI/公用/钻石图标"));
    // The icon beside the counter doubles as the target object for the moving diamonds, so
    // shifting it in the layout also shifts the point that Daim_An_targe marks.
    s->Daim_An_targe = diam->GetGameObject();
    s->diam_text = W::Text("diam_text", plane, {240, 80}, {260, 130}, 44);
    Transform* bar = W::Rect("progress", plane, {900, 120}, {0, 0})->GetTransform();
    // Segment centres are 300 apart: i = 0, 1, 2 gives x = -300, 0, 300. At 290 wide each, that
    // leaves a gap of 10 between neighbours.
    for (int i = 0; i < 3; ++i) {
        GameObject* seg =
            W::Rect("进度" + std::to_string(i + 1), bar, {290, 60}, {-300.0f + 300 * i, 0})
                ->GetGameObject();
        seg->AddComponent<Animator>()->SetController("Anim/SettlementStar");
        RectTransform* fill = W::Image("填充图", seg->GetTransform(), {260, 30}, {-130, 0})
                                  ->GetGameObject()
                                  ->GetComponent<RectTransform>();
        // The image is 260 wide and placed at -130, half its width left of the segment's centre.
        // With the pivot on its left edge it spans -130 to 130, and a change of width moves the
        // right end only; a centred pivot would grow it both ways.
        fill->SetPivot({0, 0.5f});
        // Centred at 130, where the full bar ends. It is created after the fill, so as a later
        // sibling it draws over the end of the bar.
        W::Image("底图", seg->GetTransform(), {96, 96}, {130, 0});
        // Pushed from left to right, so an index into progress_bar is also the position of the
        // segment, counted from 0.
        s->progress_bar.push_back(Ref<GameObject>(seg));
    }
    s->Daim_An_parent = W::Stretch("Daim_An_parent", plane)->GetGameObject();
    // Only a recipe is stored here: the lambda makes one 60 by 60 diamond under whatever parent it
    // is given, with the same sprite as the counter's icon.
    s->Daim_An = Resources::MakePrefab("DaimAn", [](Transform* p) {
        Image* img = W::Image("DaimAn", p, {60, 60});
        img->SetSprite(std::string_view("UI/公用/钻石图标"));
        return img->GetGameObject();
    });
    Button* more = W::Button("Better_Reward", plane, {360, 140}, {-250, -200}, "文本");
    W::Image("AD图标", more->GetTransform(), {80, 80}, {-130, 0});
    s->Better_Reward = more->GetGameObject();
    // Same size and position as Better_Reward and created after it, so when both are shown the
    // mask covers the button. A change to one rectangle has to be made to the other.
    s->Gray_Mask = W::Image("Gray_Mask", plane, {360, 140}, {-250, -200})->GetGameObject();
    Button* home = W::Button("backhome_button", plane, {360, 140}, {250, -200}, "文本");
    s->backhome_button = home->GetGameObject();
    Button* restart = W::Button("restart_button", plane, {360, 140}, {0, -360}, "文本");
    s->restart_button = restart->GetGameObject();
    OnClick(more, s, &SuperSettlement::BetterReward);
    OnClick(home, s, &SuperSettlement::BackHome);
    OnClick(s->rank_button->GetComponent<Button>(), s, &SuperSettlement::OpenRank);

    s->settlement_plane = plane->GetGameObject();
    s->GameOverWin = win;
    // The record mark, the mask and the buttons are switched off one by one as well as the panel.
    // Activating the panel alone therefore doesn't reveal them; each needs its own
    // SetActive(true).
    for (auto* g : {s->new_Record.Get(), s->Better_Reward.Get(), s->Gray_Mask.Get(),
                    s->backhome_button.Get(), s->restart_button.Get(), plane->GetGameObject()})
        g->SetActive(false);
    win->SetActive(false);
    return root;
}
