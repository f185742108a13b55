#include "battle_ui/battle_ui_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/neighbour_calls.h"

namespace {
BattleUiCallTrace* Trace() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? &e->GetSystem<BattleUiCallTrace>() : nullptr;
}
const std::vector<BattleUiCallTrace::Entry> kNone;
}  // namespace

void BattleUiCallTrace::Note(std::string call, std::string detail) {
    BattleUiCallTrace* t = Trace();
    if (!t) return;
    if (t->entries_.size() >= kKeep) t->entries_.erase(t->entries_.begin());
    t->entries_.push_back({std::move(call), std::move(detail)});
}

const std::vector<BattleUiCallTrace::Entry>& BattleUiCallTrace::Entries() {
    BattleUiCallTrace* t = Trace();
    return t ? t->entries_ : kNone;
}

int BattleUiCallTrace::Count(std::string_view call, std::string_view detail) {
    const auto& e = Entries();
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const Entry& x) {
        return x.call == call && (detail.empty() || x.detail == detail);
    }));
}

namespace BattleUiServices {

void ButtonScale(engine::GameObject*) {
    BattleUiCallTrace::Note("ButtonScale");
}
void AddTriggersListenerLight(engine::GameObject*) {}
bool IsWaiting() {
    return false;
}
std::string UnitConversion(int64_t number) {
    return std::to_string(number);
}
std::string ToDateMinutes(float seconds) {
    int s = std::max(0, static_cast<int>(seconds));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60 % 100, s % 60);
    return buf;
}
bool IsFullScreen() {
    return false;
}
void InitGameingCoin() {
    BattleUiCallTrace::Note("InitGameingCoin");
}
void AddGameingCoin(int64_t value, engine::Vector2) {
    BattleUiCallTrace::Note("AddGameingCoin", std::to_string(value));
}
void ResetLastGameStateFor(int) {}

void PlayEffectSound(std::string_view name) {
    BattleUiCallTrace::Note("PlayEffecctSound", std::string(name));
}

void ClickVideoAds(const std::string& type, VideoCallback) {
    BattleUiCallTrace::Note("ClickVideoAds", type);
}
bool IsVideoReady(const std::string& type) {
    BattleUiCallTrace::Note("IsVideoReady", type);
    return false;
}
void OpenLoading() {
    BattleUiCallTrace::Note("OpenLoading");
}
void CloseLoading() {
    BattleUiCallTrace::Note("CloseLoading");
}
void OpenLoadFailed() {
    BattleUiCallTrace::Note("OpenLoadFailed");
}

std::vector<TaskRow> TaskList() {
    return {};
}
void GuideSet8Obj(bool) {}
bool IsRoleAdvanced(int) {
    return false;
}

}  // namespace BattleUiServices
