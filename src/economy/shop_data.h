// One shop row as the shop window shows it: a pack's diamonds or a chest's id, and its price.
#pragma once

struct ShopData {
    int _diamond = 0;
    float _price = 0;
};
