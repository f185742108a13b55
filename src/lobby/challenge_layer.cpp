/*
 * Runs the challenge panel from opening to the start of a battle. ShowThisLayer fills the panel
 * through GetText and SetData, brings it into view and unlocks the fight button a second later.
 * SetData copies the saved challenge state into data, which the drawing methods read, so a change
 * in the save shows only after the next SetData. OnFightButton asks the stage manager itself
 * whether an attempt is open, and either goes straight to BossFightAgain or requests a video
 * first.
 */
#include "lobby/challenge_layer.h"

#include "battle/battle_map.h"
#include "battle/stage_data_manage.h"
#include "data/analytics_relay.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_text_config.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/economy_calls.h"
#include "platform/rewarded_video_request.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"
#include "services/widget_builder.h"

engine::Ref<ChallengeLayer> ChallengeLayer::_instence;

namespace {
// Without a text table the key itself is shown, so a label is never left blank for that reason.
std::string Text(const std::string& key) {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage("UI", key) : key;
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
void SmallButton() {
    if (AudioManager::_instance)
        AudioManager::_instance->PlayEffecctSound(EffectSoundType::SmallButton, false);
}
void Press(const engine::Ref<engine::GameObject>& g) {
    if (UIDataManger* ui = UIDataManger::_UIDataManger.Get(); ui && g) ui->ButtonScale(g.Get());
}
}  // namespace

void ChallengeLayer::Awake() {
    InstanceField::Publish(_instence, this);
}

void ChallengeLayer::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void ChallengeLayer::Start() {
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    engine::Ref<ChallengeLayer> self(this);
    // A missing button is skipped, so the button fields must be filled before Start runs. The
    // handler holds a reference it tests on each click, not a bare pointer to the panel.
    auto bind = [&](const engine::Ref<engine::GameObject>& g, void (ChallengeLayer::*f)()) {
        if (!g) return;
        if (ui) ui->AddTriggersListenerLight(g.Get(), false);
        if (auto* b = g->GetComponent<engine::Button>())
            b->OnClick().Subscribe(
                [self, f] {
                    if (self) (self.Get()->*f)();
                },
                this);
    };
    bind(medalButton, &ChallengeLayer::OnChangeDimonsButton);
    bind(closeButton, &ChallengeLayer::OnCloseButton);
    bind(fightButton, &ChallengeLayer::OnFightButton);
}

void ChallengeLayer::GetText() {
    SetText(fightText, Text("Fight"));
    SetText(tapCloseText, Text("TapToClose"));
    SetText(challengeText, Text("ChallengeLayerTitle"));
    SetText(levelText, Text("ChallengeDifficulty"));
    // Without the stage manager the progress and time labels keep their old text. When the panel
    // opens, data still holds the previous copy here; the SetData call that follows writes both
    // labels again.
    if (ChallengeStageManage::_instance) {
        SetText(levelProText, Text("ChallengePro") + "<color=#FFBC42> (" +
                                  std::to_string(data._level) + "/" + std::to_string(kLevels) +
                                  ")</color>");
        RefreshTimeFac();
    }
}

// Only German and Japanese get a smaller size for the time line. Other languages leave the size
// alone, which is 34 from Build.
void ChallengeLayer::FontLaugSize() {
    if (!refreshText || !ReadTextConfig::_instance) return;
    const DeviceLanguage lang = ReadTextConfig::_instance->SystemLanguage;
    if (lang == DeviceLanguage::German) refreshText->SetFontSize(28);
    if (lang == DeviceLanguage::Japanese) refreshText->SetFontSize(30);
}

void ChallengeLayer::SetFightInteractable(bool on) {
    if (fightButton)
        if (auto* b = fightButton->GetComponent<engine::Button>()) b->SetInteractable(on);
}

void ChallengeLayer::ShowThisLayer(bool isChallenge) {
    // The button stays locked for the first second, which covers the half-second slide, so a tap
    // during the opening starts nothing.
    SetFightInteractable(false);
    // The text table loads after the lobby starts; the panel's words are set when it opens.
    GetText();
    FontLaugSize();
    SetData();
    if (thisLayer) thisLayer->SetActive(true);
    if (buttonMove) buttonMove->SetActive(true);
    is_show = true;
    // With isChallenge the panel stands in place at once. Otherwise it slides to y 0 from where it
    // was left, which is 1400 after Build or a finished close.
    if (auto* rt = thisLayer ? engine::RectTransform::Of(thisLayer.Get()) : nullptr) {
        if (isChallenge)
            rt->GetTransform()->SetLocalPosition({0, 0, 0});
        else
            engine::Tweens::LocalMoveY(rt->GetTransform(), 0, 0.5f);
    }
    // Invoke finds the method by its name, so OpenFightButton must stay listed in ENGINE_METHODS
    // under the same name.
    Invoke("OpenFightButton", 1);
}

void ChallengeLayer::OpenFightButton() {
    SetFightInteractable(true);
}

bool ChallengeLayer::RedPointShow(const ChallengeStageSaveData& d) {
    const int64_t m =
        PlayerDataManage::_instance ? PlayerDataManage::_instance->GetMeritNumber() : 0;
    // An offer counts only while its flag is unset. With 300 merits and the first offer taken, the
    // second (250) still lights the dot; with both taken the third needs 450 and the dot stays
    // off.
    return (!d._is_item_1 && m >= 100) || (!d._is_item_2 && m >= 250) ||
           (!d._is_item_3 && m >= 450);
}

std::string ChallengeLayer::GetSpriteByDifficult(int difficulty) {
    return "UI/ChallengeDifficultyIcon/" + std::to_string(difficulty);
}

void ChallengeLayer::SetData() {
    const int64_t m =
        PlayerDataManage::_instance ? PlayerDataManage::_instance->GetMeritNumber() : 0;
    SetText(medalText, UIDataManger::UnitConversion(static_cast<float>(m)));
    // Everything below draws from this copy. Without the manager the earlier copy, or the default
    // one, stays in use.
    if (ChallengeStageManage::_instance) data = ChallengeStageManage::_instance->_save_data;
    if (redPoint) redPoint->SetActive(RedPointShow(data));
    SetText(levelProText, Text("ChallengePro") + "<color=#FFBC42> (" + std::to_string(data._level) +
                              "/" + std::to_string(kLevels) + ")</color>");
    // Each opening starts the loop anew; without the stop, loops from earlier openings would go on
    // running beside it.
    StopCoroutine("RefreshTime");
    StartCoroutine("RefreshTime", RefreshTime());
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    // A rise in difficulty is played once. At difficulty 3, levelImage still shows picture 2 while
    // levelImage_1 carries picture 3, and OnAnimOver later puts picture 3 on levelImage. Clearing
    // the flag makes the next SetData show the current picture directly.
    if (ui && ui->is_DiffiUp) {
        if (levelImage_1) {
            levelImage_1->GetGameObject()->SetActive(true);
            levelImage_1->SetSprite(std::string_view(GetSpriteByDifficult(data._difficulty)));
        }
        if (levelImage)
            levelImage->SetSprite(std::string_view(GetSpriteByDifficult(data._difficulty - 1)));
        if (anim) anim->Play("MoveIcon", 0, 0);
        ui->is_DiffiUp = false;
    } else if (levelImage) {
        levelImage->SetSprite(std::string_view(GetSpriteByDifficult(data._difficulty)));
    }
}

// Never ends by itself: it redraws the time every 30 seconds, and closing the panel does not stop
// it. SetData replaces it at the next opening.
engine::Routine ChallengeLayer::RefreshTime() {
    while (true) {
        RefreshTimeFac();
        co_await engine::WaitForSeconds{30};
    }
}

void ChallengeLayer::RefreshTimeFac() {
    // The time left is computed anew at each call, and a missing manager shows as 0d 0h 0min.
    // Attempts and the open flag come from data instead, so they change only when SetData runs.
    engine::TimeSpan span = ChallengeStageManage::_instance
                                ? ChallengeStageManage::_instance->ComputeTime()
                                : engine::TimeSpan{};
    SetText(refreshText, Text("ChallengeTime") + "<color=#FFBC42> " + std::to_string(span.Days()) +
                             "d " + std::to_string(span.Hours()) + "h " +
                             std::to_string(span.Minutes()) + "min" + "</color>");
    // The fight button shows either the attempts left in brackets or the ad picture, never both.
    const bool open = data._is_open;
    if (fightTime) {
        fightTime->GetGameObject()->SetActive(open);
        fightTime->SetText("[" + std::to_string(data._play_time) + "]");
    }
    if (adImage) adImage->SetActive(!open);
}

void ChallengeLayer::OnAnimOver() {
    if (anim) anim->Play("None", 0, 0);
    // Both pictures return to the places Build gave them, with levelImage_1 hidden again, so that
    // the next rise starts from the same layout.
    if (levelImage) levelImage->GetGameObject()->GetTransform()->SetLocalPosition({5.3f, 80, 0});
    if (levelImage_1) {
        levelImage_1->GetGameObject()->GetTransform()->SetLocalPosition({-478, 80, 0});
        levelImage_1->GetGameObject()->SetActive(false);
    }
    if (levelImage) levelImage->SetSprite(std::string_view(GetSpriteByDifficult(data._difficulty)));
}

void ChallengeLayer::OnFightButton() {
    SmallButton();
    // Asks the manager at the moment of the tap instead of relying on the copy in data. Without a
    // manager the answer is no, and the tap leads to the video request.
    const bool open =
        ChallengeStageManage::_instance && ChallengeStageManage::_instance->IsChallengeStage();
    if (open) {
        BossFightAgain();
        AnalyticsRelay::LogEvent("Enter_ChallengeLevel", {{"Enter_ChallengeLevel", ""}});
        return;
    }
    engine::Ref<ChallengeLayer> self(this);
    RewardedVideoRequest::Request("BossFightAgain", [self] {
        // The callback can run after the panel is destroyed; in that case no battle starts and
        // nothing is logged.
        if (!self) return;
        self->BossFightAgain();
        AnalyticsRelay::LogEvent("Enter_ChallengeLevel", {{"Enter_ChallengeLevel", ""}});
    });
}

void ChallengeLayer::BossFightAgain() {
    Press(fightButton);
    ChallengeStageManage* c = ChallengeStageManage::_instance.Get();
    auto rec = c ? c->GetStageData() : nullptr;
    // This test stands before any shared state is written, so a failed start leaves the stage type
    // and the level type as they were.
    if (!rec) {
        engine::Debug::LogError("ChallengeLayer: no challenge level for the saved difficulty " +
                                std::to_string(data._difficulty) + " and level " +
                                std::to_string(data._level) + "; no battle started");
        return;
    }
    // The type is stored in both managers before InitLoad, so it is already set when loading
    // begins. The scene itself is chosen by the record's Type.
    if (StageDataManage::_instance) StageDataManage::_instance->_stage_type = 3;
    UIDataManger* ui = UIDataManger::_UIDataManger.Get();
    if (!ui) return;
    ui->Now_leveltype = 3;
    ui->InitLoad(BattleMap::SceneName(rec->Type));
}

void ChallengeLayer::OnChangeDimonsButton() {
    SmallButton();
    LobbyToEconomy::ShowChangeDimonsPop();
    Press(medalButton);
}

void ChallengeLayer::OnCloseButton() {
    SmallButton();
    // is_show and the close hint change at once, while the panel stays active until its slide out
    // is over.
    is_show = false;
    if (buttonMove) buttonMove->SetActive(false);
    if (!thisLayer) return;
    engine::Ref<engine::GameObject> layer = thisLayer;
    // The callback holds its own reference to the layer and tests it, because the layer may be
    // destroyed during the half second of the slide.
    engine::Tweens::LocalMoveY(thisLayer->GetTransform(), 1400, 0.5f).OnComplete([layer] {
        if (layer) layer->SetActive(false);
    });
}

ChallengeLayer* ChallengeLayer::Build(engine::Transform* canvas) {
    using W = WidgetBuilder;
    // The component sits on the root, which is left active; opening and closing switch only the
    // layer and the close hint. The component's routines therefore do not hang on the layer being
    // active.
    engine::GameObject* root = W::Stretch("ChallengeLayer", canvas)->GetGameObject();
    auto* c = root->AddComponent<ChallengeLayer>();
    engine::GameObject* layer =
        W::Image("thisLayer", root->GetTransform(), {1000, 1500})->GetGameObject();
    engine::Transform* t = layer->GetTransform();
    c->challengeText = W::Text("challengeText", t, {700, 90}, {0, 650}, 56);
    engine::Button* medal = W::Button("medalButton", t, {300, 100}, {-300, 520});
    c->medalText = W::Text("medalText", medal->GetTransform(), {200, 80}, {40, 0}, 40);
    c->redPoint = W::Image("redPoint", medal->GetTransform(), {30, 30}, {140, 40})->GetGameObject();
    c->levelText = W::Text("levelText", t, {600, 70}, {0, 300}, 40);
    c->levelImage = W::Image("levelImage", t, {256, 256}, {5.3f, 80});
    c->levelImage_1 = W::Image("levelImage_1", t, {256, 256}, {-478, 80});
    c->levelImage_1->GetGameObject()->SetActive(false);
    c->levelProText = W::Text("levelProText", t, {700, 70}, {0, -120}, 40);
    c->refreshText = W::Text("refreshText", t, {800, 70}, {0, -220}, 34);
    engine::Button* fight = W::Button("fightButton", t, {420, 150}, {0, -420});
    c->fightText = W::Text("fightText", fight->GetTransform(), {300, 90}, {0, 10}, 56);
    c->fightTime = W::Text("fightTime", fight->GetTransform(), {200, 50}, {0, -50}, 30);
    c->adImage = W::Image("adImage", fight->GetTransform(), {70, 70}, {-160, 0})->GetGameObject();
    engine::Button* close = W::Button("closeButton", t, {90, 90}, {440, 700});
    // The hint is a child of the root, not of the layer, so it does not slide with the panel and
    // has to be switched separately through buttonMove.
    c->tapCloseText = W::Text("tapCloseText", root->GetTransform(), {600, 60}, {0, -800}, 32);
    c->buttonMove = c->tapCloseText->GetGameObject();
    c->medalButton = medal->GetGameObject();
    c->fightButton = fight->GetGameObject();
    c->closeButton = close->GetGameObject();
    c->thisLayer = layer;
    auto* a = layer->AddComponent<engine::Animator>();
    a->SetController("Anim/ChallengeLayer");
    c->anim = a;
    // The hidden layer waits above its place at the height OnCloseButton slides it to, so the
    // first opening moves like later ones.
    layer->GetTransform()->SetLocalPosition({0, 1400, 0});
    layer->SetActive(false);
    c->buttonMove->SetActive(false);
    return c;
}
