#include "economy/gift_data.h"

#include "economy/economy_clock.h"
#include "economy/gift_pakage_data_manager.h"

namespace {

// A missing or unreadable date counts as long past: the pack's window is over and a
// limited-time pack starts a new cycle, which writes sound dates again.
engine::DateTime At(const std::optional<std::string>& text) {
    if (text)
        if (auto t = EconomyClock::Parse(*text)) return *t;
    return engine::DateTime{};
}

GiftPakageDataManager* Manager() {
    return GiftPakageDataManager::_instence.Get();
}

void Save() {
    if (auto* m = Manager()) m->SavaData();
}

}  // namespace

engine::TimeSpan GiftData::RemainingTime() const {
    return At(DisapperTime) - engine::Clock::Now();
}

engine::TimeSpan GiftData::RefreshingTime() const {
    return At(RefreshTime) - engine::Clock::Now();
}

engine::TimeSpan GiftData::GetStartTime() const {
    return engine::Clock::Now() - At(StartTime);
}

bool GiftData::IsShow() {
    GiftPakageDataManager* manager = Manager();
    if (GetStartTime().ms < 0) _is_show = false;
    // An ended window hides the pack by its dates; the done list holds only packs taken.
    if (RemainingTime().ms < 0 && is_showed) _is_show = false;
    if (_gift_type == 2) {
        if (RefreshingTime().ms < 0) {
            if (manager)
                manager->UpdateTime();
            else
                UpdateTime();
        } else {
            _is_show = RemainingTime().ms >= 0;
        }
    }
    if (_gift_type == 1 && !_is_show && !is_showed && GetStartTime().ms > 0) UpdateTimeByFir();
    // A pack seen in its window and hidden while the clock stood before it (a clock set back)
    // is on offer again once the clock is back inside the window.
    if (_gift_type == 1 && !_is_show && is_showed && GetStartTime().ms >= 0 &&
        RemainingTime().ms >= 0)
        _is_show = true;
    if (_is_show) is_showed = true;
    if (manager && manager->_sava_data.IsDone(_id)) _is_show = false;
    Save();
    return _is_show;
}

void GiftData::UpdateTime() {
    engine::DateTime now = engine::Clock::Now();
    _is_show = true;
    StartTime = EconomyClock::Text(now);
    DisapperTime = EconomyClock::Text(now.AddDays(2));
    RefreshTime = EconomyClock::Text(now.AddDays(3));
    Save();
}

void GiftData::UpdateTimeByFir() {
    engine::DateTime now = engine::Clock::Now();
    is_showed = true;
    _is_show = true;
    StartTime = EconomyClock::Text(now);
    DisapperTime = EconomyClock::Text(now.AddDays(2));
    Save();
}
