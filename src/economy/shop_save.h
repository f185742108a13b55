// The shop's free-diamond state: the next claim's amount and time, and today's claims.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"
#include "engine/time/clock.h"

struct ShopSave {
    int _shop_diamond = 2;
    std::string _shop_time = "0:0:0";  // a time alone reads as today at that time
    int _receive_number = 0;
    int _max_receive_number = 5;
    int _all_receive_number = 0;

    // The current local time is later than the next claim's time.
    bool IsOverdue() const;
    // The wait left; zero when overdue.
    engine::TimeSpan RemainingTime() const;
    engine::DateTime ShopTime() const;
    // `_shop_time` read back; none when it is in neither stored form.
    std::optional<engine::DateTime> ReadShopTime() const;
};

ENGINE_JSON_RECORD(ShopSave, _shop_diamond, _shop_time, _receive_number, _max_receive_number,
                   _all_receive_number)
