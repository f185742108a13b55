// What a `squad play` transcript says came in and went out: battle rewards, claims, sign-ins,
// gift packs, the wheel (a prize paid at launch too), the daily video prop and the shop's free
// diamonds in; levels, advances, chests and props bought out. A run on a fresh profile ends with
// exactly this balance.
#pragma once

#include <map>
#include <regex>
#include <string>

namespace testing_support {

struct Ledger {
    long long gold = 0;
    long long diamonds = 0;
    long long chests = 0;                    // chests granted
    std::map<std::string, long long> props;  // "bomb", "slow-down", "time acceleration", ...
};

// An item's name in the singular: "bombs" and "bomb" are one kind.
inline std::string Singular(std::string name) {
    if (name.size() > 1 && name.back() == 's') name.pop_back();
    return name;
}

inline Ledger LedgerOf(const std::string& out) {
    Ledger l;
    const auto add = [&](long long n, const std::string& what) {
        const std::string kind = Singular(what);
        if (kind == "gold")
            l.gold += n;
        else if (kind == "diamond")
            l.diamonds += n;
        else if (kind == "chest" ||
                 (kind.size() > 6 && kind.compare(kind.size() - 6, 6, " Chest") == 0))
            l.chests += n;
        else
            l.props[kind] += n;
    };
    const auto each = [&](const char* pattern, auto&& f) {
        const std::regex re(pattern);
        for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it) f(*it);
    };
    each(R"(rewards: \+(\d+) gold, \+(\d+) diamonds?)", [&](const std::smatch& m) {
        add(std::stoll(m[1]), "gold");
        add(std::stoll(m[2]), "diamonds");
    });
    // A grant's line lists what it gave: "claimed task 103: 5 diamonds, 400 gold",
    // "took gift pack 4: 150 diamonds, 1 Rare Chest", "the wheel gave 5 diamonds; ...",
    // "the daily video prop gave 1 bomb".
    each(
        R"((?:claimed [a-z]+ \d+|signed in day \d+|took the full-attendance reward|took gift pack \d+|the wheel gave|the daily video prop gave)(?::)? ([^;\n]*))",
        [&](const std::smatch& m) {
            const std::string items = m[1];
            const std::regex item(
                R"((\d+) (gold|diamonds?|chests?|[A-Z][a-z]+ Chests?|bombs?|slow-downs?|time accelerations?|signal guns?))");
            for (std::sregex_iterator p(items.begin(), items.end(), item), end; p != end; ++p)
                add(std::stoll((*p)[1]), (*p)[2]);
        });
    each(R"(claim (\d+) free diamonds? in the shop)",
         [&](const std::smatch& m) { add(std::stoll(m[1]), "diamonds"); });
    each(R"(trade \d+ medals? for (\d+) diamonds?)",
         [&](const std::smatch& m) { add(std::stoll(m[1]), "diamonds"); });
    each(R"((?:bought level \d+ of|advanced) \w+ for (\d+) gold, (\d+) diamonds?)",
         [&](const std::smatch& m) {
             add(-std::stoll(m[1]), "gold");
             add(-std::stoll(m[2]), "diamonds");
         });
    each(R"(buy 1 [^\n]*? for (\d+) diamonds?)",
         [&](const std::smatch& m) { add(-std::stoll(m[1]), "diamonds"); });
    return l;
}

}  // namespace testing_support
