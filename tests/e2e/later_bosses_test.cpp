// `squad play` on the stages whose last wave brings boss 116, the brothers 117 and 118, and
// boss 119: each boss arrives and dies in the transcript and the battle is won.
#include "support/squad_run.h"

namespace testing_support {
namespace {

class LaterBossPlay : public SquadRun {};

TEST_F(LaterBossPlay, EachLaterBossArrivesAndDies) {
    const struct {
        int stage;
        std::vector<std::string> bosses;
    } rows[] = {
        {1016, {"Boss_116"}},
        {1019, {"Boss_117", "Boss_118"}},
        {1022, {"Boss_119"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stage);
        ProfileAt(row.stage, 12);
        const std::string stage = std::to_string(row.stage);
        Outcome r = Squad("--battles 1 --seed 7 --stage " + stage);
        EXPECT_TRUE(r.Has("battle on stage " + stage)) << r.out;
        for (const std::string& boss : row.bosses) {
            EXPECT_TRUE(r.Has("boss arrives: " + boss)) << r.out;
            EXPECT_TRUE(r.Has("boss dies: " + boss)) << r.out;
        }
        EXPECT_TRUE(r.Has("victory on stage " + stage)) << r.out;
    }
}

}  // namespace
}  // namespace testing_support
