// Profile of a player logged in through a social network. Nothing in the game fills it, so it
// stays empty and its readers skip it.
#pragma once

#include <string>

struct UserDataStruct {
    std::string nickname;
    std::string email;
    std::string picURL;
    std::string picLocalPath;
    std::string language;
    std::string country;
};
