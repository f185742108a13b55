#include "app/wording.h"

#include <map>
#include <utility>

#include "data/read_text_config.h"
#include "economy/chest_unit.h"
#include "engine/resources/resources.h"

namespace app {

namespace {

// The English text of a row of the localisation table; empty when the table cannot be read or
// lacks the row. The table is read here once, as the game's own copy loads only a few frames
// into the launch, after the first lines are told.
std::string English(const std::string& type, const std::string& key) {
    static std::map<std::pair<std::string, std::string>, std::string> table;
    if (table.empty()) {
        const std::string file = ReadTextConfig::FileOf(DeviceLanguage::English);
        if (auto text = engine::Resources::LoadStreamingText(file)) {
            try {
                const auto rows =
                    engine::json::FromJson<DataStruct::TextFileClass>(engine::json::Parse(*text));
                for (const auto& row : rows.TextFlieData) table[{row.Type, row.KEY}] = row.Eng;
            } catch (const engine::json::JsonError&) {
                table.clear();  // the game's own reader logs what is wrong with it
            }
        }
    }
    auto it = table.find({type, key});
    return it == table.end() ? std::string() : it->second;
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
    // An upgraded chest (the better reward's) shows the name of the chest it upgrades.
    const int shown = ChestUnit::GetDataNumber(chestId);
    std::string name = English("宝箱名", "宝箱" + std::to_string(shown) + "名称");
    return name.empty() ? "chest " + std::to_string(chestId) : name;
}

std::string BossName(int key, bool copy) {
    // The names the stage descriptions give each stage's boss; 118 is the brother 117 calls up.
    static const struct {
        int key;
        const char* name;
    } kBosses[] = {{101, "Butcher"},      {102, "Hammer"},
                   {103, "Ripper"},       {104, "Armoured Butcher"},
                   {105, "Rot Behemoth"}, {106, "Gale"},
                   {107, "Leaper"},       {108, "Bomber"},
                   {109, "Venom"},        {110, "Summoner"},
                   {111, "Old Butcher"},  {116, "Sweeper"},
                   {117, "Rage Brother"}, {118, "Rage Brother (the thrower)"},
                   {119, "Splitter"},     {120, "Diver"},
                   {121, "Wallbuilder"},  {122, "Flame Leaper"},
                   {123, "Cleaver"},      {124, "Brood Gunner"}};
    std::string name = "boss " + std::to_string(key);
    for (const auto& b : kBosses)
        if (b.key == key) name = b.name;
    return copy ? name + "'s copy" : name;
}

}  // namespace app
