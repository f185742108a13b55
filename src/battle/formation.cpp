/*
 * Turns a member's index into an offset on the ground plane, with y at 0, by the chosen formation
 * rule.
 */
#include "battle/formation.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/random.h"

int Formation::Col = 3;

engine::Vector3 Formation::Compute(int myid, int allCount, FormationType formationType) {
    switch (formationType) {
        case FormationType::Will:
            return {engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)};
        case FormationType::Square: {
            // The root is rounded down: 10 members give rows of 3, and member 7 stands at x 1, z
            // 2. The minimum of 1 keeps the division valid for a count of 0.
            int c = static_cast<int>(std::sqrt(static_cast<float>(allCount)));
            if (c < 1) c = 1;
            return {static_cast<float>(myid % c), 0, static_cast<float>(myid / c)};
        }
        case FormationType::Rank: {
            int c = Col < 1 ? 1 : Col;
            return {static_cast<float>(myid % c), 0, static_cast<float>(myid / c)};
        }
        case FormationType::Surround: {
            int followers = allCount - 1 < 1 ? 1 : allCount - 1;
            // One member is left out of the circle: with allCount 5, ids 0 to 3 get 90, 180, 270
            // and 360 degrees.
            int angle = ((myid + 1) * 360) / followers;
            return engine::Quaternion::AngleAxis(static_cast<float>(angle), engine::Vector3::Up()) *
                   engine::Vector3::Right();
        }
        case FormationType::Line:
        default:
            return {0, 0, static_cast<float>(myid)};
    }
}
