// `squad play` on the stages that bring the bosses whose clips strike: each boss arrives, the
// autopilot's squad brings it down, and the run ends by itself without an error.
#include "support/squad_run.h"

using engine::json::Json;
using testing_support::Count;

namespace {

class ClipBossPlay : public testing_support::SquadRun {
  protected:
    // A player who has reached `newest` with every role trained to `level`.
    void VeteranAt(int newest, int level) const {
        ProfileAt(newest, 20);
        Json roles = Json::object();
        const char* names[] = {"RIFLEMAN", "SGMAN",     "MEDIC",     "GRENADIER", "BAZOOKA",
                               "FIREBAT",  "DOGROBBER", "COMMANDER", "SNIPER"};
        for (int i = 0; i < 9; ++i)
            roles[names[i]] = Json{{"type", i + 1},
                                   {"level", level},
                                   {"MaxLevel", 50},
                                   {"piece_number", 0},
                                   {"is_advanced", 0}};
        WriteSave("RolesDataManage.json", roles);
    }
};

TEST_F(ClipBossPlay, EachBossArrivesAndIsBroughtDown) {
    const struct {
        int stage;
        const char* boss;
        int bosses;  // boss 124's copy is a boss of its own
    } rows[] = {
        {1017, "boss arrives: Flame Leaper with ", 1},
        {1020, "boss arrives: Cleaver with ", 1},
        {1023, "boss arrives: Brood Gunner", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stage);
        VeteranAt(1023, 50);
        Outcome r = Squad("--battles 1 --seed 7 --stage " + std::to_string(row.stage));
        EXPECT_TRUE(r.Has("battle on stage " + std::to_string(row.stage))) << r.out;
        EXPECT_EQ(Count(r.out, row.boss), row.bosses) << r.out;
        // Each kill is told once, by its boss's death.
        EXPECT_EQ(Count(r.out, "boss dies: "), row.bosses) << r.out;
        EXPECT_EQ(Count(r.out, "boss down"), 0) << r.out;
        EXPECT_TRUE(r.Has("victory on stage " + std::to_string(row.stage))) << r.out;
    }
}

}  // namespace
