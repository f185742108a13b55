/*
 * Builds the shop window and runs its three pages: diamonds, chests and props. The tab buttons and
 * both ways of opening go through Tab, which switches buttons, background and pages together and
 * then refills the page it shows. Rows of packs and chests come from ShopDataManage, and their
 * RowList is fitted to the number of rows before these are filled. Open and OnClose are a pair
 * around the popup: one stops the wheel's effects, the other brings them back.
 */
#include "economy/shop_layer.h"

#include <algorithm>

#include "data/instance_field.h"
#include "economy/box_unit.h"
#include "economy/dimonds_unit.h"
#include "economy/economy_screen_kit.h"
#include "economy/prop_unit.h"
#include "economy/shop_data_manage.h"
#include "economy/turntable_control.h"
#include "lobby/lobby_widgets.h"
#include "services/popup_window.h"
#include "services/row_list.h"

using namespace EconomyScreens;
using namespace LobbyWidgets;

engine::Ref<ShopLayer> ShopLayer::_shared;

namespace {
constexpr int kSortingOrder = 100;
constexpr int kBoxRows = 4;
constexpr int kPropRows = 4;
// The values index the arrays in Tab, so the order here and there must agree.
enum Tabs { kDiamonds, kChests, kProps };

RowList* Page(const std::string& name, engine::Transform* parent, engine::PrefabRef unit) {
    auto* page = Rect(name, parent, {960, 1200}, {0, -60});
    auto* list = page->AddComponent<RowList>();
    list->unit = std::move(unit);
    list->spacing = 20;
    list->fitContent = false;
    return list;
}
}  // namespace

// The panel and the mark are switched off at the end but the root is not, so the layer itself
// stays active while its window is hidden.
ShopLayer* ShopLayer::Build(engine::Transform* canvas) {
    auto* root = Rect("ShopLayer", canvas, {0, 0});
    engine::RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* s = root->AddComponent<ShopLayer>();
    auto* mark = Panel("_mark", root->GetTransform(), {1080, 1920});
    s->_mark = mark->GetComponent<engine::Image>();
    auto* panel = Panel("_thisLayer", root->GetTransform(), {1000, 1600});
    engine::Transform* p = panel->GetTransform();
    s->_thisLayer = panel;
    s->_bgImage = panel->GetComponent<engine::Image>();
    s->_dimondsButton = ButtonWidget("_dimondsButton", p, {232, 92}, {-260, 700});
    s->_boxButton = ButtonWidget("_boxButton", p, {232, 92}, {0, 700});
    s->_proButton = ButtonWidget("_proButton", p, {232, 92}, {260, 700});
    s->_dimondsImage = s->_dimondsButton->GetComponent<engine::Image>();
    s->_boxImage = s->_boxButton->GetComponent<engine::Image>();
    s->_proImage = s->_proButton->GetComponent<engine::Image>();
    RowList* dia =
        Page("_dimondsLayer", p, engine::Resources::MakePrefab("DimondsUnit", DimondsUnit::Build));
    RowList* box = Page("_boxLayer", p, engine::Resources::MakePrefab("BoxUnit", BoxUnit::Build));
    RowList* pro = Page("_proLayer", p, engine::Resources::MakePrefab("PropUnit", PropUnit::Build));
    s->_dimondsUnitList = dia;
    s->_boxUnitList = box;
    s->_proUnitList = pro;
    s->_dimondsLayer = dia->GetGameObject();
    s->_boxLayer = box->GetGameObject();
    s->_proLayer = pro->GetGameObject();
    s->_closeButton = ButtonWidget("_closeButton", p, {120, 120}, {440, 740});
    s->_tapText = Label("_tapText", root->GetTransform(), {600, 60}, {0, -880});
    s->animButtonScale = s->_dimondsButton->GetGameObject()->AddComponent<engine::Animator>();
    s->animButtonScale->SetController(kController);
    auto* pop = root->AddComponent<PopupWindow>();
    pop->window = panel;
    pop->mask = s->_mark;
    // The window grows from 0 to 1.1 and settles at 1 in 0.2 + 0.1, the time maskIn takes; closing
    // takes 0.1 + 0.2, equal to maskOut, so window and mask are timed to finish together.
    pop->motion = {.startScale = 0,
                   .open = {{engine::Vector3(1.1f, 1.1f, 1), 0.2f}, {1, 0.1f}},
                   .maskAlpha = 0.7f,
                   .maskIn = 0.3f,
                   .close = {{engine::Vector3(1.1f, 1.1f, 1), 0.1f}, {0, 0.2f}},
                   .maskOut = 0.3f};
    s->popup = pop;
    panel->SetActive(false);
    mark->SetActive(false);
    // The rows of the chest and prop pages do not change with the table.
    box->Fit(kBoxRows);
    pro->Fit(kPropRows);
    // Prop type by row index: row 0 holds type 2 and row 1 type 1. This has to follow Fit, since
    // the result of Unit is used untested and the rows must exist.
    static constexpr int kRowProp[kPropRows] = {2, 1, 3, 4};
    for (int i = 0; i < kPropRows; ++i) pro->Unit<PropUnit>(i)->_prop_type = kRowProp[i];
    return s;
}

void ShopLayer::Awake() {
    InstanceField::Publish(_shared, this);
}

void ShopLayer::OnDestroy() {
    InstanceField::Clear(_shared, this);
}

void ShopLayer::Start() {
    engine::Ref<ShopLayer> self(this);
    auto bind = [&](const engine::Ref<engine::Button>& b, auto action) {
        if (b)
            b->OnClick().Subscribe(
                [self, action] {
                    if (self) action(*self);
                },
                this);
    };
    // Presses pass true to hear the tab sound; the methods that open the window pass false.
    bind(_dimondsButton, [](ShopLayer& s) { s.OnDimondsButton(true); });
    bind(_boxButton, [](ShopLayer& s) { s.OnBoxButton(true); });
    bind(_proButton, [](ShopLayer& s) { s.OnProButton(true); });
    bind(_closeButton, [](ShopLayer& s) { s.OnClose(); });
}

bool ShopLayer::IsShown() const {
    return popup && popup->IsShown();
}

// Row 0 of the diamond page is the free claim, and packs start at row 1. The result can be null,
// so callers test it.
DimondsUnit* ShopLayer::FreeRow() const {
    return _dimondsUnitList ? _dimondsUnitList->Unit<DimondsUnit>(0) : nullptr;
}

void ShopLayer::Open() {
    // The wheel's particle effects would show through the shop.
    if (TurntableControl* wheel = TurntableControl::_inatance.Get()) wheel->CloseTurnTableEffect();
    if (popup) popup->Open();
}

// Tab already fills the diamond page; SetData is still needed for the chest page and the closing
// text, which that tab does not touch.
void ShopLayer::ShowThisLayer() {
    Open();
    OnDimondsButton(false);
    SetData();
}

void ShopLayer::ShowThisLayerInPro() {
    Open();
    OnProButton(false);
    SetBoxData();
}

void ShopLayer::OnDimondsButton(bool sound) {
    Tab(kDiamonds, sound);
}

void ShopLayer::OnBoxButton(bool sound) {
    Tab(kChests, sound);
}

void ShopLayer::OnProButton(bool sound) {
    Tab(kProps, sound);
}

// Sets all three tabs on each call, so it needs no record of the tab shown before. With tab 1 the
// chest button becomes 110 high and the other two 92. The value must be 0 to 2, since it indexes
// the arrays unchecked.
void ShopLayer::Tab(int tab, bool sound) {
    if (sound) Play(EffectSoundType::LabalButton);
    const engine::Ref<engine::Button> buttons[] = {_dimondsButton, _boxButton, _proButton};
    const std::string yes[] = {_spDimondsYes, _spBoxYes, _spProYes};
    const std::string no[] = {_spDimondsNo, _spBoxNo, _spProNo};
    const std::string bg[] = {_spDimondsBG, _spChesBoxBG, _spProBG};
    const engine::Ref<engine::GameObject> pages[] = {_dimondsLayer, _boxLayer, _proLayer};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i]) {
            engine::RectTransform::Of(buttons[i]->GetTransform())
                ->SetSizeDelta({232, i == tab ? 110.0f : 92.0f});
            if (auto* image = buttons[i]->GetComponent<engine::Image>())
                image->SetSprite(i == tab ? yes[i] : no[i]);
        }
        Show(pages[i], i == tab);
    }
    if (_bgImage) _bgImage->SetSprite(bg[tab]);
    if (tab == kDiamonds) SetDimondsData();
    if (tab == kChests) SetBoxData();
    if (tab == kProps) SetProData();
}

void ShopLayer::SetData() {
    SetDimondsData();
    SetBoxData();
    GetText();
}

void ShopLayer::SetDimondsData() {
    if (!_dimondsUnitList || !ShopDataManage::_instance) return;
    const std::vector<ShopData> packs = ShopDataManage::_instance->GetShopAllDataByType(1);
    // One row more than there are packs: 5 packs give 6 rows, with packs[0] in row 1. With no
    // packs the free row is still asked for.
    _dimondsUnitList->Fit(1 + static_cast<int>(packs.size()));
    for (size_t i = 0; i < packs.size(); ++i)
        if (DimondsUnit* row = _dimondsUnitList->Unit<DimondsUnit>(static_cast<int>(i) + 1))
            row->SetData(packs[i]);
    SetDimondsFreeData();
}

void ShopLayer::SetDimondsFreeData() {
    if (DimondsUnit* row = FreeRow()) row->SetData();
}

void ShopLayer::SetBoxData() {
    if (!_boxUnitList || !ShopDataManage::_instance) return;
    const std::vector<ShopData> chests = ShopDataManage::_instance->GetShopAllDataByType(2);
    // At most four chests are shown: 6 in the table give 4 rows, 3 give 3. The lower bound also
    // keeps the loop from reading past the end of chests.
    const int rows = std::min<int>(kBoxRows, static_cast<int>(chests.size()));
    _boxUnitList->Fit(rows);
    for (int i = 0; i < rows; ++i)
        if (BoxUnit* row = _boxUnitList->Unit<BoxUnit>(i)) row->SetData(chests[i]);
}

// Takes the row count from the list, which Build fitted to four, and unlike the other two pages
// does not need ShopDataManage.
void ShopLayer::SetProData() {
    if (!_proUnitList) return;
    for (int i = 0; i < _proUnitList->Count(); ++i)
        if (PropUnit* row = _proUnitList->Unit<PropUnit>(i)) {
            row->SetData(i);
            row->GetText();
        }
}

void ShopLayer::GetText() {
    if (_tapText) _tapText->SetText(UI("TapToClose"));
}

// Starting the loop uses up isAnim, so repeated calls with true do not throw the animation back to
// its start; stopping works whatever isAnim holds.
void ShopLayer::SetAnimPlayer(bool play) {
    if (!animButtonScale) return;
    if (!play) {
        animButtonScale->Play("None", 0);
    } else if (isAnim) {
        animButtonScale->Play("ScaleLoop", 0);
        isAnim = false;
    }
}

void ShopLayer::OnClose() {
    Play(EffectSoundType::SmallButton);
    if (DimondsUnit* row = FreeRow()) row->StopThisContinu();
    if (popup) popup->Close();
    // Undoes what Open did to the wheel, so closing the popup by a path that skips OnClose would
    // leave these effects off.
    if (TurntableControl* wheel = TurntableControl::_inatance.Get()) wheel->OpenTurnTableEffect();
}
