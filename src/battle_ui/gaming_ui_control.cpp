/*
 * Drives the battle screen from start to end: it opens the panels that fit the stage type, freezes
 * and resumes game time around the countdown and the pause window, and clears everything away when
 * the battle is over. One instance survives scene loads, so OpenGameingUI has to reset what the
 * last battle left, and GameOver has to hide panels and cancel pending pop-ups. The stage type
 * steers most choices: 0 counts remaining enemies and leads back to the menu scene, 3 is the
 * challenge mode with its own windows, and other types end in a settlement window. The file also
 * shows achievement pop-ups, and fills in and sizes the translated texts.
 */
#include "battle_ui/gaming_ui_control.h"

#include <cmath>

#include "battle/battle_ui_calls.h"
#include "battle/lobby_calls.h"
#include "battle/neighbour_calls.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/economy_calls.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_prop_control.h"
#include "battle_ui/settlement_ui_control.h"
#include "battle_ui/ui_air_drop_control.h"
#include "battle_ui/ui_build.h"
#include "data/read_text_config.h"
#include "enemies/enemy_manager.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

engine::Ref<GamingUIControl> GamingUIControl::_GamingUIControl;

namespace {
std::string UiText(const std::string& key) {
    // Without a loaded text table the key itself is shown, so a label is readable rather than
    // empty.
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage("UI", key) : key;
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (auto* p = t.Get()) p->SetText(s);
}
int StageType() {
    // A missing stage manager counts as type 0, so the screen then behaves as on an ordinary
    // stage.
    return StageDataManage::_instance ? StageDataManage::_instance->_stage_type : 0;
}
}  // namespace

void GamingUIControl::SetActive(const Obj& o, bool on) {
    if (auto* g = o.Get()) g->SetActive(on);
}

void GamingUIControl::Awake() {
    // A second screen (one brought by a new battle scene while the kept one lives) goes away.
    if (_GamingUIControl && _GamingUIControl.Get() != this) {
        // The flag tells OnDestroy that this copy never owned the static reference. Returning here
        // also keeps the setup below, including the 50-unit shift, to the one surviving screen.
        is_duplicate_ = true;
        engine::Destroy(GetGameObject());
        return;
    }
    _GamingUIControl = this;
    engine::DontDestroyOnLoad(GetGameObject());
    for (const Obj& b : {PauseButton, BackMain, PausePlane_Back, BackMain_ChallengeModel})
        BattleUiServices::AddTriggersListenerLight(b.Get());
    if (BattleUiServices::IsFullScreen()) {
        for (const Obj& o : {gameProgress, Kill_plane, PauseButton, Gameprogress_ChallengeModel})
            if (auto* g = o.Get()) {
                auto* rt = engine::RectTransform::Of(g);
                auto p = rt->AnchoredPosition();
                // On full-screen devices the top elements move down by 50. The shift is relative
                // to the current position, so running it twice on the same object would move it by
                // 100.
                rt->SetAnchoredPosition({p.x, p.y - 50});
            }
    }
    // The unit already placed in the scene becomes the first slot of the pop-up list;
    // PopAhivelLayer reuses it before it clones more.
    if (achiveUnit) ahiveUnitList.push_back(achiveUnit);
    FontLaugSize();
}

void GamingUIControl::OnDestroy() {
    if (!is_duplicate_ && _GamingUIControl.Get() == this) _GamingUIControl.Reset();
}

void GamingUIControl::Update() {
    if (!is_updata_gameover_progress) return;
    auto* bar = gameover_progress.Get();
    // The end is tested before time is added, so a duration of 0 goes straight to full width and
    // never reaches the division below. It also means the last step sets the exact full width,
    // whatever the frame length was.
    if (gameover_progress_tmptime >= gameover_progress_time) {
        if (bar)
            engine::RectTransform::Of(bar)->SetSizeDelta(
                {gameover_progress_width, gameover_progress_height});
        is_updata_gameover_progress = false;
        return;
    }
    // Uses scaled time, so the bar stands still while the game is frozen.
    gameover_progress_tmptime += engine::Time::DeltaTime();
    // Width grows in proportion to time: after 2 of 5 seconds the bar has two fifths of its full
    // width.
    if (bar)
        engine::RectTransform::Of(bar)->SetSizeDelta(
            {gameover_progress_tmptime * gameover_progress_width / gameover_progress_time,
             gameover_progress_height});
}

// Prepares the kept screen for a new battle. Texts are bound before they are sized, panels are
// switched on by stage type, and state from the previous battle, such as prop cooldowns and the
// pending bonus pop-up, is dropped before it is set again.
void GamingUIControl::OpenGameingUI(int /*specialType*/) {
    InitText();
    FontLaugSize();  // again: the result window's texts were just bound
    NeighbourCalls::CloseLoad();
    SetActive(UIRoot, true);
    SetActive(boss_Image_1, false);
    SetActive(boss_Image_2, false);
    for (const Obj& o : {Kill_plane, gameProgress, switchrole, coin_display, dropitem_tip_palne})
        SetActive(o, true);
    if (gaming_anim) gaming_anim->Play("None", 8);
    if (BattleToLobby::GuideGameInit(true)) {
        SetActive(PauseButton, false);
    } else {
        SetActive(attributeandskill_palne, true);
        // The attribute panel brings the bonus pop-up at the start of the battle, a moment of
        // game time after the countdown; the guided first battle has neither.
        if (auto* attr = AddAttribute::_intance.Get()) {
            // Cancelling first leaves one pending pop-up even if the screen is opened again before
            // the earlier one has fired.
            attr->CancelInvoke("OpenAddAttributeAD");
            attr->Invoke("OpenAddAttributeAD", AddAttribute::kOpenDelay);
        }
    }
    SetActive(PauseButton, !BattleToLobby::IsGuide());

    const int type = StageType();
    const bool challenge = type == 3;
    if (frag_text) frag_text->GetGameObject()->SetActive(!challenge);
    SetActive(Gameprogress_ChallengeModel, challenge);
    SetActive(BackMain, !challenge);
    SetActive(BackMain_ChallengeModel, challenge);
    auto save = BattleToLobby::ChallengeSave();
    // This must come before UpdataChallengeModelLevel below, which ignores calls until the flag
    // set in here is on. With a saved level of 3 the counter then reads 3/15.
    if (challenge && save) InitChallengeModelLevel(save->first);
    if (auto* t =
            UiBuild::ChildText(challenge ? BackMain_ChallengeModel.Get() : BackMain.Get(), "Text"))
        t->SetText(UiText(type == 0 ? "MainMenu" : "gameover"));
    if (save) UpdataChallengeModelLevel(save->second, 15);

    if (auto* props = GamingPropControl::_imstance.Get()) {
        // A countdown left from the previous battle would go on writing its time over the button
        // and finally zero the new entry's timer, so it is stopped before the entries are rebuilt.
        props->StopAllCoroutines();
        props->SetData();
    }
    if (StageDataManage::_instance)
        BattleUiServices::ResetLastGameStateFor(StageDataManage::_instance->_stage_now_id);
    if (auto* stage = StageDataManage::_instance.Get())
        UpFrag(type == 0 ? stage->Remaining_Enemy() : stage->GetKillNumber(), type);
    if (GameProgress::_GameProgress) GameProgress::_GameProgress->InitBossBoold();
    // The loop above switched the role button on; it is hidden again here and stays so until
    // ChangeRole_Open shows it.
    ChangeRole_Close();
    BattleUiServices::InitGameingCoin();
}

void GamingUIControl::InGameScene() {
    // Marks the countdown as running, so that ContinueGame does not start game time if the player
    // pauses and resumes during it.
    is_counting_ = true;
    engine::Time::SetTimeScale(0);
    if (gaming_anim) {
        // With the time scale at 0 an animator on game time would stand still, so the countdown
        // animation has to run on unscaled time.
        gaming_anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        gaming_anim->Play("321", 10, 0);
    }
    if (beginTimeText) beginTimeText->GetGameObject()->SetActive(true);
    SetActive(beginMask, true);
}

void GamingUIControl::UpFrag(int frag, int type) {
    // Negative counts are shown as 0.
    if (frag < 0) frag = 0;
    const char* key = type == 0 ? "Kill" : type == 1 ? "Kill2" : type == 2 ? "KillBoss" : nullptr;
    if (!key) return;
    SetText(frag_text, UiText(key) + " " + std::to_string(frag));
}

// Opens the pause window but does not freeze the game itself: the time scale drops to 0 in
// OpenStopWin_Aim. Challenge stages have their own window and show no task list.
void GamingUIControl::StopGame() {
    BattleUiServices::ButtonScale(PauseButton.Get());
    BattleUiServices::PlayEffectSound("SmallButton");
    if (gaming_anim) gaming_anim->Play("OpenStopWin", 3, 0);
    if (StageType() == 3) {
        SetActive(PausePlane_ChallengeModel, true);
    } else {
        OpenTask(BattleUiToEconomy::TaskList());
        SetActive(PausePlane, true);
    }
    BattleUiServices::ClickVideoAds("Pause", [](int, const std::string&) {});
    is_OpenStopPlane = true;
}

void GamingUIControl::OpenStopWin_Aim() {
    SetGridLayout(true);
    engine::Time::SetTimeScale(0);
}

void GamingUIControl::ContinueGame() {
    BattleUiServices::PlayEffectSound("SmallButton");
    // The pressed continue button is the one of the window that is open.
    BattleUiServices::ButtonScale(
        StageType() == 3 ? UiBuild::Child(PausePlane_ChallengeModel.Get(), "PausePlane_Back")
                         : PausePlane_Back.Get());
    // The countdown keeps its freeze: game time starts at its end, not here.
    if (!is_counting_) engine::Time::SetTimeScale(1);
    // StopGame adds a new set of task rows each time, so the old ones must go here or they would
    // pile up with every pause.
    DestroyTasks();
    SetGridLayout(false);
    // The window objects stay active for the closing animation; CloseStopWin_Aim is what hides
    // them and clears the open flag.
    if (gaming_anim) gaming_anim->Play("CloseStopWin", 3, 0);
}

void GamingUIControl::CloseStopWin_Aim() {
    is_OpenStopPlane = false;
    SetActive(PausePlane, false);
    SetActive(PausePlane_ChallengeModel, false);
}

// Leaves the battle from the pause window. GameOver clears the battle panels first, then time and
// the pause window are put back to normal, and the stage type decides where the player goes next.
void GamingUIControl::BackUIScence() {
    BattleUiServices::PlayEffectSound("SmallButton");
    BattleUiServices::ButtonScale(StageType() == 3 ? BackMain_ChallengeModel.Get()
                                                   : BackMain.Get());
    GameOver();
    is_counting_ = false;
    // The time scale is global and would outlast the scene change, so without this the next scene
    // or the result window would start frozen.
    engine::Time::SetTimeScale(1);
    DestroyTasks();
    SetActive(PausePlane, false);
    SetActive(PausePlane_ChallengeModel, false);
    SetActive(coin_display, false);
    SetGridLayout(false);
    switch (StageType()) {
        case 0:
            engine::SceneManager::LoadScene("UIScenes");
            break;
        case 3:
            BattleToBattleUi::ChallengeDefeatInterface();
            break;
        default:
            // The stage is closed before its settlement window opens, in that order.
            if (StageDataManage::_instance) StageDataManage::_instance->StageOver();
            BattleToBattleUi::SurperSettlementInterface();
            break;
    }
}

// Adds one row per task to the pause window and remembers it in task_lists for DestroyTasks. An
// empty list is logged and leaves the window without rows.
void GamingUIControl::OpenTask(const std::vector<BattleUiToEconomy::TaskRow>& tasks) {
    if (tasks.empty()) {
        engine::Debug::Log("任务列表数据为空");
        return;
    }
    auto* parent = gameing_task_parent.Get();
    if (!parent || !gameing_task_obj) return;
    for (const auto& task : tasks) {
        engine::GameObject* row = engine::Instantiate(gameing_task_obj, parent->GetTransform());
        row->GetTransform()->SetLocalPosition({0, 100, 0});
        row->GetTransform()->SetLocalScale({1, 1, 1});
        row->SetActive(true);
        task_lists.emplace_back(row);
        const std::string d = ReadTextConfig::_instance
                                  ? ReadTextConfig::_instance->GetTextLanguage(
                                        "任务描述", "任务" + std::to_string(task.id) + "描述")
                                  : std::string();
        // A finished task is green with the translated word for completed. An unfinished one shows
        // its progress, for example (3/10) with the 3 in red.
        std::string text = task.completed
                               ? "<color=#37E537>" + d + "\n(" + UiText("ComPlete") + ")</color>"
                               : d + "\n(<color=red>" + std::to_string(task.number) + "</color>/" +
                                     std::to_string(task.need_number) + ")";
        if (auto* t = row->GetComponentInChildren<engine::Text>(true)) t->SetText(text);
    }
}

void GamingUIControl::DestroyTasks() {
    // A row may already have been destroyed, hence the test. Clearing the list makes a second call
    // harmless, as when the player resumes and later leaves the battle.
    for (const Obj& o : task_lists)
        if (o) engine::Destroy(o.Get());
    task_lists.clear();
}

void GamingUIControl::SetGridLayout(bool on) {
    // The grid layout of the task rows is a layout pass of the screen; the rows are placed by
    // their own positions, so the switch only marks whether the grid is laid out.
    if (auto* p = gameing_task_parent.Get())
        if (auto* b = p->GetComponent<engine::CanvasGroup>()) b->SetEnabled(on);
}

void GamingUIControl::ChangeRole() {
    BattleUiServices::ButtonScale(switchrole.Get());
    if (SoldierMgr::_Instance) SoldierMgr::_Instance->SwitchRole();
    // The portrait is read from the current captain, so it is refreshed after the switch and not
    // before.
    ChangeRole_Updata();
}

void GamingUIControl::ChangeRole_Open() {
    if (!BattleUiServices::IsWaiting()) SetActive(switchrole, true);
}

void GamingUIControl::ChangeRole_Close() {
    SetActive(switchrole, false);
}

void GamingUIControl::ChangeRole_Updata() {
    engine::GameObject* captain =
        EnemyManager::_Instance ? EnemyManager::_Instance->PlayerCaptain.Get() : nullptr;
    auto* pc = captain ? captain->GetComponent<PlayerControll>() : nullptr;
    if (!pc) return;
    std::string icon = GetIcon(static_cast<int>(pc->_role_type));
    if (auto* head = UiBuild::Child(switchrole.Get(), "头像"))
        if (auto* img = head->GetComponent<engine::Image>()) {
            // An empty path means the role has no portrait; the sprite is cleared so the previous
            // captain's face does not remain.
            if (icon.empty())
                img->SetSprite(nullptr);
            else
                img->SetSprite(std::string_view(icon));
        }
}

std::string GamingUIControl::GetIcon(int m_type) {
    // Indexed by role number minus one, and the file numbers do not follow the role numbers: role
    // 1 uses the file ending in 5, role 9 the one ending in 1. Keep the order when changing the
    // table.
    static const char* kFiles[] = {"/兵种-5", "/兵种-6", "/兵种-7", "/兵种-3", "/兵种-0",
                                   "/兵种-2", "/兵种-4", "/兵种-8", "/兵种-1"};
    if (m_type < 1 || m_type > 9) return {};
    std::string folder = BattleToLobby::IsAdvanced(static_cast<DataStruct::RoleType>(m_type))
                             ? "UI/HeadPortrait_Advanced"
                             : "UI/HeadPortrait";
    return folder + kFiles[m_type - 1];
}

// Takes down the battle display without touching the time scale or the pause windows; BackUIScence
// handles those itself. Each part is tested for existence, so it also works when some were never
// created.
void GamingUIControl::GameOver() {
    if (auto* gp = GameProgress::_GameProgress.Get()) {
        // The bar's running animations stop first, so none of them goes on while its parts are
        // taken down.
        gp->StopAllCoroutines();
        gp->DestroyGameProgress();
    }
    if (gaming_anim) gaming_anim->Play("None", 0);
    for (const Obj& o : {boss_Image_1, boss_Image_2, Kill_plane, gameProgress, PauseButton,
                         attributeandskill_palne, dropitem_tip_palne, switchrole})
        SetActive(o, false);
    if (auto* gp = GameProgress::_GameProgress.Get()) {
        if (gp->BossBlood) gp->BossBlood->SetActive(false);
        gp->CloseScore();
        gp->is_superGameProgress = false;
    }
    // From here on UpdataChallengeModelLevel ignores late calls until the next challenge battle
    // sets the flag again.
    is_Updata_ChallengeModel = false;
    SetActive(Gameprogress_ChallengeModel, false);
    is_OpenStopPlane = false;
    // The bonus pop-up is on a delay and could otherwise open after a battle that ended early.
    if (auto* attr = AddAttribute::_intance.Get()) attr->CancelInvoke("OpenAddAttributeAD");
    engine::GameObject* icons =
        AddAttribute::_intance ? AddAttribute::_intance->addAttribute_icon_plane.Get() : nullptr;
    if (icons) {
        icons->SetActive(false);
        for (const char* n : {"属性提示图标1", "属性提示图标2"})
            if (auto* c = UiBuild::Child(icons, n)) c->SetActive(false);
    }
    if (UIAirDropControl::_intance) UIAirDropControl::_intance->DestroyAirDrop();
}

void GamingUIControl::UpdataCoin(int64_t m_coin) {
    SetText(coin_text, BattleUiServices::UnitConversion(m_coin));
    if (auto* c = coin_display.Get())
        if (auto* a = c->GetComponent<engine::Animator>()) a->Play("CoinScale", 0, 0);
}

void GamingUIControl::GetCoinAnimtion(float pos_x, float pos_y, int64_t m_number) {
    auto* parent = getcoin_parent.Get();
    if (!parent || !getcoin_obj) return;
    engine::GameObject* label = engine::Instantiate(getcoin_obj, parent->GetTransform());
    label->GetTransform()->SetPosition({pos_x, pos_y, 0});
    if (auto* t = UiBuild::ChildText(label, "金币数量"))
        t->SetText("+" + BattleUiServices::UnitConversion(m_number));
    label->SetActive(true);
    // The label is a throwaway copy that removes itself after 3 seconds, so nothing else has to
    // keep track of it.
    engine::Destroy(label, 3);
}

// Restarts the bar from zero width; calling it while the bar is still filling begins again with
// the new duration. Update does the filling once the flag is set.
void GamingUIControl::InitGameOverProgress(float seconds) {
    gameover_progress_time = seconds;
    gameover_progress_tmptime = 0;
    SetActive(gameover_progress_parent, true);
    if (auto* bar = gameover_progress.Get())
        engine::RectTransform::Of(bar)->SetSizeDelta({0, gameover_progress_height});
    is_updata_gameover_progress = true;
}

void GamingUIControl::InitChallengeModelLevel(int difficulty) {
    // Set before the early return below, so the level counter still works when the difficulty icon
    // cannot be loaded.
    is_Updata_ChallengeModel = true;
    auto sprite = engine::Sprite::Load("UI/ChallengeDifficultyIcon/" + std::to_string(difficulty));
    auto* icon = Gameprogress_Image_ChallengeModel.Get();
    if (!sprite || !icon) return;
    if (auto* img = icon->GetComponent<engine::Image>()) img->SetSprite(sprite);
    // The icon is placed by difficulty band: up to 5, 6 to 10, 11 to 14, and 15 or more.
    // Difficulty 12, for example, lands at -79.7, 16.8.
    engine::Vector2 pos = difficulty <= 5    ? engine::Vector2{-75, -1.8f}
                          : difficulty <= 10 ? engine::Vector2{-122, 16.8f}
                          : difficulty <= 14 ? engine::Vector2{-79.7f, 16.8f}
                                             : engine::Vector2{-108.5f, 29.4f};
    engine::RectTransform::Of(icon)->SetAnchoredPosition(pos);
}

void GamingUIControl::UpdataChallengeModelLevel(int now_level, int all_level) {
    if (!is_Updata_ChallengeModel) return;
    const std::string s = std::to_string(now_level) + "/" + std::to_string(all_level);
    SetText(Gameprogress_Text_ChallengeModel, s);
    SetText(Gameprogress_Tip_ChallengeModel, s);
}

void GamingUIControl::InitChallengeModelBossCaution() {
    if (BattleUiServices::IsWaiting()) return;
    BattleUiServices::PlayEffectSound("Enemy_bossWaring");
    if (gaming_anim) gaming_anim->Play("OpenBoss_Challenge", 12, 0);
    // A second warning within 3 seconds must cancel the earlier close, or that one would cut the
    // new warning short. Both calls have to use the same name for this to work.
    StopCoroutine("BossCautionClose");
    StartCoroutine("BossCautionClose", BossCautionClose());
}

engine::Routine GamingUIControl::BossCautionClose() {
    co_await engine::WaitForSeconds{3};
    if (gaming_anim) gaming_anim->Play("OpenBoss_Challenge_Close", 12, 0);
}

// Returns null when the template or the parent is not set, so callers must check. The screen keeps
// no reference to the arrow; the returned pointer is the caller's only handle from here.
engine::GameObject* GamingUIControl::CloneArrow(bool is_boos) {
    const engine::PrefabRef& tmpl = is_boos ? boss_image : public_image;
    auto* parent = Arrow_parent.Get();
    if (!tmpl || !parent) return nullptr;
    engine::GameObject* arrow = engine::Instantiate(tmpl, parent->GetTransform());
    arrow->GetTransform()->SetLocalPosition({1, 1, 0});
    arrow->GetTransform()->SetLocalScale({1, 1, 0});
    return arrow;
}

// Shows a pop-up for a finished task (type 2) or an achievement (type 1). It takes the first
// inactive unit from the list and clones a new one only when all are in use; HideLater switches
// the unit off again, which makes it free for the next call.
void GamingUIControl::PopAhivelLayer(int id, int type) {
    SetActive(achievePop, true);
    engine::GameObject* pop = nullptr;
    for (const Obj& o : ahiveUnitList)
        if (o && !o->ActiveSelf()) {
            pop = o.Get();
            break;
        }
    if (!pop && achiveUnit && achiveUnit_pref && achievePop) {
        pop = engine::Instantiate(achiveUnit_pref, achievePop->GetTransform());
        auto* rt = engine::RectTransform::Of(pop);
        auto base = engine::RectTransform::Of(achiveUnit.Get())->AnchoredPosition();
        // Each new unit goes 185 lower per unit already in the list: with one present it sits 185
        // below the first, with two 370. The size must be read before the new unit is added.
        rt->SetAnchoredPosition(
            {base.x, base.y - 185.0f * static_cast<float>(ahiveUnitList.size())});
        pop->GetTransform()->SetLocalScale({1, 1, 1});
        ahiveUnitList.emplace_back(pop);
    }
    if (!pop) return;
    pop->SetActive(true);
    if (auto* a = pop->GetComponent<engine::Animator>()) a->Play("AchivePop", 0, 0);
    engine::Transform* body =
        pop->GetTransform()->ChildCount() ? pop->GetTransform()->GetChild(0) : nullptr;
    // The parts are found by child position under the first child: 0 is the heading, 2 the icon
    // and 3 the name. Reordering the prefab's children would send texts to the wrong place; a
    // missing part is skipped.
    auto part = [&](int i) -> engine::GameObject* {
        return body && body->ChildCount() > i ? body->GetChild(i)->GetGameObject() : nullptr;
    };
    auto text = [&](int i, const std::string& s) {
        if (auto* g = part(i))
            if (auto* t = g->GetComponent<engine::Text>()) t->SetText(s);
    };
    auto icon = [&](const std::string& path) {
        if (auto* g = part(2))
            if (auto* img = g->GetComponent<engine::Image>()) {
                // Units are reused, so an empty path has to clear the sprite or the picture of an
                // earlier pop-up would show.
                if (path.empty())
                    img->SetSprite(nullptr);
                else
                    img->SetSprite(std::string_view(path));
            }
    };
    auto* rtc = ReadTextConfig::_instance.Get();
    const std::string sid = std::to_string(id);
    if (type == 2) {
        text(0, "任务");
        const auto portrait = BattleUiToEconomy::TaskIcon(id);
        icon(portrait ? "UI/AchiveIcon/任务npc头像" + std::to_string(*portrait) : std::string());
        text(3, rtc ? rtc->GetTextLanguage("任务名", "任务" + sid + "名称") : std::string());
    } else if (type == 1) {
        text(0, "成就");
        icon(AchievementIcon(id));
        text(3, rtc ? rtc->GetTextLanguage("成就名", "成就" + sid + "名称") : std::string());
    }
    StartCoroutine(HideLater(pop, 3.35f));
}

std::string GamingUIControl::AchievementIcon(int id) {
    BattleUiToEconomy::AchievementRow a;
    if (!BattleUiToEconomy::FindAchievement(id, a)) return {};
    // Types from 100 up share one icon whatever their level, so this test comes before the level
    // limit. Below that, type 2 at level 5 gives tier 2 and the file type2level2.
    if (a.type >= 100) return "UI/AchiveIcon/Boss";
    if (a.level > 9) return {};
    const int tier = (a.level + 2) / 3;  // ceil(level / 3): 1-3 give 1, 4-6 give 2, 7-9 give 3
    return "UI/AchiveIcon/type" + std::to_string(a.type) + "level" + std::to_string(tier);
}

// The reference is taken by value because the coroutine outlives the call that started it, and it
// is tested after the wait because the object may be gone by then.
engine::Routine GamingUIControl::HideLater(Obj obj, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (obj) obj->SetActive(false);
}

// Looks up the title texts of the result window by their path, once under the victory panel and
// once under the defeat panel. If the window does not exist yet, the fields stay as they are.
void GamingUIControl::BindSettlementTexts() {
    SettlementUIControl* result = SettlementUIControl::_SettlementUIControl.Get();
    if (!result) return;
    auto text = [](const Obj& panel, const char* path) {
        engine::Transform* t = panel ? panel->GetTransform()->Find(path) : nullptr;
        return Txt(t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr);
    };
    constexpr const char* kRows = "等级评测背景/";
    constexpr const char* kBoard = "奖励面板/金币奖励背景/";
    const std::string rows = kRows, board = kBoard;
    const struct {
        Txt *victory, *defeat;
        std::string path;
    } binds[] = {
        {&settle_kills_text, &settle_kills_text_defent, rows + "伤害/标题"},
        {&settle_save_text, &settle_save_text_defent, rows + "存储/标题"},
        {&settle_survivals_text, &settle_survivals_text_defent, rows + "生存/标题"},
        {&settle_boss_text, &settle_boss_text_defent, rows + "Boss/标题"},
        {&settle_reward_text, &settle_reward_text_defent, board + "奖励标题"},
        {&settle_gold_text, &settle_gold_text_defent, board + "金币标题"},
        {&settle_exp_text, &settle_exp_text_defent, board + "经验标题"},
        {&settle_better_reward_text, &settle_better_reward_text_defent, board + "更多奖励/文本"},
        {&settle_better_reward_mask_text, &settle_better_reward_mask_text_defent,
         board + "灰色按钮/文本"},
        {&settle_buttontips_text, &settle_buttontips_text_defent, board + "更多奖励/提示"},
        {&settle_buttontips_mask_text, &settle_buttontips_mask_text_defent,
         board + "灰色按钮/提示"},
        {&settle_receive_text, &settle_receive_text_defent, board + "返回按钮/文本"},
        {&settle_restart_text, &settle_restart_text_defent, board + "重新开始/文本"},
    };
    // A path that is not found leaves its field alone instead of overwriting it with an empty
    // reference.
    for (const auto& b : binds) {
        // The victory panel has no restart button: its field stays as it is.
        if (Txt t = text(result->settlement_plane_v, b.path.c_str())) *b.victory = t;
        if (Txt t = text(result->settlement_plane_d, b.path.c_str())) *b.defeat = t;
    }
}

void GamingUIControl::InitText() {
    // Binding comes first: the rows below write through these fields, and SetText silently skips
    // those that are still empty.
    BindSettlementTexts();
    struct Row {
        const char* key;
        std::vector<Txt*> fields;
    };
    // Maps a text key to every field that shows it. The table holds pointers to the fields, so it
    // sees the texts bound just above.
    const Row rows[] = {
        {"Boss Coming", {&bosscome_text, &bosscome_challenge_text}},
        {"Paused", {&stop_text, &stop_challenge_text}},
        {"Task", {&task_text}},
        {"MainMenu", {&main_menu_text}},
        {"ContinueGame", {&continue_text, &continue_challenge_text}},
        {"Kills", {&settle_kills_text, &settle_kills_text_defent}},
        {"Saves", {&settle_save_text, &settle_save_text_defent}},
        {"Survivals", {&settle_survivals_text, &settle_survivals_text_defent}},
        {"Boss", {&settle_boss_text, &settle_boss_text_defent}},
        {"Reward", {&settle_reward_text, &settle_reward_text_defent}},
        {"GlodByKills", {&settle_gold_text, &settle_gold_text_defent}},
        {"ExpByKills", {&settle_exp_text, &settle_exp_text_defent}},
        {"BetterReward",
         {&settle_better_reward_text, &settle_better_reward_mask_text,
          &settle_better_reward_text_defent, &settle_better_reward_mask_text_defent}},
        {"RewardDes",
         {&settle_buttontips_text, &settle_buttontips_mask_text, &settle_buttontips_text_defent,
          &settle_buttontips_mask_text_defent}},
        {"Receive", {&settle_receive_text, &settle_receive_text_defent}},
        {"Restart", {&settle_restart_text, &settle_restart_text_defent}},
        // The endless/boss and challenge result windows (surper_*, challenge_* texts) come with
        // those screens.
    };
    for (const Row& r : rows) {
        const std::string s = UiText(r.key);
        for (Txt* f : r.fields) SetText(*f, s);
    }
}

void GamingUIControl::FontLaugSize() {
    // Without a text table the language counts as Chinese, which has no case of its own and takes
    // the default sizes.
    const auto lang = ReadTextConfig::_instance ? ReadTextConfig::_instance->SystemLanguage
                                                : DeviceLanguage::Chinese;
    auto size = [](const Txt& t, int s) {
        if (auto* p = t.Get()) p->SetFontSize(s);
    };
    auto align = [](const Txt& t, engine::TextAnchor a) {
        if (auto* p = t.Get()) p->SetAlignment(a);
    };
    using A = engine::TextAnchor;
    // A named language changes only the fields in its case, and the rest keep the size they
    // already have. German, for example, only shrinks the kill counter from the default 70 to 55.
    switch (lang) {
        case DeviceLanguage::German:
            size(frag_text, 55);
            break;
        case DeviceLanguage::Portuguese:
            size(settle_gold_text, 28);
            size(settle_exp_text, 28);
            break;
        case DeviceLanguage::Japanese:
            size(settle_gold_text, 23);
            size(settle_exp_text, 23);
            for (const Txt* t : {&settle_better_reward_text, &settle_better_reward_mask_text}) {
                size(*t, 35);
                align(*t, A::UpperCenter);
            }
            break;
        case DeviceLanguage::Spanish:
            for (const Txt* t : {&settle_better_reward_text, &settle_better_reward_mask_text}) {
                size(*t, 40);
                align(*t, A::UpperCenter);
            }
            align(settle_buttontips_mask_text, A::UpperCenter);
            break;
        default:
            size(frag_text, 70);
            size(settle_gold_text, 38);
            size(settle_exp_text, 38);
            for (const Txt* t : {&settle_better_reward_text, &settle_better_reward_mask_text}) {
                size(*t, 55);
                align(*t, A::MiddleCenter);
            }
            break;
    }
}
