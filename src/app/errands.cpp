#include <algorithm>

#include "app/errand.h"

namespace app {

namespace {
std::vector<ErrandEntry>& Entries() {
    static std::vector<ErrandEntry> entries;  // filled by static initialisers: made on first use
    return entries;
}
std::vector<ErrandEntry> ByRank() {
    std::vector<ErrandEntry> sorted = Entries();
    // Registration order follows the link order: ties go by name so the list stays the same.
    std::sort(sorted.begin(), sorted.end(), [](const ErrandEntry& a, const ErrandEntry& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
    });
    return sorted;
}
}  // namespace

bool RegisterErrand(ErrandEntry entry) {
    Entries().push_back(std::move(entry));
    return true;
}

std::vector<std::unique_ptr<Errand>> MakeErrands() {
    std::vector<std::unique_ptr<Errand>> out;
    for (const ErrandEntry& e : ByRank()) out.push_back(e.make());
    return out;
}

std::vector<std::string> ErrandNames() {
    std::vector<std::string> out;
    for (const ErrandEntry& e : ByRank()) out.push_back(e.name);
    return out;
}

}  // namespace app
