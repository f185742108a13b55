// The plain novice-guide file "GuideData.Json".
#include "data/guide_data.h"

#include <gtest/gtest.h>

#include "support/data_world.h"

namespace {

using testing_support::DataWorld;
using testing_support::ReadFile;
using testing_support::WriteFile;

// The comparison is of the exact text, so the four-space indent and the missing final line break
// are part of the format.
TEST(GuideFile, AFirstRunCreatesTheFileAtStepZero) {
    DataWorld w;
    w.Launch();
    EXPECT_EQ(GuideData::_instence->GetSetp(), 0);
    EXPECT_EQ(ReadFile(w.data / "GuideData.Json"), "{\n    \"GuideStep\": 0\n}");
    EXPECT_EQ(GuideData::_instence->jsonName, (w.data / "GuideData.Json").string());
}

TEST(GuideFile, AStepWrittenEarlierIsReadBack) {
    DataWorld w;
    WriteFile(w.data / "GuideData.Json", "{\"GuideStep\": 2}");
    w.Launch();
    EXPECT_EQ(GuideData::_instence->GetSetp(), 2);
    // The debug key rewrites the step it holds.
    engine::Input::TapKey(engine::KeyCode::X);
    w.Step(2);
    // The file was seeded on one line. The indented form shows it was written again, with the step
    // unchanged.
    EXPECT_EQ(ReadFile(w.data / "GuideData.Json"), "{\n    \"GuideStep\": 2\n}");
    GuideData::_instence->SetGuideStep(1);
    EXPECT_EQ(GuideData::_instence->GetSetp(), 1);
    // A new launch still finds step 1, so SetGuideStep had reached the file and not just memory.
    w.Launch();
    EXPECT_EQ(GuideData::_instence->GetSetp(), 1);
}

// WriteJsonData replaces an existing file but does not create one.
TEST(GuideFile, WritingWhereNoFileIsWritesNothing) {
    DataWorld w;
    w.Launch();
    std::string elsewhere = (w.data / "Other.Json").string();
    GuideData::_instence->WriteJsonData(GuideStruct{3}, elsewhere);
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
}

// An empty file is not valid JSON. It is kept under the name with ".unreadable" added, and a fresh
// file at step 0 takes its place.
TEST(GuideFile, AnUnreadableFileIsKeptAsideAndTheGuideStartsAtZero) {
    DataWorld w;
    WriteFile(w.data / "GuideData.Json", "");
    w.Launch();
    EXPECT_EQ(GuideData::_instence->GetSetp(), 0);
    EXPECT_TRUE(std::filesystem::exists(w.data / "GuideData.Json.unreadable"));
    EXPECT_EQ(ReadFile(w.data / "GuideData.Json"), "{\n    \"GuideStep\": 0\n}");
    EXPECT_EQ(DataWorld::CountLog("GuideData.Json cannot be read"), 1);
}

}  // namespace
