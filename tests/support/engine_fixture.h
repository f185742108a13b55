// A fresh engine per test, quiet, with a fixed seed and its own temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine_all.h"

namespace testing_support {

inline engine::EngineConfig QuietConfig() {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    cfg.seed = 7;
    return cfg;
}

class EngineTest : public ::testing::Test {
  protected:
    explicit EngineTest(engine::EngineConfig cfg = QuietConfig())
        : engine_(std::make_unique<engine::Engine>(std::move(cfg))) {}
    engine::Engine& E() { return *engine_; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine_->RunFrames(frames, dt); }
    // Seconds of real time at 60 frames a second.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
