#include "app/wording.h"

#include "data/read_text_config.h"

namespace app {

namespace {

// The English text of a row of the localisation table; empty when the table is not loaded or
// lacks the row.
std::string English(std::string_view type, std::string_view key) {
    const ReadTextConfig* texts = ReadTextConfig::_instance.Get();
    if (!texts || !texts->IsLoaded()) return {};
    for (const auto& row : texts->textFileClass.TextFlieData)
        if (row.Type == type && row.KEY == key) return row.Eng;
    return {};
}

}  // namespace

std::string Counted(int64_t n, std::string_view one, std::string_view many) {
    std::string text = std::to_string(n) + " ";
    if (n == 1 || n == -1) return text.append(one);
    if (many.empty()) return text.append(one).append("s");
    return text.append(many);
}

std::string RoleName(DataStruct::RoleType type) {
    const int t = static_cast<int>(type);
    std::string name = English("角色名", "角色" + std::to_string(1000 + t) + "名称");
    return name.empty() ? "role " + std::to_string(t) : name;
}

std::string ChestName(int chestId) {
    std::string name = English("宝箱名", "宝箱" + std::to_string(chestId) + "名称");
    return name.empty() ? "chest " + std::to_string(chestId) : name;
}

std::string BossName(int key, bool copy) {
    // The names the stage descriptions give each stage's boss; 118 is the brother 117 calls up.
    static const struct {
        int key;
        const char* name;
    } kBosses[] = {{101, "Butcher"},       {102, "Hammer"},
                   {103, "Ripper"},        {104, "Armoured Butcher"},
                   {105, "Rot Behemoth"},  {106, "Gale"},
                   {107, "Leaper"},        {108, "Bomber"},
                   {109, "Venom"},         {110, "Summoner"},
                   {111, "Old Butcher"},   {116, "Sweeper"},
                   {117, "Rage Brother"},  {118, "Rage Brother (the thrower)"},
                   {119, "Splitter"},      {120, "Diver"},
                   {121, "Wallbuilder"},   {122, "Flame Leaper"},
                   {123, "Cleaver"},       {124, "Brood Gunner"}};
    std::string name = "boss " + std::to_string(key);
    for (const auto& b : kBosses)
        if (b.key == key) name = b.name;
    return copy ? name + "'s copy" : name;
}

}  // namespace app
