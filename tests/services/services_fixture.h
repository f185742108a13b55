// A fresh engine with the game's templates registered and the persistent root made, stepped
// once so that every service has started.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine_all.h"
#include "scenes/game_registry.h"
#include "scenes/persistent_root.h"
#include "support/engine_fixture.h"

namespace testing_support {

class ServicesTest : public EngineTest {
  protected:
    explicit ServicesTest(engine::EngineConfig cfg = QuietConfig()) : EngineTest(std::move(cfg)) {
        RegisterGame();
        root_ = CreatePersistentRoot();
        Step();
    }
    engine::GameObject* Root() const { return root_.Get(); }

    engine::Ref<engine::GameObject> root_;
};

}  // namespace testing_support
