// The gold and diamonds a `squad play` transcript says came in and went out: battle rewards,
// claims, sign-ins and the shop's free diamonds in; levels, advances, chests and props bought
// out. A run on a fresh profile ends with exactly this balance.
#pragma once

#include <regex>
#include <string>

namespace testing_support {

struct Ledger {
    long long gold = 0;
    long long diamonds = 0;
};

inline Ledger LedgerOf(const std::string& out) {
    Ledger l;
    const auto add = [&](long long n, const std::string& what) {
        (what == "gold" ? l.gold : l.diamonds) += n;
    };
    const auto each = [&](const char* pattern, auto&& f) {
        const std::regex re(pattern);
        for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it) f(*it);
    };
    each(R"(rewards: \+(\d+) gold, \+(\d+) diamonds)", [&](const std::smatch& m) {
        add(std::stoll(m[1]), "gold");
        add(std::stoll(m[2]), "diamonds");
    });
    // A claim's line lists every reward it granted: "claimed task 103: 5 diamonds, 400 gold".
    each(R"((?:claimed [a-z]+ \d+|signed in day \d+|took the full-attendance reward): ([^\n]*))",
         [&](const std::smatch& m) {
             const std::string rewards = m[1];
             const std::regex part(R"((\d+) (gold|diamonds))");
             for (std::sregex_iterator p(rewards.begin(), rewards.end(), part), end; p != end; ++p)
                 add(std::stoll((*p)[1]), (*p)[2]);
         });
    each(R"(claim (\d+) free diamonds in the shop)",
         [&](const std::smatch& m) { add(std::stoll(m[1]), "diamonds"); });
    each(R"(trade \d+ medals for (\d+) diamonds)",
         [&](const std::smatch& m) { add(std::stoll(m[1]), "diamonds"); });
    each(R"((?:bought level \d+ of|advanced) \w+ for (\d+) gold, (\d+) diamonds)",
         [&](const std::smatch& m) {
             add(-std::stoll(m[1]), "gold");
             add(-std::stoll(m[2]), "diamonds");
         });
    each(R"(buy (?:chest|prop) \d+ for (\d+) diamonds)",
         [&](const std::smatch& m) { add(-std::stoll(m[1]), "diamonds"); });
    return l;
}

}  // namespace testing_support
