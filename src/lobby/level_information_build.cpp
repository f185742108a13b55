// The player level panel's widget tree: the window over a touch-stopping backdrop, the header
// with level, experience and the six totals, the social button, the level list, and the role
// models the list's role badges lift.
#include "engine/ui/ui_all.h"
#include "lobby/buff_count.h"
#include "lobby/level_information.h"
#include "lobby/lobby_widgets.h"
#include "lobby/reward_unit.h"
#include "lobby/un_look_people.h"
#include "services/row_list.h"

using namespace LobbyWidgets;

// Builds the whole panel in code and returns its component, with the widgets it needs later stored
// in that component's fields. The component and the animator sit on the root, while the header,
// the buttons and the list sit under the window, so the panel can be hidden without switching its
// own object off. The list is a clipped scroll view holding a content object and, inside that, the
// row container, whose row prefab the panel shares. The window is switched off at the end, so a
// caller gets a complete panel that is not yet showing.
LevelInformation* LevelInformation::Build(engine::Transform* canvas) {
    auto* root = Rect("等级奖励界面", canvas, {1080, 1920});
    auto* window = Rect("Window", root->GetTransform(), {1080, 1920});
    engine::Transform* w = window->GetTransform();
    Panel("Mask", w, {1080, 1920});

    auto* l = root->AddComponent<LevelInformation>();
    l->thisLayer = window;
    l->_title = Label("Title", w, {800, 80}, {0, 860});
    l->_describe = Label("Describe", w, {900, 60}, {0, 790});
    l->_playerHand = StillImage("PlayerHand", w, {160, 160}, {-400, 650});
    l->_playerName = Label("PlayerName", w, {400, 60}, {-100, 690});
    l->_playerLevel = Label("PlayerLevel", w, {120, 60}, {-250, 610});
    l->_expBar = StillImage("ExpBar", w, {500, 30}, {50, 610});
    // With the pivot on the left edge, a change of width moves only the right end of the bar.
    engine::RectTransform::Of(l->_expBar->GetGameObject())->SetPivot({0, 0.5f});
    l->_expText = Label("ExpText", w, {500, 40}, {50, 570});
    const char* names[6] = {"Gold", "Exp", "Hp", "Crit", "Attack", "Speed"};
    engine::Ref<engine::Text>* captions[6] = {&l->_gold, &l->_exp,    &l->_hp,
                                              &l->_crit, &l->_attack, &l->_speed};
    engine::Ref<engine::Text>* values[6] = {&l->_goldNumber, &l->_expNumber,    &l->_hpNumber,
                                            &l->_critNumber, &l->_attackNumber, &l->_speedNumber};
    // The three arrays must keep the same order, since one index picks the name, the caption field
    // and the number field. The grid has three columns and two rows: i = 4 ("Attack") gives x = 0
    // and y = 390, so its caption lands at x = -60 and its number at x = 90.
    for (int i = 0; i < 6; ++i) {
        const float x = -330.0f + 330.0f * (i % 3), y = 480.0f - 90.0f * (i / 3);
        *captions[i] = Label(names[i], w, {200, 40}, {x - 60, y});
        *values[i] = Label(std::string(names[i]) + "Number", w, {140, 40}, {x + 90, y});
    }
    engine::Button* social = ButtonWidget("FaceBookButton", w, {500, 90}, {0, 300});
    l->_faceBookButton = social;
    l->_connectFacebook = Label("ConnectFacebook", social->GetTransform(), {300, 40}, {-50, 20});
    l->_fackbookButtonAdd =
        Label("FacebookButtonAdd", social->GetTransform(), {300, 40}, {-50, -20});
    l->_faceBookYesImage = StillImage("FaceBookYes", social->GetTransform(), {60, 60}, {200, 0});

    // The level list: a scroll view whose content holds the row container.
    auto* view = Panel("LevelList", w, {1000, 1100}, {-20, -330});
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* all = engine::RectTransform::Of(Rect("AllParent", view->GetTransform(), {1000, 0}));
    // Anchors and pivot at the top centre hold the content's top edge in place, so any height it
    // gains beyond the initial 0 extends downwards.
    all->SetAnchors({0.5f, 1}, {0.5f, 1});
    all->SetPivot({0.5f, 1});
    all->SetAnchoredPosition({0, 0});
    scroll->SetContent(all);
    all->GetGameObject()->AddComponent<RowList>();
    auto* list = Rect("ListParent", all, {1000, 0});
    auto* rows = list->AddComponent<RowList>();
    rows->unit = engine::Resources::MakePrefab(
        "RewardUnit", [](engine::Transform* parent) { return RewardUnit::Build(parent); });
    // The bar is a child of the window and not of the list view, so the view's mask does not clip
    // it.
    auto* bar = Panel("ScrollBar", w, {30, 1100}, {500, -330});
    l->_scrollBar = bar->AddComponent<engine::Scrollbar>();
    l->_allParent = all;
    l->_listParent = list->GetTransform();
    l->_rows = rows;
    l->_unit = rows->unit;
    l->_rewardUnitBuff = engine::Resources::MakePrefab(
        "BuffCount", [](engine::Transform* parent) { return BuffCount::Build(parent); });
    l->_rewardUnitPeople = engine::Resources::MakePrefab(
        "UnLookPeople", [](engine::Transform* parent) { return UnLookPeople::Build(parent); });
    l->_topButton = ButtonWidget("TopButton", w, {110, 110}, {300, 200});
    l->_onLoacaLevel = ButtonWidget("OnLocalLevel", w, {110, 110}, {300, -520});
    l->_closeButton = ButtonWidget("CloseButton", w, {500, 80}, {0, -600});
    l->_closText = Label("CloseText", l->_closeButton->GetTransform(), {480, 70});
    l->anim = root->AddComponent<engine::Animator>();
    l->anim->SetController(kController);
    // Keeps the bar's width as built, 500, before anything can resize it.
    if (auto* rt = engine::RectTransform::Of(l->_expBar->GetGameObject()))
        l->_expBarWidth = rt->SizeDelta().x;

    // The models the role badges lift next to their rows, found by path; unseen at scale 0.
    auto* models = engine::GameObject::Create("角色信息界面", root->GetTransform());
    // The models hang under the root and not the window, so switching the window off leaves them
    // active. Lookups by path depend on the names "Soldier1" to "Soldier9".
    for (int t = 1; t <= 9; ++t) {
        auto* m = engine::GameObject::Create("Soldier" + std::to_string(t), models->GetTransform());
        m->GetTransform()->SetLocalScale({0, 0, 0});
    }
    window->SetActive(false);
    return l;
}
