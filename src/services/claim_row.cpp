/*
 * Builds the widget tree of a reward row and gives the lists that fill it the shared parts: tap
 * binding, a once-only claim guard, progress text and the start point for a reward animation. A
 * list binds the taps with OnTaps and runs its claim through ClaimOnce.
 */
#include "services/claim_row.h"

#include "engine/ui/ui_all.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::GameObject* ClaimRow::Build(const std::string& name, engine::Transform* parent) {
    engine::Image* back = WidgetBuilder::Image(name, parent, {640, 150});
    engine::GameObject* root = back->GetGameObject();
    engine::Transform* r = root->GetTransform();
    auto* row = root->AddComponent<ClaimRow>();
    row->bg = back;
    row->bgButton = root->AddComponent<engine::Button>();
    engine::Image* pic = WidgetBuilder::Image("icon", r, {110, 110}, {-250, 0});
    // Pictures over the background ignore taps, so a press on them still reaches the row's own
    // button.
    pic->SetRaycastTarget(false);
    row->icon = pic;
    engine::Image* level =
        WidgetBuilder::Image("iconLevel", pic->GetTransform(), {40, 40}, {40, -40});
    level->SetRaycastTarget(false);
    level->GetGameObject()->SetActive(false);
    row->badge = level;
    row->name = WidgetBuilder::Text("name", r, {300, 50}, {-20, 40}, 30);
    row->describe = WidgetBuilder::Text("describe", r, {300, 50}, {-20, -10}, 24);
    row->progress = WidgetBuilder::Text("progress", r, {300, 40}, {-20, -50}, 24);
    row->rewardButton = WidgetBuilder::Button("rewardImage", r, {120, 120}, {240, 0});
    row->rewardImage = row->rewardButton->GetGameObject()->GetComponent<engine::Image>();
    row->rewardNumber = WidgetBuilder::Text("rewardNumber", row->rewardButton->GetTransform(),
                                            {120, 40}, {0, -50}, 24);
    engine::Image* tickImage = WidgetBuilder::Image("tick", r, {90, 90}, {240, 0});
    // The tick lies at the same place as the reward button and must not swallow its taps.
    tickImage->SetRaycastTarget(false);
    tickImage->GetGameObject()->SetActive(false);
    row->tick = tickImage->GetGameObject();
    return root;
}

void ClaimRow::OnTaps(std::function<void()> onBackground, std::function<void()> onReward) {
    for (auto [button, tap] :
         {std::pair{bgButton.Get(), &onBackground}, std::pair{rewardButton.Get(), &onReward}}) {
        if (!button) continue;
        // Rows are bound again, so the old handlers go first; otherwise one tap would also run the
        // earlier binding's action.
        button->OnClick().Clear();
        if (*tap) button->OnClick().Subscribe(*tap, this);
    }
}

// A claim that answers false leaves the row open, so the player can try again; after a true one,
// further calls return false without running `claim` until Rebind.
bool ClaimRow::ClaimOnce(const std::function<bool()>& claim) {
    if (claimed_) return false;
    claimed_ = claim();
    return claimed_;
}

// Only the reached number is red; the needed one keeps the text's own colour.
std::string ClaimRow::Progress(int64_t number, int64_t need) {
    return "[<color=#FF0000>" + UIDataManger::AchiveChange(number) + "</color>/" +
           UIDataManger::AchiveChange(need) + "]";
}

engine::Vector3 ClaimRow::RewardWorldPosition() const {
    // A row without a reward button answers its own position.
    if (!rewardButton) return GetTransform()->Position();
    engine::Transform* t = rewardButton->GetTransform();
    engine::Transform* p = t->Parent();
    return p ? p->TransformPoint(t->LocalPosition()) : t->Position();
}
