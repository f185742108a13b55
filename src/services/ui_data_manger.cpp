/*
 * Gathers helpers shared by the screens: number and time texts, the loading panel, the battle's
 * coin total, icon lookup, press highlights and an icon burst. Most calls stand alone, but some
 * keep state on the object. The coin total grows from InitGameingCoin through AddGameingCoin, and
 * Diamond_An fills the pose lists and copies that DimondsIconAni then walks through, one icon per
 * timed call. Highlights are driven by the _Click value of a material that EnsureClickMaterial
 * prepares first.
 */
#include "services/ui_data_manger.h"

#include <cmath>
#include <cstdio>

#include "data/instance_field.h"
#include "data/read_chest_data.h"
#include "engine/log/debug.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/battle_ui_calls.h"
#include "services/loading_scene.h"

engine::Ref<UIDataManger> UIDataManger::_UIDataManger;

namespace {

// A decimal in fixed notation with at most `digits` significant digits and no trailing zeros.
std::string Significant(double value, int digits) {
    // Zero has no finite logarithm, so it must leave before the magnitude is computed.
    if (value == 0 || !std::isfinite(value)) return "0";
    int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 1.5 and 7 digits the magnitude is 0, which gives 6 decimals: "1.500000", trimmed to
    // "1.5" below.
    int decimals = std::max(0, digits - 1 - magnitude);
    // More integer digits than allowed: 12345678 with 7 digits has unit 10 and becomes 12345680.
    if (magnitude >= digits) {
        double unit = std::pow(10.0, magnitude - digits + 1);
        value = std::round(value / unit) * unit;
    }
    // Large enough for the longest finite double, which has 309 digits before the point.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    std::string text = buf;
    // Zeros are stripped only after a decimal point; otherwise 100 would shrink to 1.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string TwoDigits(int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

}  // namespace

void UIDataManger::Awake() {
    InstanceField::Publish(_UIDataManger, this);
}

void UIDataManger::OnDestroy() {
    InstanceField::Clear(_UIDataManger, this);
}

// ---- Texts ----------------------------------------------------------------------------------

std::string UIDataManger::UnitConversion(float number) {
    // Exactly 1000 is still written in full, and so is a negative number of any size.
    if (number <= 1000.0f) {
        double whole = std::round(static_cast<double>(number));
        if (whole == 0) whole = 0;  // no "-0"
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", whole);
        return buf;
    }
    float divisor;
    const char* suffix;
    if (number < 1e6f) {
        divisor = 1e3f, suffix = "K";
    } else if (number < 1e9f) {
        divisor = 1e6f, suffix = "M";
    } else if (number < 1e12f) {
        divisor = 1e9f, suffix = "B";
    } else {
        divisor = 1e12f, suffix = "T";
    }
    float quotient = number / divisor;
    std::string text = Significant(static_cast<double>(quotient), 7);
    // Cuts rather than rounds: 1234567 gives "1.234567", then "1.234M", and 999999 gives "999.9K".
    if (text.size() > 5) text.resize(5);
    return text + suffix;
}

std::string UIDataManger::AchiveChange(int64_t number) {
    // Negative counts also leave here, written in full.
    if (number < 1000) return std::to_string(number);
    static const char* const kSuffix[] = {"k", "m", "b", "t"};
    // Counts of 10^15 and more stay in "t" rather than losing their suffix.
    int step = 0;
    double value = static_cast<double>(number) / 1e3;
    while (value >= 1000 && step < 3) {
        ++step;
        // Divides the original number each time, so rounding does not build up from step to step.
        value = static_cast<double>(number) / std::pow(10.0, 3 * (step + 1));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string text = buf;
    // The cut counts the point as a character: 1234567 becomes "1.234" and ends as "1,234m", while
    // 123456 ends as "123,4k".
    if (text.size() >= 5) text.resize(5);
    text += kSuffix[step];
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string UIDataManger::ToDate(double time, int type) {
    // Negative, NaN and infinite times count as 0.
    double seconds = time > 0 && std::isfinite(time) ? time : 0;
    // The clock time reached from midnight, to the millisecond; whole days drop out.
    double ms = std::fmod(std::round(seconds * 1000.0), 86400000.0);
    // Rounding to milliseconds came first, so 59.9996 s shows as 00:01:00, while 59.9 s stays at
    // 00:00:59. A time of 90061 s has lost its whole day and shows as 01:01:01.
    int64_t whole = static_cast<int64_t>(ms) / 1000;
    std::string hh = TwoDigits(whole / 3600), mm = TwoDigits(whole / 60 % 60),
                ss = TwoDigits(whole % 60);
    switch (type) {
        case 0:
            return hh + ":" + mm + ":" + ss;
        case 1:
            return hh + ":" + mm;
        case 2:
            return mm + ":" + ss;
        default:
            engine::Debug::Log("类型错误");
            return hh + ":" + mm + ":" + ss;
    }
}

void UIDataManger::SetRectTransformDeltaSize(engine::RectTransform* trans,
                                             engine::Vector2 newSize) {
    if (!trans) return;
    // The size is the distance between the two offsets, and newSize is in the same measure.
    engine::Vector2 oldSize = trans->OffsetMax() - trans->OffsetMin();
    engine::Vector2 delta = newSize - oldSize;
    engine::Vector2 pivot = trans->Pivot();
    // The growth is shared out by the pivot so that the pivot point stays put: going from 100 to
    // 140 wide with pivot x 0.25 moves the left edge 10 to the left and the right edge 30 to the
    // right.
    trans->SetOffsetMin(
        {trans->OffsetMin().x - delta.x * pivot.x, trans->OffsetMin().y - delta.y * pivot.y});
    trans->SetOffsetMax({trans->OffsetMax().x + delta.x * (1 - pivot.x),
                         trans->OffsetMax().y + delta.y * (1 - pivot.y)});
}

// ---- Loading panel ----------------------------------------------------------------------------

void UIDataManger::InitLoad(const std::string& scence_name) {
    engine::GameObject* plane = LoadPlane.Get();
    if (!plane) {
        engine::Debug::LogError("UIDataManger: no loading panel to load \"" + scence_name + "\"");
        return;
    }
    plane->SetActive(true);
    LoadingScene* loading = plane->GetComponent<LoadingScene>();
    if (!loading) {
        engine::Debug::LogError("UIDataManger: the loading panel has no LoadingScene");
        return;
    }
    // The coroutine is started on this object, not on the panel that provides it.
    StartCoroutine("loadScene", loading->loadScene(scence_name));
}

void UIDataManger::CloseLoad() {
    if (engine::GameObject* plane = LoadPlane.Get()) plane->SetActive(false);
}

// ---- Coins of the running battle ----------------------------------------------------------

void UIDataManger::InitGameingCoin() {
    gameing_coin = 0;
    ServicesToBattleUi::UpdataCoin(0);
}

void UIDataManger::AddGameingCoin(int64_t m_coin, engine::Vector2 pos) {
    // Negative gains are dropped whole; a gain of zero passes and still plays the animation.
    if (m_coin < 0) return;
    gameing_coin += m_coin;
    // The counter receives the new total, while the animation receives just this gain.
    ServicesToBattleUi::UpdataCoin(gameing_coin);
    ServicesToBattleUi::GetCoinAnimtion(pos.x, pos.y, m_coin);
}

// ---- Icons ----------------------------------------------------------------------------------

engine::SpriteRef UIDataManger::GetTypeSprite(int _type, int _box_id) {
    // Stays empty for an unknown type, and for type 5 while there is no chest data; then nothing
    // is loaded, the error is logged and the result is null.
    std::string path;
    switch (_type) {
        case 1:
            path = "钻石图标";
            break;
        case 2:
            path = "金币图标";
            break;
        case 3:
            path = "轰炸道具";
            break;
        case 4:
            path = "减速道具";
            break;
        // The only type that uses _box_id: the sprite is named after the chest's Rank, so Rank 3
        // loads "3".
        case 5:
            if (ReadChestData::_instance)
                path = std::to_string(ReadChestData::_instance->GetStructData(_box_id)->Rank);
            break;
        case 6:
            path = "时间加速";
            break;
        case 7:
            path = "信号枪";
            break;
        default:
            break;
    }
    engine::SpriteRef sprite =
        path.empty() ? nullptr : engine::Sprite::Load(std::string(kIconFolder) + path);
    if (!sprite) engine::Debug::LogError("根据类型读取图标错误 UIDataManager:91");
    return sprite;
}

// ---- Press highlight and bounce -----------------------------------------------------------

bool UIDataManger::EnsureClickMaterial(engine::GameObject* obj) {
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    if (!image) return false;
    // An image that already has a material of its own keeps it, and the result is true without a
    // new copy.
    if (image->HasDefaultMaterial()) {
        engine::MaterialRef source = engine::Material::Load(kClickMaterial);
        if (!source) {
            engine::Debug::LogWarning(std::string("UIDataManger: no material ") + kClickMaterial);
            return false;
        }
        // A copy per image keeps _Click private; on a shared material one press would light every
        // image using it.
        image->SetMaterial(engine::Material::Copy(source));
    }
    return true;
}

void UIDataManger::AddTriggersListenerLight(engine::GameObject* obj, bool is_destroy) {
    if (!obj) return;
    auto* trigger = obj->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = obj->AddComponent<engine::EventTrigger>();
    // The handlers may outlive the object's use, so they hold a Ref and check it at each event.
    engine::Ref<engine::GameObject> target(obj);
    trigger->AddListener(
        engine::EventTriggerType::PointerDown,
        [target](engine::PointerEventData&) {
            engine::GameObject* o = target.Get();
            // The material is prepared at the press, not at registration, and before the button is
            // tested: a button that is not interactable gets its copy but does not light up.
            if (!o || !EnsureClickMaterial(o)) return;
            auto* button = o->GetComponent<engine::Button>();
            if (button && button->Interactable())
                o->GetComponent<engine::Image>()->GetMaterial()->SetFloat("_Click", 1);
        },
        obj);
    trigger->AddListener(
        engine::EventTriggerType::PointerUp,
        [target, is_destroy](engine::PointerEventData&) {
            engine::GameObject* o = target.Get();
            auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
            if (!image) return;
            if (!image->HasDefaultMaterial()) image->GetMaterial()->SetFloat("_Click", 0);
            // Dropping the material returns the image to its default, so the next press makes a
            // new copy; without is_destroy the first copy is reused.
            if (is_destroy) image->SetMaterial(nullptr);
        },
        obj);
}

void UIDataManger::ButtonDownLight(engine::GameObject* obj) {
    // Unlike the trigger version, this lights the image whether or not a button on it is
    // interactable.
    if (EnsureClickMaterial(obj))
        obj->GetComponent<engine::Image>()->GetMaterial()->SetFloat("_Click", 1);
}

void UIDataManger::ButtonUp(engine::GameObject* obj) {
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    // The shared default material is never written.
    if (image && !image->HasDefaultMaterial()) image->GetMaterial()->SetFloat("_Click", 0);
}

// Grows to 1.1 and returns within 0.2 s. The end scale is 1, not the scale at the start, so it
// suits objects that rest at 1.
void UIDataManger::ButtonScale(engine::GameObject* obj) {
    if (!obj) return;
    engine::Transform* t = obj->GetTransform();
    engine::Tweens::MakeSequence()
        .Append(engine::Tweens::Scale(t, 1.1f, 0.1f))
        .Append(engine::Tweens::Scale(t, 1.0f, 0.1f));
}

// ---- Layout ---------------------------------------------------------------------------------

bool UIDataManger::Is_FullScreen() const {
    // A height of 2400 on a width of 1080 gives 2.22 and counts as full screen; 1920 on 1080 gives
    // 1.78 and does not.
    return static_cast<float>(engine::Screen::Height()) /
               static_cast<float>(engine::Screen::Width()) >=
           2.0f;
}

void UIDataManger::UIPosition(engine::Transform* UI_obj, float m_length) {
    if (!UI_obj) return;
    engine::Vector3 p = UI_obj->LocalPosition();
    // The shift is relative to the current position, so calling twice moves the object twice; a
    // negative length moves it up.
    p.y -= m_length;
    UI_obj->SetLocalPosition(p);
}

// ---- Icon burst -----------------------------------------------------------------------------

void UIDataManger::Diamond_An(const engine::PrefabRef& obj, engine::Transform* obj_parent,
                              engine::Vector3 start, engine::Vector3 end, int m_number) {
    move_pos.clear();
    move_Scale.clear();
    move_Rote.clear();
    move_start = start;
    move_end = end;
    // The three tables run in parallel: entry i of each forms the pose of icon i, so they must
    // stay the same length as the loop below.
    static const engine::Vector2 kOffsets[] = {{-22, 0},       {0, 10.5f},      {38.7f, -16.5f},
                                               {20.1f, -7.7f}, {-1.5f, -14.9f}, {-44.8f, -9.5f}};
    static const float kScales[] = {0.7f, 1, 0.5f, 0.9f, 1, 0.7f};
    static const float kAngles[] = {14.4f, 0, -23.55f, -24.01f, 22.8f, 22.9f};
    for (int i = 0; i < 6; ++i) {
        // Offsets are added to the start: a start of (100, 50) puts the third icon at (138.7,
        // 33.5).
        move_pos.push_back({start.x + kOffsets[i].x, start.y + kOffsets[i].y});
        move_Scale.push_back(kScales[i]);
        move_Rote.push_back({0, 0, kAngles[i]});
    }
    // The copies of an earlier burst go before the new ones are made, so every burst animates
    // its own icons and the list does not grow without end.
    CancelInvoke("DimondsIconAni");
    for (auto& old : move_obj) {
        if (engine::GameObject* o = old.Get()) {
            // The tweens go first, so none is left driving an object that is being destroyed.
            engine::Tweens::Kill(o);
            engine::Destroy(o);
        }
    }
    move_obj.clear();
    // Copies past the sixth get no pose and are not animated; an unset template leaves the list
    // empty.
    if (obj)
        for (int i = 0; i < m_number; ++i)
            move_obj.emplace_back(engine::Instantiate(obj, obj_parent));
    // The counter is reset and the lists are filled before the first step, which runs at once and
    // reads them all.
    dimondsTim = 0;
    DimondsIconAni();
}

void UIDataManger::DimondsIconAni() {
    // Steps 0 to 5 each start one icon; the call at 6 hides the copies and ends the chain by not
    // scheduling another.
    if (dimondsTim > 5) {
        for (auto& o : move_obj)
            if (o) o->SetActive(false);
        return;
    }
    size_t i = static_cast<size_t>(dimondsTim);
    // With fewer than six copies the later steps find no icon but still count, so the closing call
    // comes at the same time.
    if (i < move_obj.size() && move_obj[i] && i < move_pos.size()) {
        engine::GameObject* icon = move_obj[i].Get();
        engine::Transform* t = icon->GetTransform();
        t->SetLocalPosition({move_pos[i].x, move_pos[i].y, 0});
        t->Rotate(move_Rote[i]);
        // Scale zero is set before the icon is activated, so it grows from nothing instead of
        // showing at full size first.
        t->SetLocalScale(engine::Vector3::Zero());
        icon->SetActive(true);
        // Undoes the tilt given above: an icon turned by 14.4 degrees is turned by -14.4 before it
        // flies off. It must be relative, as an absolute target would leave it at -14.4.
        engine::Vector3 back{-move_Rote[i].x, -move_Rote[i].y, -move_Rote[i].z};
        auto rotateBack = engine::Tweens::LocalRotate(t, back, 0);
        rotateBack.SetRelative();
        // The steps run one after another: grow, shake, straighten, fly to move_end and shrink
        // away. The target is in the parent's local space, like the starting position.
        engine::Tweens::MakeSequence()
            .Append(engine::Tweens::Scale(t, move_Scale[i], 0.1f))
            .Append(engine::Tweens::ShakePosition(t, 0.4f, 5.0f, 5, 50, true, true))
            .Append(rotateBack)
            .Append(engine::Tweens::LocalMove(t, move_end, 0.2f))
            .Append(engine::Tweens::Scale(t, 0.0f, 0.1f));
    }
    dimondsTim += 1;
    // Schedules the next icon while this one is still moving, so the icons overlap in a staggered
    // burst.
    Invoke("DimondsIconAni", 0.07f);
}
