// A seeded `squad play` killed at every change it makes to its data folder, and relaunched.
// A process killed just before a change leaves the folder exactly as the changes before it
// left it, so one run records that folder before each change; a relaunch on each copy must
// find every save as it was before the commit under way or as it was after it. And every
// purchase and claim of the run is one commit with what it paid or granted, so no kill can
// pay twice or lose what was paid.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "data/rsa_encryption.h"
#include "data/write_read_d_json_data.h"
#include "engine/engine_all.h"
#include "scenes/game_services.h"
#include "support/data_world.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Json;
using testing_support::NewTempFolder;
using testing_support::ReadFile;
using testing_support::WriteFile;

using Folder = std::map<std::string, std::string>;  // file name -> bytes
using Saves = std::map<std::string, Json>;          // save file name -> its JSON

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The folder's files that the game wrote (the publisher SDK's log aside).
Folder Files(const fs::path& dir) {
    Folder out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().filename() != "analytics.log")
            out[e.path().filename().string()] = ReadFile(e.path());
    return out;
}

// Whether a commit is under way: a new file, a temporary file or the journal is in the folder.
bool CommitUnderWay(const Folder& files) {
    for (const auto& [name, bytes] : files)
        if (EndsWith(name, WriteReadDJsonData::kNewSuffix) || EndsWith(name, ".tmp") ||
            name == WriteReadDJsonData::kJournalName)
            return true;
    return false;
}

Saves SavesOf(const Folder& files) {
    Saves out;
    for (const auto& [name, bytes] : files)
        if (EndsWith(name, ".json"))
            out[name] = engine::json::Parse(RSAEncryption::Decipher(bytes));
    return out;
}

const engine::DateTime kStart = engine::DateTime::FromParts(2026, 12, 30, 9, 0, 0);

// The folder as a relaunch leaves it before the game's first frame: the save service has
// settled what a kill cut short and every manager has read its save (what they save at start
// is not committed yet). With the game, it then plays a few frames, which must log no error;
// without, the save service starts alone.
Folder Relaunch(const Folder& killed, bool game, std::string& errors) {
    const fs::path dir = NewTempFolder("killed");
    for (const auto& [name, bytes] : killed) WriteFile(dir / name, bytes);
    Folder settled;
    {
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        cfg.persistentDataPath = dir.string();
        cfg.clock = std::make_shared<engine::ManualClock>(kStart);
        engine::Engine e(cfg);
        if (game)
            GameServices::CreateRoot();
        else
            engine::GameObject::Create("saves")->AddComponent<WriteReadDJsonData>();
        settled = Files(dir);
        if (game) e.RunFrames(3);
        for (const std::string& error : engine::Debug::Errors()) errors += error + "\n";
    }
    fs::remove_all(dir);
    return settled;
}

int64_t Num(const Saves& s, const std::string& file, const std::string& key) {
    auto it = s.find(file);
    if (it == s.end() || !it->second.is_object()) return 0;
    return it->second.value(key, static_cast<int64_t>(0));
}

int64_t Gold(const Saves& s) {
    return Num(s, "PlayerDataManage.json", "Gold");
}
int64_t Diamonds(const Saves& s) {
    return Num(s, "PlayerDataManage.json", "Diamonds");
}
int64_t Props(const Saves& s, int type = 0) {
    int64_t n = 0;
    auto it = s.find("PlayerDataManage.json");
    if (it == s.end() || !it->second.contains("_propdata") || !it->second["_propdata"].is_array())
        return 0;
    for (const Json& p : it->second["_propdata"])
        if (type == 0 || p.at("_type") == type) n += p.at("_number").get<int64_t>();
    return n;
}
// How many entries of a saved list hold the flag.
int64_t Flagged(const Saves& s, const std::string& file, const std::string& flag) {
    auto it = s.find(file);
    if (it == s.end() || !it->second.is_array()) return 0;
    int64_t n = 0;
    for (const Json& e : it->second) n += e.value(flag, false);
    return n;
}
int64_t Size(const Saves& s, const std::string& file) {
    auto it = s.find(file);
    return it == s.end() || !it->second.is_array() ? 0 : static_cast<int64_t>(it->second.size());
}
int64_t Signed(const Saves& s) {
    auto it = s.find("SevenDaySigned.json");
    if (it == s.end() || !it->second.contains("_signedList")) return 0;
    int64_t n = 0;
    for (const auto& [day, done] : it->second["_signedList"].items()) n += done.get<bool>();
    return n;
}
int64_t AchievementLevels(const Saves& s) {
    auto it = s.find("AchievementDataManage.json");
    if (it == s.end() || !it->second.is_array()) return 0;
    int64_t n = 0;
    for (const Json& a : it->second) n += a.value("Level", 0) + a.value("Is_Receive", false);
    return n;
}
int64_t RoleSum(const Saves& s, const std::string& key) {
    auto it = s.find("RolesDataManage.json");
    if (it == s.end() || !it->second.is_object()) return 0;
    int64_t n = 0;
    for (const auto& [type, role] : it->second.items()) n += role.value(key, 0);
    return n;
}
bool GiftTaken(const Saves& s, int id) {
    auto it = s.find("GigtPakage.json");
    if (it == s.end() || !it->second.contains("_get_gift_list")) return false;
    for (const Json& taken : it->second["_get_gift_list"])
        if (taken == id) return true;
    return false;
}

bool Same(const Saves& a, const Saves& b, const std::vector<std::string>& files) {
    for (const std::string& f : files) {
        auto x = a.find(f), y = b.find(f);
        if ((x == a.end()) != (y == b.end())) return false;
        if (x != a.end() && x->second != y->second) return false;
    }
    return true;
}

// One kind of purchase or claim: how a commit shows it (its mark: the claim taken or the price
// paid, or what it grants where nothing else grants it), whether the rest of it is in the same
// commit, and the files of the mark and of the grant.
struct Moment {
    const char* what;
    std::function<bool(const Saves& before, const Saves& after)> seen;
    std::function<bool(const Saves& before, const Saves& after)> whole;
    std::vector<std::string> markFiles, grantFiles;
};

const char* kProfile = "PlayerDataManage.json";
const char* kChests = "ChestDataManage.json";
const char* kRoles = "RolesDataManage.json";
const char* kWheel = "RouletteDataSave.json";

std::vector<Moment> Moments() {
    auto currencyUp = [](const Saves& b, const Saves& a) {
        return Gold(a) > Gold(b) || Diamonds(a) > Diamonds(b);
    };
    auto fragmentsUp = [](const Saves& b, const Saves& a) {
        return RoleSum(a, "piece_number") > RoleSum(b, "piece_number");
    };
    auto spun = [](const Saves& b, const Saves& a) {
        return Num(a, kWheel, "_free_numer") < Num(b, kWheel, "_free_numer");
    };
    auto owed = [](const Saves& b, const Saves& a) {
        return Num(b, kWheel, "_last_value") == 0 && Num(a, kWheel, "_last_value") > 0;
    };
    // A role of level 1 or more moved up (an unlock from level 0 is free).
    auto levelUp = [](const Saves& b, const Saves& a) {
        auto was = b.find(kRoles), is = a.find(kRoles);
        if (was == b.end() || is == a.end()) return false;
        for (const auto& [type, role] : was->second.items())
            if (role.value("level", 0) >= 1 && is->second.contains(type) &&
                is->second[type].value("level", 0) > role.value("level", 0))
                return true;
        return false;
    };
    return {
        {"sign-in gold and its day mark",
         [](const Saves& b, const Saves& a) { return Signed(a) > Signed(b); },
         [](const Saves& b, const Saves& a) { return Gold(a) > Gold(b); },
         {"SevenDaySigned.json"},
         {kProfile}},
        {"task reward",
         [](const Saves& b, const Saves& a) {
             return Flagged(a, "TaskDataManage.json", "is_receive") >
                    Flagged(b, "TaskDataManage.json", "is_receive");
         },
         currencyUp,
         {"TaskDataManage.json"},
         {kProfile}},
        {"achievement reward",
         [](const Saves& b, const Saves& a) { return AchievementLevels(a) > AchievementLevels(b); },
         currencyUp,
         {"AchievementDataManage.json"},
         {kProfile}},
        {"letter gold",
         [](const Saves& b, const Saves& a) {
             return Size(a, "MailDataManage.json") < Size(b, "MailDataManage.json");
         },
         currencyUp,
         {"MailDataManage.json"},
         {kProfile}},
        {"shop free diamonds",
         [](const Saves& b, const Saves& a) {
             return Num(a, "ShopDataManage.json", "_all_receive_number") >
                    Num(b, "ShopDataManage.json", "_all_receive_number");
         },
         [](const Saves& b, const Saves& a) { return Diamonds(a) > Diamonds(b); },
         {"ShopDataManage.json"},
         {kProfile}},
        {"chest fragments and the chest list",
         [](const Saves& b, const Saves& a) { return Size(a, kChests) < Size(b, kChests); },
         fragmentsUp,
         {kChests},
         {kRoles}},
        {"gift pack 1 and its 300 diamonds, 8000 gold, chest and bombs",
         [](const Saves& b, const Saves& a) { return GiftTaken(a, 1) && !GiftTaken(b, 1); },
         [](const Saves& b, const Saves& a) {
             return Diamonds(a) == Diamonds(b) + 300 && Gold(a) == Gold(b) + 8000 &&
                    Size(a, kChests) == Size(b, kChests) + 1 && Props(a, 1) == Props(b, 1) + 5;
         },
         {"GigtPakage.json"},
         {kProfile, kChests}},
        {"shop chest for 30 diamonds",
         [](const Saves& b, const Saves& a) { return Diamonds(a) == Diamonds(b) - 30; },
         fragmentsUp,
         {kProfile},
         {kRoles}},
        {"prop for 20 diamonds",
         [](const Saves& b, const Saves& a) { return Diamonds(a) == Diamonds(b) - 20; },
         [](const Saves& b, const Saves& a) { return Props(a) == Props(b) + 1; },
         {kProfile},
         {kProfile}},
        // The prize is owed in the spin's commit and paid in a later one, which no longer owes it.
        {"wheel spin and its prize owed",
         [=](const Saves& b, const Saves& a) { return spun(b, a) || owed(b, a); },
         [=](const Saves& b, const Saves& a) { return spun(b, a) && owed(b, a); },
         {kWheel},
         {kWheel}},
        {"wheel prize paid, no longer owed",
         [](const Saves& b, const Saves& a) {
             return Num(b, kWheel, "_last_value") > 0 && Num(a, kWheel, "_last_value") == 0;
         },
         [](const Saves& b, const Saves& a) {
             return Gold(a) > Gold(b) || Diamonds(a) > Diamonds(b) || Props(a) > Props(b) ||
                    Size(a, kChests) > Size(b, kChests);
         },
         {kWheel},
         {kProfile, kChests}},
        {"role level for 50 gold",
         [=](const Saves& b, const Saves& a) {
             return Gold(a) == Gold(b) - 50 || (levelUp(b, a) && Gold(a) >= Gold(b));
         },
         [=](const Saves& b, const Saves& a) { return levelUp(b, a) && Gold(a) < Gold(b); },
         {kProfile},
         {kRoles}},
    };
}

TEST(KillAtEverySave, ARelaunchFindsEachCommitWholeOrNotAtAllAndNothingPaidTwiceOrLost) {
    RSAEncryption::UseShippedKey();
    const fs::path data = NewTempFolder("kill-run");
    // The folder before each change of the run, and the saves at each point between commits.
    struct Kill {
        Folder folder;
        size_t commit;  // the index in `between` of the saves before the commit under way
    };
    std::vector<Kill> kills;
    std::vector<Saves> between;
    WriteReadDJsonData::SetDiskChangeHook([&](WriteReadDJsonData::DiskChange, const std::string&) {
        Folder now = Files(data);
        if (!CommitUnderWay(now)) {
            Saves saves = SavesOf(now);
            if (between.empty() || saves != between.back()) between.push_back(std::move(saves));
        }
        kills.push_back({std::move(now), between.size() - 1});
        return true;
    });
    app::RunOptions options;
    options.seed = 7;
    options.battles = 3;
    options.dataFolder = data.string();
    options.clockStart = kStart;
    options.quiet = true;
    std::ostringstream out;
    const app::RunResult run = app::RunHeadless(options, out);
    WriteReadDJsonData::SetDiskChangeHook(nullptr);
    ASSERT_EQ(run.exitCode, 0) << out.str();
    between.push_back(SavesOf(Files(data)));
    fs::remove_all(data);

    // Every step from one commit to the next holds each purchase and claim whole. One that is
    // not has a kill between its two commits: with its mark (the claim taken, the price paid)
    // first, that kill loses what goes with it; with the rest first, it pays twice.
    const std::vector<Moment> moments = Moments();
    std::map<std::string, int> seen;
    int paidTwice = 0, lost = 0;
    std::vector<const Moment*> in(between.size());  // the moment of each commit, if any
    for (size_t i = 0; i + 1 < between.size(); ++i) {
        const Saves &b = between[i], &a = between[i + 1];
        for (const Moment& m : moments) {
            // A save made for the first time takes nothing yet.
            bool existed = true;
            for (const std::string& f : m.markFiles) existed = existed && b.count(f);
            if (!existed || !m.seen(b, a)) continue;
            ++seen[m.what];
            if (!in[i]) in[i] = &m;
            if (m.whole(b, a)) continue;
            ADD_FAILURE() << m.what << ": not one commit (commit " << i << ")";
            const bool marked = !Same(b, a, m.markFiles);
            const bool grantedBefore = i > 0 && !Same(between[i - 1], b, m.grantFiles);
            const bool markedBefore = i > 0 && !Same(between[i - 1], b, m.markFiles);
            if (marked)
                ++(grantedBefore ? paidTwice : lost);
            else
                ++(markedBefore ? lost : paidTwice);
        }
    }
    for (const Moment& m : moments) EXPECT_GT(seen[m.what], 0) << m.what << " never happened";

    // A relaunch after each kill finds the saves of the commit before or after, never a mix;
    // within a purchase or claim, the game itself relaunches and plays on without an error.
    int tried = 0, mixed = 0, relaunchErrors = 0;
    for (size_t k = 0; k < kills.size(); ++k) {
        const Moment* m = in[kills[k].commit];
        std::string errors;
        const Saves got = SavesOf(Relaunch(kills[k].folder, m != nullptr, errors));
        const Saves& before = between[kills[k].commit];
        const Saves& after = between[std::min(kills[k].commit + 1, between.size() - 1)];
        relaunchErrors += !errors.empty();
        EXPECT_EQ(errors, "") << "relaunch after kill " << k;
        const bool whole = got == before || got == after;
        if (!whole) {
            ++mixed;
            ADD_FAILURE() << "kill " << k << " left a mix of commit " << kills[k].commit
                          << " and the next";
        }
        if (!m) continue;
        ++tried;
        if (whole) continue;
        // Marked (or paid) without what goes with it is lost; the reverse is paid twice.
        const bool marked = Same(got, after, m->markFiles) && !Same(got, before, m->markFiles);
        const bool granted = Same(got, after, m->grantFiles) && !Same(got, before, m->grantFiles);
        if (marked && !granted) ++lost;
        if (!marked && granted) ++paidTwice;
    }
    int purchasesAndClaims = 0;
    for (const auto& [what, count] : seen) purchasesAndClaims += count;
    // The figure the issue asks for.
    std::cout << "killed before each of the run's " << kills.size()
              << " changes to its data folder; " << purchasesAndClaims
              << " purchases and claims of " << seen.size() << " kinds, " << tried
              << " kills inside them: paid twice " << paidTwice << ", lost " << lost
              << "; other mixes " << mixed << ", relaunches with errors " << relaunchErrors << "\n";
    for (const auto& [what, count] : seen) std::cout << "  " << what << ": " << count << "\n";
    EXPECT_EQ(paidTwice, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(tried, 0);
}

}  // namespace
