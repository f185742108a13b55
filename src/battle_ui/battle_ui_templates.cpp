/*
 * Builds the battle screen and its smaller prefabs in code, and Register files each builder under
 * its resource path. A builder creates an object tree under the given parent, stores the parts in
 * the controllers' fields and connects the buttons. BuildScreen loads several of the other prefabs
 * by path, so Register must have run before the screen is built. Object names matter as much as
 * fields, because controllers such as AddAttribute find children by name. Many parts start
 * inactive and wait for their controller to show them.
 */
#include "battle_ui/battle_ui_templates.h"

#include <algorithm>

#include "battle_ui/add_attribute.h"
#include "battle_ui/animation_event.h"
#include "battle_ui/camera_fx_controller.h"
#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/fps_display.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_prop_control.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/test.h"
#include "battle_ui/track_camera.h"
#include "battle_ui/ui_air_drop_control.h"
#include "battle_ui/ui_air_drop_item.h"
#include "battle_ui/ui_build.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_all.h"

namespace BattleUiTemplates {
namespace {

using engine::GameObject;
using engine::Transform;
using UiBuild::Btn;
using UiBuild::Img;
using UiBuild::Rect;
using UiBuild::Txt;

// A null parent is allowed and makes the object a root of its own.
GameObject* Holder(Transform* parent, const std::string& name) {
    return Rect(name, parent ? parent->GetGameObject() : nullptr);
}

// A bar segment: fill "黄图" and its icon; a boss segment also carries the air-drop mark (the
// wave icon of another segment shows the air drop itself).
GameObject* Segment(Transform* parent, const char* name, bool boss) {
    GameObject* seg = Holder(parent, name);
    Img("黄图", seg, {0, 0}, {100, 24});
    // The icon's name and width both follow the boss flag. GameProgress receives the same two
    // width constants, so its layout agrees with the icons built here.
    Img(boss ? "Boss图标" : "波次怪物图标", seg, {0, 0},
        {boss ? kBossIconWidth : kPublicIconWidth, 40});
    if (boss) Img("空投小图标", seg, {0, 30}, {24, 24});
    seg->AddComponent<engine::Animator>()->SetController("Anim/GameProgressSegment");
    // The template is inactive, so whoever makes a copy of it has to activate it.
    seg->SetActive(false);
    return seg;
}

GameObject* BuildScreen(Transform* parent) {
    GameObject* root = Holder(parent, "GamingUI");
    engine::RectTransform::Of(root)->SetSizeDelta({1080, 1920});
    // The controller wakes first: a copy that finds a screen alive goes before any other part
    // of it publishes itself.
    auto* ui = root->AddComponent<GamingUIControl>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // The canvas's own scaling fits the 1080 x 1920 layout into the screen, also when the
    // device setting lowered the resolution; wide screens are scaled again by the controller.
    const float fit = std::min(static_cast<float>(engine::Screen::Width()) / 1080.0f,
                               static_cast<float>(engine::Screen::Height()) / 1920.0f);
    // The smaller ratio wins so that the whole layout fits: a 540 x 960 screen gives 0.5, and 1080
    // x 2400 gives min(1, 1.25) = 1. A screen that reports no size leaves the canvas's default
    // scale alone.
    if (fit > 0) canvas->SetScaleFactor(fit);
    root->AddComponent<CavasScalerContrller>()->Canvas_main = canvas;
    auto* fx = root->AddComponent<CameraFXController>();
    GameObject* snow = engine::GameObject::Create("SnowFX", root->GetTransform());
    snow->SetActive(false);
    fx->SnowFX = snow;
    // This one animator is shared: the screen's controller, the stage bar and the attribute pop-up
    // all play states on it, so a change to its controller touches all three.
    auto* anim = root->AddComponent<engine::Animator>();
    anim->SetController("Anim/GamingUI");
    // Placed on the animator's own object, which is where AnimationEvent looks when it needs an
    // Animator.
    root->AddComponent<AnimationEvent>();
    ui->gaming_anim = anim;

    // The battle's panels hang under UIRoot, while the controllers are components of the root
    // above it. Hiding UIRoot or one of its panels therefore leaves the controllers active.
    GameObject* uiRoot = Rect("UIRoot", root, {0, 0}, {1080, 1920});
    ui->UIRoot = uiRoot;
    GameObject* kill = Rect("Kill_plane", uiRoot, {-380, 880}, {300, 80});
    ui->Kill_plane = kill;
    ui->frag_text = Txt("frag_text", kill);

    // Stage bar, boss bar and score ring.
    GameObject* gp = Rect("gameProgress", uiRoot, {0, 800}, {600, 60});
    ui->gameProgress = gp;
    // The bar's controller lives on the always-active root: the stage run builds the bar
    // before the screen shows it.
    auto* progress = root->AddComponent<GameProgress>();
    progress->gaming_anim = anim;
    auto* ownAnim = gp->AddComponent<engine::Animator>();
    ownAnim->SetController("Anim/GameProgress");
    progress->own_anim = ownAnim;
    GameObject* proot = Rect("progress_root", gp, {0, 0}, {600, 40});
    progress->progress_root = proot;
    // The offset of -300 is half the bar's width of 600, so segments placed from x = 0 start at
    // the bar's left end.
    GameObject* pparent = Rect("progress_parent", proot, {-300, 0}, {600, 40});
    progress->progress_parent = pparent;
    Img("箭头", pparent, {0, -30}, {30, 30});
    // The segment prefabs are only loaded here; GameProgress holds them as templates for the bar
    // it builds later.
    progress->public_progress = engine::Resources::LoadPrefab(kPublicProgress);
    progress->boss_progress = engine::Resources::LoadPrefab(kBossProgress);
    progress->diam_small_progress = engine::Resources::LoadPrefab(kDiamSmallProgress);
    progress->diam_Big_progress = engine::Resources::LoadPrefab(kDiamBigProgress);
    progress->public_image_w = kPublicIconWidth;
    progress->boss_image_w = kBossIconWidth;
    progress->public_sprite = "UI/GameProgress/波次怪物图标";
    progress->boss_sprite = "UI/GameProgress/Boss图标";
    progress->airdrop_primary_sprite = "UI/GameProgress/空投小图标";
    progress->airdrop_replace_sprite = "UI/GameProgress/空投小图标_亮";
    GameObject* boss = Rect("BossBlood", gp, {0, -70}, {369, 42});
    progress->BossBlood = boss;
    Txt("血量", boss);
    // The fill has the same 369 x 42 size as the boss bar, so at full size it covers the bar
    // exactly.
    Img("黄图", boss, {0, 0}, {369, 42});
    Img("Boss图标", boss, {-200, 0}, {60, 60});
    progress->boss_iamge = Img("boss_iamge", gp, {0, -200}, {80, 80});
    GameObject* ring = Rect("super_scoreProgress", gp, {0, 0}, {200, 200});
    progress->super_scoreProgress = ring;
    progress->super_ProgressFill = Img("super_ProgressFill", ring, {0, 0}, {200, 20});
    progress->icon_image = Img("icon_image", ring, {0, 0}, {120, 120});
    GameObject* rank = Rect("rank_iamge", ring, {0, 0}, {80, 80});
    progress->rank_iamge = rank;
    Img("头像", rank, {0, 0}, {80, 80});
    // The ring sits at the centre of the same panel as the bar, so it starts hidden and the bar
    // can show alone.
    ring->SetActive(false);

    GameObject* coin = Img("coin_display", uiRoot, {380, 880}, {240, 70});
    ui->coin_display = coin;
    coin->AddComponent<engine::Animator>()->SetController("Anim/CoinDisplay");
    ui->coin_text = Txt("coin_text", coin);

    auto* sw = Btn("switchrole", uiRoot, {420, -700}, {140, 140});
    ui->switchrole = sw->GetGameObject();
    // The portrait covers 120 of the button's 140 units. It takes no raycasts, so taps on it reach
    // the button below.
    Img("头像", sw->GetGameObject(), {0, 0}, {120, 120})
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    // The handler keeps a plain pointer to the controller. Button and controller belong to the
    // same screen tree, so they are destroyed together.
    sw->OnClick().Subscribe([ui] { ui->ChangeRole(); });

    ui->attributeandskill_palne = Rect("attributeandskill_palne", uiRoot, {-420, 600}, {200, 200});
    ui->dropitem_tip_palne = Rect("dropitem_tip_palne", uiRoot, {-420, 300}, {200, 300});
    ui->boss_Image_1 = Img("boss_Image_1", uiRoot, {0, 300}, {400, 200});
    ui->boss_Image_2 = Img("boss_Image_2", uiRoot, {0, 100}, {400, 200});

    // Challenge counter and warning.
    GameObject* ch = Rect("Gameprogress_ChallengeModel", uiRoot, {0, 800}, {400, 80});
    ui->Gameprogress_ChallengeModel = ch;
    ui->Gameprogress_Text_ChallengeModel = Txt("Gameprogress_Text_ChallengeModel", ch);
    ui->Gameprogress_Tip_ChallengeModel = Txt("Gameprogress_Tip_ChallengeModel", ch, {0, -50});
    ui->Gameprogress_Image_ChallengeModel = Img("Gameprogress_Image_ChallengeModel", ch);
    ch->SetActive(false);
    GameObject* bc = Rect("BossComing_ChallengeModel", uiRoot, {0, 200}, {600, 200});
    ui->BossComing_ChallengeModel = bc;
    ui->bosscome_challenge_text = Txt("Text", bc);
    // Lives inside boss_Image_1, so that image has to be built before this line and the text shows
    // and hides with it.
    ui->bosscome_text = Txt("bosscome_text", ui->boss_Image_1.Get());
    ui->Settlement_ChallengeModel = Rect("Settlement_ChallengeModel", uiRoot);
    ui->Settlement_ChallengeModel->SetActive(false);

    // Coin labels, game-over bar, pop-ups and arrows.
    ui->getcoin_parent = Rect("getcoin_parent", uiRoot, {0, 0}, {1080, 1920});
    ui->getcoin_obj = engine::Resources::LoadPrefab(kCoinLabel);
    GameObject* gop = Rect("gameover_progress_parent", uiRoot, {0, 600}, {300, 20});
    ui->gameover_progress_parent = gop;
    // Starts at width 0 inside a parent 300 wide: an empty bar that grows as its width is set.
    ui->gameover_progress = Img("gameover_progress", gop, {0, 0}, {0, 20});
    gop->SetActive(false);
    GameObject* pop = Rect("achievePop", uiRoot, {0, 500}, {600, 180});
    ui->achievePop = pop;
    ui->achiveUnit_pref = engine::Resources::LoadPrefab(kAchiveUnit);
    // One pop-up is made at once from the prefab, so the controller has a unit ready and keeps the
    // prefab for further copies.
    GameObject* first = engine::Instantiate(ui->achiveUnit_pref, pop->GetTransform());
    ui->achiveUnit = first;
    // As large as the whole layout, so an arrow's position inside it can be given in layout
    // coordinates up to any screen edge.
    ui->Arrow_parent = Rect("Arrow_parent", uiRoot, {0, 0}, {1080, 1920});
    ui->boss_image = engine::Resources::LoadPrefab(kBossArrow);
    ui->public_image = engine::Resources::LoadPrefab(kPublicArrow);
    ui->role_image = engine::Resources::LoadPrefab(kRoleImage);

    // Air-drop icons, planes and the drop hint.
    auto* air = root->AddComponent<UIAirDropControl>();
    // Sits inside the drop tip panel built earlier, so the icons show only while that panel is
    // active.
    air->airdropitem_parent =
        Rect("airdropitem_parent", ui->dropitem_tip_palne.Get(), {0, 0}, {200, 300});
    air->airdropitem_item = engine::Resources::LoadPrefab(kAirDropItem);
    air->airplane_animal_parent = Rect("airplane_animal_parent", uiRoot, {0, 0}, {1080, 1920});
    air->airplane_animal_obj = engine::Resources::LoadPrefab(kAirPlane);
    GameObject* hint = Rect("airplane_tip_obj", uiRoot, {0, 400}, {600, 100});
    Txt("文本", hint, {0, 0}, {600, 100});
    hint->AddComponent<engine::Animator>()->SetController("Anim/AirDropTip");
    air->airplane_tip_obj = hint;

    // Prop buttons: bomb, slow-down, air drop.
    auto* props = root->AddComponent<GamingPropControl>();
    GameObject* propPlane = Rect("PropPlane", uiRoot, {420, -300}, {160, 600});
    // One row per button: the type that goes into PropData, the object's name and the method a tap
    // runs. The types are 1, 2 and 4, so they are not row positions and must not be replaced by an
    // index.
    const struct {
        int type;
        const char* name;
        void (GamingPropControl::*use)();
    } kProps[] = {{1, "Bomb", &GamingPropControl::BombProp},
                  {2, "SlowDown", &GamingPropControl::SlowDownProp},
                  {4, "Airdrop", &GamingPropControl::AirdropProp}};
    // The rows land at y = 200, 0 and -200. Each is 180 high, which leaves gaps of 20 and spans
    // 290 to -290, inside the 600 high plane. A fourth row would fall outside it.
    float y = 200;
    for (const auto& p : kProps) {
        GameObject* obj = Rect(p.name, propPlane, {0, y}, {140, 180});
        y -= 200;
        auto* icon = Btn("图标", obj, {0, 20}, {120, 120});
        // Copied out of the row because kProps is local and is gone by the time the button is
        // tapped.
        auto use = p.use;
        icon->OnClick().Subscribe([props, use] { (props->*use)(); });
        Txt("数量", obj, {0, -70}, {140, 40});
        GameObject* cd = Rect("冷却倒计时", obj, {0, 20}, {120, 120});
        Txt("时间", cd, {0, 0}, {120, 50});
        // The countdown covers the icon at the same place and size, so it stays hidden until a
        // cooldown runs.
        cd->SetActive(false);
        PropData d;
        d._type = p.type;
        d._obj = obj;
        // The list is how GamingPropControl learns of its buttons; an object left out of it would
        // show but could not be updated.
        props->prop_list.push_back(d);
    }

    // Pause button and windows, above the battle's panels.
    auto* pause = Btn("PauseButton", uiRoot, {460, 760}, {120, 120});
    ui->PauseButton = pause->GetGameObject();
    pause->OnClick().Subscribe([ui] { ui->StopGame(); });

    GameObject* pp = Img("PausePlane", uiRoot, {0, 0}, {900, 1200});
    ui->PausePlane = pp;
    ui->stop_text = Txt("stop_text", pp, {0, 500});
    ui->task_text = Txt("task_text", pp, {0, 400});
    GameObject* tasks = Rect("gameing_task_parent", pp, {0, 100}, {800, 500});
    // The group is added but disabled, so it does not affect the task list until other code
    // enables it.
    tasks->AddComponent<engine::CanvasGroup>()->SetEnabled(false);
    ui->gameing_task_parent = tasks;
    ui->gameing_task_obj = engine::Resources::LoadPrefab(kTaskRow);
    auto* back = Btn("PausePlane_Back", pp, {-200, -450}, {300, 120});
    ui->PausePlane_Back = back->GetGameObject();
    ui->continue_text = Txt("Text", back->GetGameObject());
    back->OnClick().Subscribe([ui] { ui->ContinueGame(); });
    auto* leave = Btn("BackMain", pp, {200, -450}, {300, 120});
    ui->BackMain = leave->GetGameObject();
    ui->main_menu_text = Txt("Text", leave->GetGameObject());
    leave->OnClick().Subscribe([ui] { ui->BackUIScence(); });
    pp->SetActive(false);

    // The challenge mode's own pause window. It has no task list, but its two buttons call the
    // same ContinueGame and BackUIScence as the normal window, so those methods have to serve
    // both.
    GameObject* pc = Img("PausePlane_ChallengeModel", uiRoot, {0, 0}, {900, 1200});
    ui->PausePlane_ChallengeModel = pc;
    ui->stop_challenge_text = Txt("stop_text", pc, {0, 500});
    auto* cback = Btn("PausePlane_Back", pc, {-200, -450}, {300, 120});
    ui->continue_challenge_text = Txt("Text", cback->GetGameObject());
    cback->OnClick().Subscribe([ui] { ui->ContinueGame(); });
    auto* cleave = Btn("BackMain_ChallengeModel", pc, {200, -450}, {300, 120});
    ui->BackMain_ChallengeModel = cleave->GetGameObject();
    Txt("Text", cleave->GetGameObject());
    cleave->OnClick().Subscribe([ui] { ui->BackUIScence(); });
    pc->SetActive(false);

    // Texts of the settlement panels that follow their language's sizes.
    GameObject* settle = Rect("SettleTexts", uiRoot);
    ui->settle_gold_text = Txt("settle_gold_text", settle);
    ui->settle_exp_text = Txt("settle_exp_text", settle);
    ui->settle_better_reward_text = Txt("settle_better_reward_text", settle);
    ui->settle_better_reward_mask_text = Txt("settle_better_reward_mask_text", settle);
    ui->settle_buttontips_mask_text = Txt("settle_buttontips_mask_text", settle);
    settle->SetActive(false);

    // Team attribute bonus: mask, the free-bonus page, the video page and the two icons.
    GameObject* attrRoot = Rect("AddAttribute", root, {0, 0}, {1080, 1920});
    auto* attr = root->AddComponent<AddAttribute>();
    attr->anim = anim;
    GameObject* icons = Rect("addAttribute_icon_plane", attrRoot, {-420, 500}, {200, 200});
    for (const char* n : {"属性提示图标1", "属性提示图标2"}) {
        // The last character of the name picks the height: a name ending in "1" goes to y = 50,
        // the other to -50. The names must match the ones AddAttribute passes to ShowIcon, which
        // activates the icon.
        GameObject* icon =
            Img(n, icons, {0, n[std::string(n).size() - 1] == '1' ? 50.0f : -50.0f}, {80, 80});
        Txt("加成数值", icon, {60, 0}, {80, 40});
        icon->SetActive(false);
    }
    attr->addAttribute_icon_plane = icons;
    // Built before the two pages so that they lie above it and receive their own taps; what is
    // left around them falls to the mask. AddAttribute decides through the button's interactable
    // flag whether that closes the pop-up.
    auto* attrMask = Btn("mask_plane", attrRoot, {0, 0}, {1080, 1920});
    attr->mask_plane = attrMask->GetGameObject();
    attrMask->OnClick().Subscribe([attr] { attr->CloseAddAttribute(); });
    attrMask->GetGameObject()->SetActive(false);
    GameObject* adPage = Img("addAttribute_AD_plane", attrRoot, {0, 0}, {800, 800});
    attr->addAttribute_AD_plane = adPage;
    Txt("提示", adPage, {0, 200}, {700, 60});
    Txt("提示1", adPage, {0, 120}, {700, 60});
    auto* adSure = Btn("确认按钮", adPage, {-180, -300}, {280, 110});
    // The button is captured as well because ButtonScale needs the pressed object. The press
    // feedback comes first, then the close.
    adSure->OnClick().Subscribe([attr, adSure] {
        attr->ButtonScale(adSure->GetGameObject());
        attr->CloseAddAttribute();
    });
    auto* more = Btn("更多奖励", adPage, {180, -300}, {280, 110});
    // Only asks for the video; this page stays open until the video is granted and the other page
    // replaces it.
    more->OnClick().Subscribe([attr, more] {
        attr->ButtonScale(more->GetGameObject());
        attr->OpenAddAttributeSure();
    });
    adPage->SetActive(false);
    GameObject* surePage = Img("addAttribute_sure_plane", attrRoot, {0, 0}, {800, 800});
    attr->addAttribute_sure_plane = surePage;
    Img("图标", surePage, {0, 150}, {200, 200});
    Txt("提示", surePage, {0, 0}, {700, 60});
    // Uses the same name as the first page's button, which is fine because AddAttribute looks it
    // up below each page separately.
    auto* sure = Btn("确认按钮", surePage, {0, -300}, {280, 110});
    sure->OnClick().Subscribe([attr, sure] {
        attr->ButtonScale(sure->GetGameObject());
        attr->CloseAddAttribute();
    });
    surePage->SetActive(false);

    // The countdown's mask covers the whole screen while the digits run.
    GameObject* mask = Img("beginMask", uiRoot, {0, 0}, {1080, 1920});
    mask->GetComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.4f));
    ui->beginMask = mask;
    mask->SetActive(false);
    // Built after the mask so that the digits are drawn over its 40 % black and are not dimmed.
    // AnimationEvent::End321 hides both at the end of the countdown.
    ui->beginTimeText = Txt("beginTimeText", uiRoot, {0, 0}, {300, 300});
    ui->beginTimeText->GetGameObject()->SetActive(false);

    // Battle parts start hidden together here, after the children are built, and are shown later
    // by the code that runs the battle.
    for (const auto& o : {ui->Kill_plane, ui->gameProgress, ui->switchrole, ui->coin_display,
                          ui->dropitem_tip_palne, ui->attributeandskill_palne, ui->boss_Image_1,
                          ui->boss_Image_2, ui->PauseButton})
        o->SetActive(false);
    // The bar itself stays active inside the hidden gameProgress, so activating that one parent
    // shows it. BossBlood is switched off separately and needs its own activation.
    proot->SetActive(true);
    boss->SetActive(false);
    return root;
}

GameObject* BuildAirDropItem(Transform* parent) {
    GameObject* icon = Holder(parent, "airdropitem_item");
    engine::RectTransform::Of(icon)->SetSizeDelta({100, 100});
    auto* item = icon->AddComponent<UIAirDropItem>();
    auto* anim = icon->AddComponent<engine::Animator>();
    anim->SetController("Anim/UIAirDropItem");
    item->anim = anim;
    auto* button = Btn("图标", icon, {0, 0}, {100, 100});
    item->airdrop_icon = button->GetGameObject()->GetComponent<engine::Image>();
    // Tapping the icon opens the tip of this one item; each copy gets its own handler because the
    // builder runs on its own item.
    button->OnClick().Subscribe([item] { item->OpenTipPlane(); });
    GameObject* timer = Rect("timer_parent", icon, {0, -60}, {100, 30});
    item->timer_parent = timer;
    item->timer_text = Txt("timer_text", timer, {0, 0}, {100, 30});
    // The text is 200 wide around x = 160, so it begins at 60, just 10 units right of the 100 wide
    // icon's edge.
    item->tip_text = Txt("tip_text", icon, {160, 0}, {200, 60});
    icon->SetActive(false);
    return icon;
}

GameObject* BuildAirPlane(Transform* parent) {
    GameObject* plane =
        Img("airplane_animal_obj", parent ? parent->GetGameObject() : nullptr, {0, 0}, {300, 300});
    // The plane is a 300 x 300 image passing over the whole layout; without this it would swallow
    // taps meant for the buttons beneath.
    plane->GetComponent<engine::Image>()->SetRaycastTarget(false);
    plane->SetActive(false);
    return plane;
}

GameObject* BuildTaskRow(Transform* parent) {
    GameObject* row = Holder(parent, "gameing_task_obj");
    // As wide as gameing_task_parent, whose height of 500 holds five of these 100 high rows.
    engine::RectTransform::Of(row)->SetSizeDelta({800, 100});
    Txt("Text", row, {0, 0}, {800, 100});
    return row;
}

GameObject* BuildCoinLabel(Transform* parent) {
    GameObject* label = Holder(parent, "getcoin_obj");
    // The label's amount is found by this child name, since the builder stores no field for it.
    Txt("金币数量", label, {0, 0}, {200, 60});
    label->SetActive(false);
    return label;
}

GameObject* BuildAchiveUnit(Transform* parent) {
    GameObject* unit = Holder(parent, "achiveUnit");
    // The same size as achievePop, so a unit fills its parent exactly.
    engine::RectTransform::Of(unit)->SetSizeDelta({600, 180});
    unit->AddComponent<engine::Animator>()->SetController("Anim/AchivePop");
    // The visible parts sit in one body below the animated unit, so they can be moved or faded as
    // a group without touching the unit itself.
    GameObject* body = Rect("内容", unit, {0, 0}, {600, 180});
    Txt("标题", body, {0, 60});
    Img("底图", body, {0, 0}, {600, 180});
    Img("图标", body, {-220, 0}, {120, 120});
    Txt("名称", body, {60, 0});
    unit->SetActive(false);
    return unit;
}

// Shared by the boss, enemy and role markers, which differ in name. Markers ignore raycasts so
// that they do not block controls at the screen's edge.
GameObject* BuildArrow(Transform* parent, const char* name) {
    GameObject* arrow = Img(name, parent ? parent->GetGameObject() : nullptr, {0, 0}, {80, 80});
    arrow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return arrow;
}

GameObject* BuildRoleImage(Transform* parent) {
    GameObject* frame = BuildArrow(parent, "role_image");
    // The portrait of 70 inside a frame of 80 leaves a rim of 5 units on each side.
    Img("roleicon", frame, {0, 0}, {70, 70})
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    return frame;
}

// The developer camera behind the follow camera (depth -2) until it is switched on.
GameObject* BuildTrackCamera(Transform* parent) {
    GameObject* go = engine::GameObject::Create("TrackCamera", parent);
    go->AddComponent<engine::Camera>()->SetDepth(-2);
    go->AddComponent<TrackCamera>()->is_track = false;
    return go;
}

// The debug panel: a column of small buttons at the right edge, transparent until shown, and
// the frame-rate label. The held buttons act on press and stop on release.
GameObject* BuildTestPanel(Transform* parent) {
    GameObject* root = Holder(parent, "Test");
    // Anchors at opposite corners stretch the panel with its parent, so the column can be pinned
    // to the real right edge.
    engine::RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    // Its own canvas with a high sorting order draws the panel over canvases of a lower order.
    root->AddComponent<engine::Canvas>()->SetSortingOrder(150);
    auto* test = root->AddComponent<::Test>();
    root->AddComponent<Fps_Display>();
    // Eleven buttons of 50 units fill the height of 550 exactly; adding one means raising the
    // height and the start value of y below.
    GameObject* column = Rect("testButtonRoot", root, {0, 0}, {50, 550});
    auto* columnRect = engine::RectTransform::Of(column);
    columnRect->SetAnchors({1, 0.5f}, {1, 0.5f});
    // Anchored at the middle of the right edge, -25 is half the column's width, so it touches the
    // edge without crossing it.
    columnRect->SetAnchoredPosition({-25, 200});
    test->testButtonRoot = column;
    using Call = void (::Test::*)();
    // A row without a release method is a plain click button; a row with one is held down. The
    // table is the only place that decides this.
    const struct {
        const char* name;
        Call press;
        Call release;
    } kButtons[] = {{"DisplayButton", &::Test::DisplayButton, nullptr},
                    {"CloseButton", &::Test::CloseButton, nullptr},
                    {"Button1", &::Test::Button1, &::Test::Button1_1},
                    {"Button2", &::Test::Button2, &::Test::Button2_1},
                    {"Button3", &::Test::Button3, &::Test::Button3_1},
                    {"Button4", &::Test::Button4, &::Test::Button4_1},
                    {"Button5", &::Test::Button5, &::Test::Button5_1},
                    {"Button6", &::Test::Button6, &::Test::Button6_1},
                    {"Button7", &::Test::Button7, nullptr},
                    {"Button8", &::Test::Button8, nullptr},
                    {"Button9", &::Test::Button9, nullptr}};
    // Centres run from 250 down to 250 - 10 * 50 = -250. With half a button at each end that
    // covers 275 to -275, the column's full height.
    float y = 250;
    for (const auto& b : kButtons) {
        auto* button = Btn(b.name, column, {0, y}, {50, 50});
        y -= 50;
        // Copied by value because b refers to the local table, which no longer exists when the
        // handlers run.
        const Call press = b.press, release = b.release;
        if (!release) {
            button->OnClick().Subscribe([test, press] { (test->*press)(); }, test);
            continue;
        }
        // Held buttons get no click handler; a click would come in addition to press and release
        // and run the action twice.
        auto* trigger = button->GetGameObject()->AddComponent<engine::EventTrigger>();
        trigger->AddListener(
            engine::EventTriggerType::PointerDown,
            [test, press](engine::PointerEventData&) { (test->*press)(); }, test);
        trigger->AddListener(
            engine::EventTriggerType::PointerUp,
            [test, release](engine::PointerEventData&) { (test->*release)(); }, test);
    }
    // Runs last, when testButtonRoot is set and all buttons exist, so that the panel starts out
    // closed.
    test->CloseButton();
    return root;
}

}  // namespace

// Hands over builder functions and not finished objects. A path missing here would leave the
// matching LoadPrefab call in BuildScreen without its template.
void Register() {
    using engine::Resources;
    Resources::RegisterPrefab(GamingUIControl::kPrefab, BuildScreen);
    Resources::RegisterPrefab(kTaskRow, BuildTaskRow);
    Resources::RegisterPrefab(kTrackCamera, BuildTrackCamera);
    Resources::RegisterPrefab(kTestPanel, BuildTestPanel);
    Resources::RegisterPrefab(kAirDropItem, BuildAirDropItem);
    Resources::RegisterPrefab(kAirPlane, BuildAirPlane);
    Resources::RegisterPrefab(kCoinLabel, BuildCoinLabel);
    Resources::RegisterPrefab(kAchiveUnit, BuildAchiveUnit);
    // The lambda supplies the name, since a prefab builder receives only the parent.
    Resources::RegisterPrefab(kBossArrow, [](Transform* p) { return BuildArrow(p, "boss_image"); });
    Resources::RegisterPrefab(kPublicArrow,
                              [](Transform* p) { return BuildArrow(p, "public_image"); });
    Resources::RegisterPrefab(kRoleImage, BuildRoleImage);
    Resources::RegisterPrefab(kPublicProgress,
                              [](Transform* p) { return Segment(p, "public_progress", false); });
    Resources::RegisterPrefab(kBossProgress,
                              [](Transform* p) { return Segment(p, "boss_progress", true); });
    Resources::RegisterPrefab(
        kDiamSmallProgress, [](Transform* p) { return Segment(p, "diam_small_progress", false); });
    // The big diamond segment uses the boss form, with the wider icon setting and the air-drop
    // mark; the small one uses the wave form.
    Resources::RegisterPrefab(kDiamBigProgress,
                              [](Transform* p) { return Segment(p, "diam_Big_progress", true); });
}

}  // namespace BattleUiTemplates
