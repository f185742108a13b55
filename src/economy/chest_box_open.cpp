/*
 * Builds the chest opening overlay and steps it through flight, reveal and fade. ShowThisLayer
 * resets the state, starts the flight and lays out hidden cards; the flight ends in InvokAni,
 * which reveals the first card through OnOpenButton, the method that later taps also go through.
 * The flags flying_ and fading_ block that method at both ends of an opening, while _index counts
 * the revealed cards and decides when a call closes the overlay instead. HideThisLayer starts the
 * FadeOut coroutine, which switches the buttons of the chest panel and the shop, and SetButton
 * switches them back 0.6 s after the overlay is gone.
 */
#include "economy/chest_box_open.h"

#include "data/instance_field.h"
#include "data/read_roles_data.h"
#include "economy/ches_box_open_unit.h"
#include "economy/chest_box_layer.h"
#include "economy/economy_screen_kit.h"
#include "economy/shop_layer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "lobby/lobby_widgets.h"
#include "lobby/role_control.h"
#include "lobby/roles_data_manage.h"
#include "services/row_list.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

engine::Ref<ChestBoxOpen> ChestBoxOpen::_shardInstence;

namespace {
// Drawn over the shop and the lobby's pages, under the reward pop-up.
constexpr int kSortingOrder = 200;

// Neither image takes raycasts, so a tap on a card reaches the large open button behind it.
// OnOpenButton finds the picture again through the unit's _icon.
engine::GameObject* Card(engine::Transform* parent) {
    auto* card = Panel("ChesBoxOpenUnit", parent, {140, 180});
    card->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* icon = Panel("icon", card->GetTransform(), {120, 120});
    icon->GetComponent<engine::Image>()->SetRaycastTarget(false);
    card->AddComponent<ChesBoxOpenUnit>()->_icon = icon->GetComponent<engine::Image>();
    return card;
}
}  // namespace

ChestBoxOpen* ChestBoxOpen::Build(engine::Transform* canvas) {
    auto* root = Rect("ChestBoxOpen", canvas, {0, 0});
    auto* rr = engine::RectTransform::Of(root);
    rr->SetAnchors({0, 0}, {1, 1});
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    // Must stay the root's first child: ShowThisLayerAnim takes child 0 as the space into which it
    // converts the pressed position.
    auto* layer = Rect("Layer", root->GetTransform(), {1080, 1920});
    engine::Button* open = ButtonWidget("_openButton", layer->GetTransform(), {1080, 1920});
    engine::Transform* o = open->GetTransform();
    auto* o2 = root->AddComponent<ChestBoxOpen>();
    o2->_openButton = open;
    o2->_group = open->GetGameObject()->AddComponent<engine::CanvasGroup>();
    auto picture = [](const std::string& name, engine::Transform* p, engine::Vector2 size,
                      engine::Vector2 pos) {
        auto* g = Panel(name, p, size, pos);
        g->GetComponent<engine::Image>()->SetRaycastTarget(false);
        return g->GetComponent<engine::Image>();
    };
    o2->_iconBg = picture("_iconBg", o, {360, 460}, {0, 400});
    o2->_icon = picture("_icon", o2->_iconBg->GetTransform(), {300, 300}, {0, 0});
    o2->_boxIcon = picture("_boxIcon", o, {300, 300}, {0, -300});
    auto* cards = Rect("Cards", o, {1000, 220}, {0, -700});
    cards->AddComponent<engine::RectMask2D>();
    auto* content = engine::RectTransform::Of(Rect("_parent", cards->GetTransform(), {1000, 200}));
    auto* row = content->GetGameObject()->AddComponent<RowList>();
    row->unit = engine::Resources::MakePrefab("ChesBoxOpenUnit", Card);
    row->fitContent = false;
    o2->_parent = content;
    o2->list = row;
    o2->scrollBar = Panel("scrollBar", o, {1000, 20}, {0, -820})->AddComponent<engine::Scrollbar>();
    auto* fx = Rect("_partic", o, {600, 600}, {0, -200});
    fx->SetActive(false);
    o2->_partic = fx;
    o2->anim = root->AddComponent<engine::Animator>();
    o2->anim->SetController(kController);
    // The overlay hides through this object alone. The root, which carries the component, stays
    // active, and IsShowing reads this flag.
    open->GetGameObject()->SetActive(false);
    return o2;
}

void ChestBoxOpen::Awake() {
    InstanceField::Publish(_shardInstence, this);
}

void ChestBoxOpen::OnDestroy() {
    InstanceField::Clear(_shardInstence, this);
}

void ChestBoxOpen::Start() {
    engine::Ref<ChestBoxOpen> self(this);
    if (_openButton)
        _openButton->OnClick().Subscribe(
            [self] {
                if (self) self->OnOpenButton(true);
            },
            this);
    // The resting point lies 100 above the icon's local position; the control points lie 200 above
    // that and 50 to either side. An icon at (0, 0) gives a rest at (0, 100) and controls at (50,
    // 300) and (-50, 300).
    origePos = (_icon ? _icon->GetTransform()->LocalPosition() : engine::Vector3{}) +
               engine::Vector3{0, 100, 0};
    movePosRight = origePos + engine::Vector3{50, 200, 0};
    movePosLeft = origePos + engine::Vector3{-50, 200, 0};
}

bool ChestBoxOpen::IsShowing() const {
    return _openButton && _openButton->GetGameObject()->ActiveSelf();
}

// Without a list this is 0, so the first OnOpenButton call after the flight closes the overlay
// rather than touching a row.
int ChestBoxOpen::Cards() const {
    return list ? list->Count() : 0;
}

void ChestBoxOpen::ShowThisLayer(std::vector<int> reward, engine::Vector3 boxOrigePos, int t,
                                 float scale) {
    BackGroudColor(t);
    if (_boxIcon) _boxIcon->SetSprite("UI/Box/" + std::to_string(t));
    // An opening may start while the last one still fades, and a FadeOut left running would hide
    // the new one. Stopping it skips its closing lines, so fading_ and the alpha are reset here.
    StopCoroutine("FadeOut");
    fading_ = false;
    if (_group) _group->SetAlpha(1);
    ShowThisLayerAnim(boxOrigePos, t, scale);
    _index = 0;
    if (_openButton) _openButton->GetGameObject()->SetActive(true);
    SetData(std::move(reward));
}

// Kinds 1 to 4 have a backdrop; with any other value the button keeps the picture it had.
void ChestBoxOpen::BackGroudColor(int t) {
    const std::string* sprite = nullptr;
    if (t == 1) sprite = &_backSpriteBlue;
    if (t == 2) sprite = &_backSpriteYello;
    if (t == 3) sprite = &_backSpriteViolet;
    if (t == 4) sprite = &_backSpriteOrige;
    if (sprite && _openButton)
        if (auto* image = _openButton->GetComponent<engine::Image>()) image->SetSprite(*sprite);
}

void ChestBoxOpen::SetData(std::vector<int> reward) {
    _reward = std::move(reward);
    SetListLengh();
}

void ChestBoxOpen::SetListLengh() {
    if (!list) return;
    // Every card hides until it is revealed.
    list->Fit(static_cast<int>(_reward.size()));
    for (int i = 0; i < list->Count(); ++i) list->Row(i)->SetActive(false);
}

// Timeline: 0.5 s of shaking, 0.4 s along the curve with the growth and the backdrop's fade-in
// beside it, 0.2 s of squash, then 0.3 s until InvokAni, about 1.4 s in all.
void ChestBoxOpen::ShowThisLayerAnim(engine::Vector3 boxOrigePos, int t, float scale) {
    type = t;
    moveFloat = 0;
    flying_ = true;
    if (_iconBg) _iconBg->GetGameObject()->SetActive(false);
    auto* buttonImage = _openButton ? _openButton->GetComponent<engine::Image>() : nullptr;
    // The backdrop starts transparent and fades in during the flight, so the lobby is still
    // visible while the chest shakes.
    if (buttonImage) buttonImage->SetColor(engine::Color(1, 1, 1, 0));
    if (_openButton) _openButton->SetInteractable(false);
    if (!_boxIcon) return;
    engine::Transform* box = _boxIcon->GetTransform();
    engine::Tweens::Kill(box);
    box->SetLocalScale({scale, scale, 1});
    // The chest's parent is the open button, which has the same size as this layer, so a point in
    // the layer's space serves as the chest's local position.
    engine::Transform* space =
        GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : GetTransform();
    const engine::Vector3 local = space->InverseTransformPoint(boxOrigePos);
    const engine::Vector3 start(local.x, local.y, 0);
    box->SetLocalPosition(start);
    // The curve bows out on the side the chest came from; a start at exactly x = 0 takes the left
    // one.
    const engine::Vector3 control = start.x > 0 ? movePosRight : movePosLeft;
    const engine::Vector3 end = origePos;
    engine::Ref<ChestBoxOpen> self(this);
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(engine::Tweens::ShakePosition(box, 0.5f, 5, 10, 50, true, true));
    // A quadratic curve with x running from 1 down to 0, so it begins at start and ends at end.
    // Halfway the weights are 0.25, 0.5 and 0.25: start (400, -600), control (50, 300) and end (0,
    // 100) put the chest at (125, 25).
    seq.Append(engine::Tweens::Value(1, 0, 0.4f, [box, start, control, end](float x) {
        box->SetLocalPosition(start * (x * x) + control * (2 * x * (1 - x)) +
                              end * ((1 - x) * (1 - x)));
    }));
    seq.Join(engine::Tweens::Scale(box, 1.0f, 0.3f));
    if (buttonImage) seq.Join(engine::Tweens::Fade(buttonImage, 1, 0.3f));
    seq.AppendCallback([box] {
        // It stands on its bottom edge for the squash.
        auto* rect = engine::RectTransform::Of(box);
        if (!rect) return;
        rect->SetPivot({0.5f, 0});
        engine::Vector3 p = box->LocalPosition();
        // The new pivot sits half a height below the old one, so the position drops by the same
        // amount and the picture stays put: 150 for a chest 300 high.
        p.y -= rect->GetRect().height * 0.5f;
        box->SetLocalPosition(p);
    });
    seq.Append(engine::Tweens::ScaleY(box, 0.8f, 0.1f));
    seq.Append(engine::Tweens::ScaleY(box, 1.0f, 0.1f));
    seq.OnComplete([self] {
        if (self) self->Invoke("InvokAni", 0.3f);
    });
    seq.SetTarget(this);
}

engine::Routine ChestBoxOpen::Baseer(engine::Vector2 centerPos, engine::Vector2 benPos,
                                     int /*type*/) {
    if (!_boxIcon) co_return;
    engine::Transform* box = _boxIcon->GetTransform();
    engine::Tweens::Kill(box);
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(engine::Tweens::ShakePosition(box, 0.5f, 5, 10, 50, true, true));
    seq.Append(engine::Tweens::Scale(box, 1.0f, 0.3f));
    seq.SetTarget(this);
    const engine::Vector3 ben(benPos.x, benPos.y, 0), center(centerPos.x, centerPos.y, 0);
    co_await engine::WaitForSeconds{0.5f};  // the shake; the curve runs beside the growth
    // Here t rises, the reverse of x in the flight. At the last step, near 0.9, the weights are
    // 0.01 for ben, 0.18 for center and 0.81 for origePos, so the chest stops just short of the
    // resting point.
    for (float t = 0.05f;; t += 0.05f) {
        box->SetLocalPosition(ben * ((1 - t) * (1 - t)) + center * (2 * t * (1 - t)) +
                              origePos * (t * t));
        if (t >= 0.9f) co_return;
        co_await engine::WaitForSeconds{0.01f};
    }
}

// Reached by name through Invoke, so the string there and the ENGINE_METHODS entry must match this
// method. The flight may outlast the overlay, hence the check first.
void ChestBoxOpen::InvokAni() {
    if (!IsShowing()) return;
    // Has to be cleared before the OnOpenButton call below, which would otherwise return at once
    // and reveal no first card.
    flying_ = false;
    if (_partic) _partic->SetActive(true);
    OnOpenButton(true);
    if (_boxIcon) _boxIcon->SetSprite("UI/Box/" + std::to_string(type) + "开");
}

void ChestBoxOpen::OnOpenButton(bool is_BoxAction) {
    // During the flight and the fade a tap neither reveals nor closes.
    if (!IsShowing() || flying_ || fading_) return;
    Play(EffectSoundType::GetCard);
    if (_partic) _partic->SetActive(true);
    // With three rewards InvokAni reveals the first, two taps reveal the others and the third tap
    // closes. An empty reward closes as soon as the flight ends.
    if (_index >= Cards()) {
        // The role panel shows the fragments the cards brought.
        if (RoleControl* roles = RoleControl::_RoleControl.Get()) roles->RoleData_Updata();
        HideThisLayer();
        return;
    }
    // The list was fitted to _reward, so an _index below Cards() is valid for both the row and the
    // reward.
    engine::GameObject* card = list->Row(_index);
    card->SetActive(true);
    engine::Sequence pulse = engine::Tweens::MakeSequence();
    pulse.Append(engine::Tweens::Scale(card->GetTransform(), 1.5f, 0.1f));
    pulse.Append(engine::Tweens::Scale(card->GetTransform(), 1.0f, 0.1f));
    std::string picture;
    // An id without a role row leaves the path empty, but the card still shows and counts as
    // revealed.
    if (ReadRolesData::_instance)
        if (auto role = ReadRolesData::_instance->RolesDataList.Find(_reward[_index]))
            picture = GetIcon(role->Type);
    if (auto* unit = card->GetComponent<ChesBoxOpenUnit>())
        if (unit->_icon) unit->_icon->SetSprite(picture);
    if (_icon) _icon->SetSprite(picture);
    if (_iconBg) _iconBg->GetGameObject()->SetActive(true);
    if (is_BoxAction) Squash(true);
    if (anim) anim->Play("OpenBox", 0, 0);
    if (scrollBar) scrollBar->SetValue(0.999f);
    ++_index;
}

// Presses the chest to 0.8 of its height and back in 0.2 s. With thenUsable the end of the squash
// enables the button that ShowThisLayerAnim disabled, so taps start only after the first card's
// squash.
void ChestBoxOpen::Squash(bool thenUsable) {
    if (!_boxIcon) return;
    engine::Transform* box = _boxIcon->GetTransform();
    engine::Ref<ChestBoxOpen> self(this);
    engine::Sequence seq = engine::Tweens::MakeSequence();
    seq.Append(engine::Tweens::ScaleY(box, 0.8f, 0.1f));
    seq.Append(engine::Tweens::ScaleY(box, 1.0f, 0.1f));
    if (thenUsable)
        seq.AppendCallback([self] {
            if (self && self->_openButton) self->_openButton->SetInteractable(true);
        });
}

// Role types 1 to 9 index the table of picture numbers, and others give an empty path. Type 1
// reads kFile[0] = 5 and yields a path ending in "-5"; an advanced role changes only the folder.
std::string ChestBoxOpen::GetIcon(DataStruct::RoleType m_type) {
    static constexpr int kFile[] = {5, 6, 7, 3, 0, 2, 4, 8, 1};
    const int t = static_cast<int>(m_type);
    if (t < 1 || t > 9) return {};
    const bool advanced =
        RolesDataManage::_instance && RolesDataManage::_instance->IsAdvanced(m_type);
    return std::string(advanced ? "UI/HeadPortrait_Advanced" : "UI/HeadPortrait") + "/兵种-" +
           std::to_string(kFile[t - 1]);
}

void ChestBoxOpen::HideThisLayer() {
    if (_partic) _partic->SetActive(false);
    // Set before the coroutine starts, so a further tap cannot begin a second fade.
    fading_ = true;
    StartCoroutine("FadeOut", FadeOut());
}

engine::Routine ChestBoxOpen::FadeOut() {
    if (ChestBoxLayer* panel = ChestBoxLayer::_instenc()) panel->SetAllUnitButton(false, true);
    if (ShopLayer* shop = ShopLayer::_instence()) shop->SetBoxUnitButton(false);
    // Takes 0.1 off every 16 ms until about 0.1 is left, roughly 0.15 s in all; the rest vanishes
    // with the object below.
    while (_group && _group->Alpha() > 0.1f) {
        _group->SetAlpha(_group->Alpha() - 0.1f);
        co_await engine::WaitForSeconds{0.016f};
    }
    if (_openButton) _openButton->GetGameObject()->SetActive(false);
    // Undoes the bottom-edge pivot of the flight, so that the next opening places the chest by its
    // centre again.
    if (_boxIcon)
        if (auto* rect = engine::RectTransform::Of(_boxIcon->GetTransform()))
            rect->SetPivot({0.5f, 0.5f});
    if (_group) _group->SetAlpha(1);
    fading_ = false;
    Invoke("SetButton", 0.6f);
}

void ChestBoxOpen::SetButton() {
    if (ChestBoxLayer* panel = ChestBoxLayer::_instenc()) panel->SetAllUnitButton(true, false);
    if (ShopLayer* shop = ShopLayer::_instence()) shop->SetBoxUnitButton(true);
}
