// The main screen's widget tree.
#include "lobby/economy_calls.h"
#include "lobby/lobby_widgets.h"
#include "lobby/main_ui_manager.h"

using namespace LobbyWidgets;

namespace {

// A red dot that takes no touches, with an optional number on it.
engine::GameObject* Dot(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                        engine::Text** number = nullptr) {
    auto* dot = Panel(name, parent, {40, 40}, pos);
    dot->GetComponent<engine::Image>()->SetRaycastTarget(false);
    if (number) *number = Label("Number", dot->GetTransform(), {40, 40});
    dot->SetActive(false);
    return dot;
}

// A side button with its label "Text" and its dot "Effect".
engine::GameObject* SideButton(const std::string& name, engine::Transform* column, float y) {
    auto* button = ButtonWidget(name, column, {140, 140}, {0, y});
    Label("Text", button->GetTransform(), {140, 40}, {0, -60});
    Dot("Effect", button->GetTransform(), {55, 55});
    return button->GetGameObject();
}

// Pins a widget to a point of its parent (0..1 on each axis; its own same point lies there),
// offset by `pos`: corner and edge widgets stay on screens of other shapes.
void Pin(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 pos) {
    auto* rt = engine::RectTransform::Of(go);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(pos);
}

}  // namespace

MainUIManager* MainUIManager::Build(engine::Transform* canvas) {
    auto* root = Rect("MainPlane", canvas);
    engine::RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(root)->SetSizeDelta({0, 0});
    engine::Transform* r = root->GetTransform();

    // Top bar along the top edge: player level (opens the level panel) on the left, gold and
    // diamonds on the right.
    auto* top = Panel("topImage", r, {0, 160});
    auto* topRect = engine::RectTransform::Of(top);
    topRect->SetAnchors({0, 1}, {1, 1});
    topRect->SetPivot({0.5f, 1});
    topRect->SetAnchoredPosition({0, 0});
    auto* level = ButtonWidget("Level", top->GetTransform(), {300, 120});
    Pin(level->GetGameObject(), {0, 0.5f}, {20, 0});
    auto* grade = Label("role_grade_text", level->GetTransform(), {100, 60}, {-80, 0});
    auto* exp = Label("exp_text", level->GetTransform(), {120, 40}, {60, 0});
    auto* bar = Rect("exp_tra", level->GetTransform(), {160, 20}, {60, -40});
    auto* coinBox = ButtonWidget("AddCoin", top->GetTransform(), {240, 70});
    Pin(coinBox->GetGameObject(), {1, 0.5f}, {-280, 0});
    auto* coin = Label("coin_text", coinBox->GetTransform(), {200, 60});
    auto* diaBox = ButtonWidget("AddDiamonds", top->GetTransform(), {240, 70});
    Pin(diaBox->GetGameObject(), {1, 0.5f}, {-20, 0});
    auto* dia = Label("diamonds_text", diaBox->GetTransform(), {200, 60});

    auto* set = ButtonWidget("SetButton", r, {100, 100});
    Pin(set->GetGameObject(), {1, 1}, {-20, -180});
    auto* begin = ButtonWidget("BeginButton", r, {360, 140}, {0, -640});
    auto* fight = Label("map_fight_text", begin->GetTransform(), {300, 100});
    // The challenge button: its difficulty icon is the part that takes the press.
    auto* challenge = Rect("challengemodel_Button", r, {200, 200}, {380, -640});
    auto* challengeIcon = ButtonWidget("难度图标", challenge->GetTransform(), {120, 120}, {0, 20});
    auto* challengeText = Label("Text", challenge->GetTransform(), {200, 50}, {0, -70});
    challenge->SetActive(false);

    auto* tip = Rect("level_tip", r, {600, 200}, {0, -450});
    Label("说明文本1", tip->GetTransform(), {560, 60}, {0, 50});
    Label("说明文本2", tip->GetTransform(), {560, 120}, {0, -40});

    // The column of side buttons along the left edge, beside the stage map.
    auto* column = Rect("map_left_plane", r, {160, 900});
    Pin(column, {0, 0.5f}, {10, 100});
    engine::Transform* c = column->GetTransform();
    auto* turntable = SideButton("turntable_button", c, 340);
    auto* firstGift = SideButton("first_gift_button", c, 170);
    auto* limitedGift = SideButton("limited_gift_button", c, 0);
    auto* sign = SideButton("sign_button", c, -170);
    auto* prop = SideButton("prop_button", c, -340);

    // The dots of the bottom menu's pages, over the corners of its buttons (tasks and
    // achievements, roles, map, mail, chests from left to right).
    auto* dots = Rect("MenuRedPoints", r, {1080, 180});
    Pin(dots, {0.5f, 0}, {0, 0});
    engine::Transform* d = dots->GetTransform();
    auto corner = [](int button) { return engine::Vector2{-432.0f + 216.0f * button + 70, 60}; };
    auto* m = root->AddComponent<MainUIManager>();
    engine::Text* number = nullptr;
    m->achivePoint = Dot("achivePoint", d, corner(0), &number);
    m->achiveNumber = number;
    m->testPointSmall = Dot("testPointSmall", d, corner(0) + engine::Vector2{-40, -40});
    m->achivePointSmall = Dot("achivePointSmall", d, corner(0) + engine::Vector2{0, -40});
    m->role_redpoint = Dot("role_redpoint", d, corner(1), &number);
    m->role_redpoint_text = number;
    m->mailPoint = Dot("mailPoint", d, corner(3), &number);
    m->mailNumber = number;
    m->chestPoint = Dot("chestPoint", d, corner(4), &number);
    m->chestNumber = number;
    m->map_text = Label("map_text", d, {200, 50}, {0, -60});

    // Labels of the settings page and of the soldier page.
    auto* setPage = Rect("SetPlaneTexts", r, {800, 1000});
    setPage->SetActive(false);
    engine::Transform* s = setPage->GetTransform();
    m->set_title_text = Label("Setting", s);
    m->set_music_text = Label("Music", s);
    m->set_sound_text = Label("Sound", s);
    m->set_on_1_text = Label("On1", s);
    m->set_off_1_text = Label("Off1", s);
    m->set_on_2_text = Label("On2", s);
    m->set_off_2_text = Label("Off2", s);
    m->set_likeus_text = Label("LikeUs", s);
    m->set_likedes_text = Label("LikeDes", s);
    m->set_comment_text = Label("Comment", s);
    m->set_contactus_text = Label("ContactUs", s);
    m->set_contactdes_text = Label("ContactDes", s);
    m->set_confirm_text = Label("Confirm", s);
    m->set_langeage = Label("Language", s);
    auto* rolePage = Rect("RolePlaneTexts", r, {800, 1000});
    rolePage->SetActive(false);
    engine::Transform* p = rolePage->GetTransform();
    m->role_title_text = Label("Soldiers", p);
    m->role_health_text = Label("Health", p);
    m->role_crit_text = Label("Crit", p);
    m->role_attack_text = Label("Attack", p);
    m->role_speed_text = Label("Speed", p);
    m->role_levelup_text = Label("LevelUp", p);
    m->role_back_text = Label("Back", p);

    m->MainPlane = root;
    m->level_tip = tip;
    m->challengemodel_Button = challenge;
    m->map_left_plane = column;
    m->SetButton = set->GetGameObject();
    m->BeginButton = begin->GetGameObject();
    m->role_grade_text = grade;
    m->exp_text = exp;
    m->exp_tra = bar->GetTransform();
    m->topImage = top->GetComponent<engine::Image>();
    m->coin_text = coin;
    m->diamonds_text = dia;
    m->map_fight_text = fight;
    m->EPIC_CHALLENGE_text = challengeText;
    m->turntable_button = turntable;
    m->first_gift_button = firstGift;
    m->limited_gift_button = limitedGift;
    m->sign_button = sign;
    m->prop_button = prop;

    begin->OnClick().Subscribe([m] { m->BeginGame(); }, m);
    challengeIcon->OnClick().Subscribe([m] { m->OpenChallengeModelUI(); }, m);
    set->OnClick().Subscribe([m] { m->SetUpButton(); }, m);
    diaBox->OnClick().Subscribe([m] { m->AddDiamonds(); }, m);
    coinBox->OnClick().Subscribe([m] { m->AddCoin(); }, m);
    level->OnClick().Subscribe([m] { m->PersonalInformation(); }, m);
    prop->GetComponent<engine::Button>()->OnClick().Subscribe(
        [m] { LobbyToEconomy::OpenPropPlane(m->prop_button.Get()); }, m);
    return m;
}
