/*
 * Shows a single reward in a window with its icon, a line of text and a confirm button.
 * ShowThisLayer switches the window on, makes it clickable and fills it; a tap on the mask or the
 * button leads to CloseThisLayer, which locks the buttons and plays the closing animation.
 * HideWindow is the step that finally switches the content off. The component and its animator sit
 * on the root, which stays active while only thisLayer is toggled.
 */
#include "economy/get_reward_node.h"

#include "data/instance_field.h"
#include "data/read_text_config.h"
#include "economy/seven_day_data_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/quaternion.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/audio_manager.h"
#include "services/ui_data_manger.h"

engine::Ref<GetRewardNode> GetRewardNode::_instence;

namespace {

// Without a text config the key itself is shown, such as "Confirm".
std::string UIText(const std::string& key) {
    return ReadTextConfig::_instance ? ReadTextConfig::_instance->GetTextLanguage("UI", key) : key;
}

void Play(EffectSoundType sound) {
    if (AudioManager::_instance) AudioManager::_instance->PlayEffecctSound(sound, false);
}

}  // namespace

void GetRewardNode::Awake() {
    InstanceField::Publish(_instence, this);
}

void GetRewardNode::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void GetRewardNode::Start() {
    // The handler keeps an engine reference and tests it before use, so a call after the node is
    // gone does nothing.
    engine::Ref<GetRewardNode> self(this);
    auto close = [self] {
        if (self) self->CloseThisLayer();
    };
    if (mask) mask->OnClick().Subscribe(close, this);
    if (comfirmButton) {
        comfirmButton->OnClick().Subscribe(close, this);
        if (UIDataManger::_UIDataManger)
            UIDataManger::_UIDataManger->AddTriggersListenerLight(comfirmButton->GetGameObject(),
                                                                  false);
    }
}

// Here type 1 is diamonds and type 2 is gold, the reverse of GetRewardLayer and GetRewardGroup, so
// a type must not be passed from one to the other unchanged. The id serves as the amount for types
// 1, 3, 4, 6 and 7 and as the chest id for type 5.
void GetRewardNode::ShowThisLayer(int type, std::optional<std::string> des, int id) {
    Play(EffectSoundType::RewardPop);
    if (thisLayer) thisLayer->SetActive(true);
    // Undoes the lock that CloseThisLayer put on both buttons; without this the window could be
    // closed by tap only once.
    if (mask) mask->SetInteractable(true);
    if (comfirmButton) comfirmButton->SetInteractable(true);
    if (anim) anim->Play("OpenLayer", 1, 0);
    // Puts the light back to its unrotated pose before the window is seen again.
    if (lightImage) lightImage->GetTransform()->SetRotation(engine::Quaternion(0, 0, 0, 0));
    if (rewardIcon && UIDataManger::_UIDataManger)
        rewardIcon->SetSprite(UIDataManger::_UIDataManger->GetTypeSprite(type, id));
    if (!rewardDes) return;
    // A given text wins over the one built from the type, even when it is empty.
    if (des) {
        rewardDes->SetText(*des);
        return;
    }
    const std::string amount = std::to_string(id);
    switch (type) {
        case 1:
            rewardDes->SetText("钻石x" + UIDataManger::UnitConversion(static_cast<float>(id)));
            break;
        case 2: {
            // Gold is shown as the sign-in cycle's gold amount, whatever the id.
            const int64_t gold = SevenDayDataManager::_instence
                                     ? SevenDayDataManager::_instence->_save_data.goldNumber
                                     : 0;
            rewardDes->SetText("金币x" + UIDataManger::UnitConversion(static_cast<float>(gold)));
            break;
        }
        case 3:
            rewardDes->SetText("轰炸道具x" + amount);
            break;
        case 4:
            rewardDes->SetText("减速道具x" + amount);
            break;
        // Chest names exist for ids 1002, 1003 and 1004; another id leaves the text as it was.
        case 5:
            if (id == 1002) rewardDes->SetText("精美宝箱");
            if (id == 1003) rewardDes->SetText("稀有宝箱");
            if (id == 1004) rewardDes->SetText("史诗宝箱");
            break;
        // The name comes from the UI texts and the amount is appended: with id 3 and no text
        // config this reads "Accelerationx3".
        case 6:
            rewardDes->SetText(UIText("Acceleration") + "x" + amount);
            break;
        case 7:
            rewardDes->SetText(UIText("SignalGun") + "x" + amount);
            break;
        // An unknown type leaves the previous text in place.
        default:
            break;
    }
}

// The buttons are locked first, so a second tap during the closing animation does not start it
// again. The content stays active here so that the animation can be seen.
void GetRewardNode::CloseThisLayer() {
    if (mask) mask->SetInteractable(false);
    if (comfirmButton) comfirmButton->SetInteractable(false);
    Play(EffectSoundType::SmallButton);
    if (UIDataManger::_UIDataManger && comfirmButton)
        UIDataManger::_UIDataManger->ButtonScale(comfirmButton->GetGameObject());
    if (anim) {
        // The window motion plays on animator layer 1. Layer 0, where LingtImageRotation plays its
        // state, is sent to "None" as the window closes.
        anim->Play("HideThisLayer", 1, 0);
        anim->Play("None", 0, 0);
    }
}

// Fills the title and the button label in the current language. Neither Build nor ShowThisLayer
// sets them, so this has to be called separately, and again after a language change.
void GetRewardNode::GetText() {
    if (reward_tip_text) reward_tip_text->SetText(UIText("GetReward"));
    if (sure_button_text) sure_button_text->SetText(UIText("Confirm"));
}

void GetRewardNode::LingtImageRotation() {
    if (anim) anim->Play("LightParticRotation", 0);
}

void GetRewardNode::HideWindow() {
    if (thisLayer) thisLayer->SetActive(false);
}

engine::GameObject* GetRewardNode::Build(engine::Transform* parent) {
    using namespace engine;
    auto widget = [](const std::string& name, Transform* p, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, p);
        RectTransform::Of(go)->SetSizeDelta(size);
        RectTransform::Of(go)->SetAnchoredPosition(pos);
        return go;
    };
    GameObject* root = GameObject::CreateWith<RectTransform>("GetRewardNode", parent);
    RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    // Gives the window its own canvas with a high sorting order, meant to draw over canvases of
    // lower order.
    root->AddComponent<Canvas>()->SetSortingOrder(300);
    auto* a = root->AddComponent<Animator>();
    a->SetController(kController);
    GameObject* layer = widget("thisLayer", root->GetTransform(), {0, 0}, {0, 0});
    RectTransform::Of(layer)->SetAnchors({0, 0}, {1, 1});
    Transform* l = layer->GetTransform();
    // Created before the other widgets, so it lies behind them and covers the whole screen.
    GameObject* maskObj = widget("mask", l, {0, 0}, {0, 0});
    RectTransform::Of(maskObj)->SetAnchors({0, 0}, {1, 1});
    maskObj->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.6f));
    auto* maskButton = maskObj->AddComponent<Button>();
    auto* title = widget("reward_tip_text", l, {0, 420}, {700, 100})->AddComponent<Text>();
    // The title, light, icon and text let touches through, so a tap on them reaches the mask and
    // closes the window.
    title->SetRaycastTarget(false);
    auto* light = widget("lightImage", l, {0, 100}, {600, 600})->AddComponent<Image>();
    light->SetRaycastTarget(false);
    auto* icon = widget("rewardIcon", l, {0, 100}, {200, 200})->AddComponent<Image>();
    icon->SetRaycastTarget(false);
    auto* des = widget("rewardDes", l, {0, -180}, {700, 80})->AddComponent<Text>();
    des->SetRaycastTarget(false);
    GameObject* ok = widget("comfirmButton", l, {0, -360}, {360, 140});
    ok->AddComponent<Image>();
    auto* okButton = ok->AddComponent<Button>();
    auto* okText =
        widget("comfirmText", ok->GetTransform(), {0, 0}, {340, 120})->AddComponent<Text>();
    okText->SetRaycastTarget(false);

    auto* node = root->AddComponent<GetRewardNode>();
    node->mask = maskButton;
    node->thisLayer = layer;
    node->lightImage = light;
    node->rewardIcon = icon;
    node->rewardDes = des;
    node->comfirmButton = okButton;
    node->comfirmText = okText;
    node->anim = a;
    node->reward_tip_text = title;
    // The same label as comfirmText: both fields point to one Text, so a change through either
    // shows in both.
    node->sure_button_text = okText;
    layer->SetActive(false);
    return root;
}
