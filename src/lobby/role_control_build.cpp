// The role page's widget tree: the card list, the details (attributes, level list, prices,
// buttons, shortage message), the role models and the advance show.
#include "battle/weaon_refrence.h"
#include "data/read_roles_data.h"
#include "engine/anim/state_hook_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "lobby/chanage_weapon.h"
#include "lobby/level_up.h"
#include "lobby/lobby_widgets.h"
#include "lobby/role_advanced.h"
#include "lobby/role_control.h"
#include "lobby/role_item.h"
#include "lobby/role_level_item.h"
#include "services/row_list.h"

using namespace LobbyWidgets;
using DataStruct::RoleType;

namespace {

// Build makes two models for each type from 1 to kRoles, and enough rows of kPerRow cards to hold
// them. RoleItem's portrait table and its icon and name checks also stop at 9, so a higher kRoles
// needs those raised too.
constexpr int kRoles = 9, kPerRow = 3;

// A price plate: its amount and currency icon.
engine::GameObject* Plate(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                          engine::Ref<engine::Text>& text, engine::Ref<engine::Image>& icon) {
    // With centred rects the children split the plate without overlapping: the icon covers x from
    // -140 to -80, the text from -70 to 150. `text` and `icon` are outputs, so Build passes
    // RoleControl's fields directly.
    auto* plate = Rect(name, parent, {300, 70}, pos);
    icon = StillImage("icon", plate->GetTransform(), {60, 60}, {-110, 0});
    text = Label("text", plate->GetTransform(), {220, 60}, {40, 0});
    return plate;
}

// The content of a view that scrolls vertically inside `frame`, hung from the frame's top.
engine::RectTransform* ScrollContent(engine::GameObject* frame, float width, float height) {
    frame->AddComponent<engine::RectMask2D>();
    auto* scroll = frame->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content =
        engine::RectTransform::Of(Rect("Content", frame->GetTransform(), {width, height}));
    // Top anchors with a top pivot pin the upper edge, so a change of height extends the content
    // downwards. With a centred pivot the first rows would slide up past the mask as the list
    // grew.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    return content;
}

// A list that scrolls vertically inside `frame`, its rows laid out by a RowList.
RowList* VerticalList(engine::GameObject* frame, float width) {
    // The height starts at 0 because no row exists yet. The caller must still give the list its
    // `unit`, the template for its rows.
    return ScrollContent(frame, width, 0)->GetGameObject()->AddComponent<RowList>();
}

// A role model for the details: body and weapon renderers, its animator and a voice.
engine::GameObject* Model(const std::string& name, engine::Transform* parent, RoleType type) {
    auto* model = engine::GameObject::Create(name, parent);
    auto* body = engine::GameObject::Create("Body", model->GetTransform());
    body->AddComponent<engine::SkinnedMeshRenderer>();
    auto* weapon = engine::GameObject::Create("Weapon", model->GetTransform());
    weapon->AddComponent<engine::MeshRenderer>();
    auto* w = model->AddComponent<WeaonRefrence>();
    // The plain and the advanced model of a role carry the same curRoleType, so the type alone
    // does not tell them apart; the list that holds them does.
    w->curRoleType = type;
    w->rolemodelObject = body;
    w->weaponRefrenceObject = weapon;
    model->AddComponent<engine::AudioSource>();
    model->AddComponent<engine::Animator>()->SetController(RoleControl::kModelController);
    model->GetTransform()->SetLocalPosition({0, 0, -40});
    // Hidden once its components are in place. All models share one parent and one position, so
    // just the model to show should be active.
    model->SetActive(false);
    return model;
}

}  // namespace

// Build calls this before it gives any model its controller, so both hooks are registered by the
// time the model animators are set up.
void RoleControl::RegisterHooks() {
    engine::StateHookRegistry::Register<LevelUp>("LevelUp");
    engine::StateHookRegistry::Register<ChanageWeapon>("ChanageWeapon");
}

RoleControl* RoleControl::Build(engine::Transform* page) {
    RegisterHooks();
    auto* plane = Rect("Role_Plane", page, {1080, 1920});
    engine::Transform* p = plane->GetTransform();
    // RoleControl is not on the plane yet, so the first widgets are kept in locals and handed over
    // once it is added.
    engine::Text* tip = Label("roletip_text", p, {900, 60}, {0, 800});

    // The cards, three to a row, side by side in one container: a pressed card glides in it to
    // the first card's place, `frist_role`.
    constexpr int kCardRows = (kRoles + kPerRow - 1) / kPerRow;
    constexpr float kCardWidth = 340, kCardHeight = 420;
    auto* cardsFrame = Rect("AllRole", p, {1040, 1500}, {0, -50});
    engine::Transform* cards = ScrollContent(cardsFrame, 1040, kCardRows * kCardHeight);
    // Columns centre on x -340, 0 and 340, rows on y 420, 0 and -420, so three rows of 420 match
    // the content's height of 1260. Index 4 is column 1, row 1, which gives (0, 0). The row relies
    // on the integer division of i by kPerRow; dividing as floats would stagger the cards.
    auto place = [&](int i) {
        return engine::Vector2{kCardWidth * static_cast<float>(i % kPerRow - 1),
                               kCardHeight * (static_cast<float>(kCardRows) / 2 - 0.5f -
                                              static_cast<float>(i / kPerRow))};
    };
    engine::Transform* first = Rect("frist_role", cards, {320, 420}, place(0))->GetTransform();
    // The details of the pressed role.
    auto* show = Rect("roleShow_details", p, {1080, 1500}, {0, -100});
    engine::Transform* s = show->GetTransform();
    auto* modelParent = Rect("roleModel_parent", s, {500, 600}, {-250, 350});
    auto* attrs = Rect("roleAttribute_details", s, {500, 600}, {270, 350});
    engine::Transform* a = attrs->GetTransform();
    engine::Text* intro = Label("role_introduce_text", a, {480, 200}, {0, 200});
    engine::Text* hp = Label("role_Health_text", a, {400, 60}, {0, 60});
    engine::Text* attack = Label("role_attr_text", a, {400, 60}, {0, -10});
    engine::Text* speed = Label("role_speed_text", a, {400, 60}, {0, -80});
    engine::Text* crit = Label("role_crit_text", a, {400, 60}, {0, -150});
    auto* levelFrame = Rect("roleLevel_details", s, {1000, 700}, {0, -300});
    RowList* rows = VerticalList(levelFrame, 1000);
    rows->unit = engine::Resources::MakePrefab(
        "RoleLevelItem", [](engine::Transform* parent) { return RoleLevelItem::Build(parent); });

    auto* c = plane->AddComponent<RoleControl>();
    c->Role_Plane = plane;
    c->roletip_text = tip;
    c->roleShow_details = show;
    c->roleModel_parent = modelParent;
    c->roleAttribute_details = attrs;
    c->role_introduce_text = intro;
    c->role_Health_text = hp;
    c->role_attr_text = attack;
    c->role_speed_text = speed;
    c->role_crit_text = crit;
    c->roleLevel_details = levelFrame;
    c->role_level_parent = rows->GetTransform();
    c->role_level_list = rows;
    // The level-up plates and the advance plates take the same two spots, x -160 and 160 at y
    // -720, and the two buttons below also share one place. One set has to be hidden while the
    // other shows, or they draw over each other.
    c->role_coin_plane = Plate("role_coin_plane", s, {-160, -720}, c->role_coin_upspend_text,
                               c->role_coin_upicon_image);
    c->role_diam_plane = Plate("role_diam_plane", s, {160, -720}, c->role_diam_upspend_text,
                               c->role_diam_upicon_image);
    c->advanced_role_coin_plane =
        Plate("advanced_role_coin_plane", s, {-160, -720}, c->advanced_role_coin_upspend_text,
              c->advanced_role_coin_upicon_image);
    c->advanced_role_diam_plane =
        Plate("advanced_role_diam_plane", s, {160, -720}, c->advanced_role_diam_upspend_text,
              c->advanced_role_diam_upicon_image);
    c->coin_icon = engine::Sprite::Load("UI/公用/金币图标");
    c->diam_icon = engine::Sprite::Load("UI/公用/钻石图标");
    engine::Button* up = ButtonWidget("uplevel_button", s, {220, 100}, {250, -430});
    c->uplevel_button = up->GetGameObject();
    // A child of the button and of the same size, so it covers the button and moves with it.
    c->uplevel_button_mask = Panel("uplevel_button_mask", up->GetTransform(), {220, 100});
    c->uplevel_button_mask->SetActive(false);
    engine::Button* advance = ButtonWidget("advanced_Button", s, {220, 100}, {250, -430});
    c->advanced_Button = advance->GetGameObject();
    c->Caution_text = Label("Caution_text", s, {300, 50}, {-150, -430})->GetGameObject();
    engine::Button* back = ButtonWidget("Back", s, {120, 120}, {-300, 600});
    c->Back = back->GetGameObject();
    auto* shortage = Rect("role_notenough", s, {700, 100}, {0, -330});
    c->role_notenough_text = Label("role_notenough_text", shortage->GetTransform(), {780, 90});
    // The field keeps the text, but its container is what gets hidden. Filling role_notenough_text
    // shows nothing until the parent object is activated.
    shortage->SetActive(false);
    c->roleLevelUpTips = Label("roleLevelUpTips", s, {300, 80}, {-250, 100});
    auto effect = [&](const char* name) {
        return engine::GameObject::Create(name, modelParent->GetTransform())
            ->AddComponent<engine::ParticleSystem>();
    };
    c->uplevelEffect = effect("uplevelEffect");
    c->upAdvancedEffect = effect("upAdvancedEffect");
    // The two lists are filled in step, so index t - 1 holds the same role in both: index 0 is
    // "Soldier1" and "Soldier1_Advanced".
    for (int t = 1; t <= kRoles; ++t) {
        const auto type = static_cast<RoleType>(t);
        c->allRole_model.push_back(
            Model("Soldier" + std::to_string(t), modelParent->GetTransform(), type));
        c->allRole_model_advanced.push_back(
            Model("Soldier" + std::to_string(t) + "_Advanced", modelParent->GetTransform(), type));
    }
    // Whole rows are filled: 9 roles give 9 cards, but 10 would give 4 rows and 12 cards. No role
    // is assigned here, and RoleItem::InitRole returns early while a card's Role_type is NONE.
    for (int i = 0; i < kCardRows * kPerRow; ++i) {
        RoleItem* card = RoleItem::Build(cards, place(i));
        card->frist_role = first;
        c->AllRole.push_back(card);
    }
    // RoleItem::IconMove plays "OpenRoleInformation" on this animator when a pressed card arrives
    // at the first slot.
    c->anim = plane->AddComponent<engine::Animator>();
    c->anim->SetController(kController);
    up->OnClick().Subscribe([c] { c->UpRoleLevel(); }, c);
    advance->OnClick().Subscribe([c] { c->UpRoleRank(); }, c);
    back->OnClick().Subscribe([c] { c->RoleExplicitBack(false); }, c);

    auto* show_ = plane->AddComponent<RoleAdvanced>();
    // The advance show gets the page's own Back button, level-up button and caution text, not
    // copies, so both components act on the same objects.
    show_->back_button = c->Back;
    show_->up_button = c->uplevel_button;
    show_->Caution_text = c->Caution_text;
    show_->material = engine::Material::Load("Role/RoleShow");
    show_->init_material = engine::Material::Load("Role/RoleBlendInit");
    show_->advanced_material = engine::Material::Load("Role/RoleBlendAdvanced");
    // Hides the models, attributes, level list, prices and buttons together, as they all hang
    // under roleShow_details. The cards and the tip hang under the plane and stay.
    show->SetActive(false);
    return c;
}
