/*
 * Measures shapes against each other through two distance routines, segment to segment and segment
 * to oriented box, both answering squared distances. CoreEnds reduces a round shape to its
 * segment, Separation picks the routine and takes off the radii, and the overlap and sweep tests
 * read the sign of what is left. Two boxes go through a separating-axis test instead, with a zero
 * move for a plain overlap. Raycast solves its own equations for each kind and needs the segment
 * routine just for capsules. Nothing is kept between calls.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Serves as a bound for squared lengths, for single components about to be divided by and, scaled
// by a * e, for the parallel test, so a change here shifts all of these.
constexpr float kTiny = 1e-12f;

float Clamp01(float x) {
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}

// Closest points of the segments p1-q1 and p2-q2 (either may be a point): the squared
// distance, with the parameters of the closest points on each.
float SegmentSegmentSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, float& s, float& t) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    // Points are sorted out first because the general case divides by both a and e.
    if (a <= kTiny && e <= kTiny) {
        s = t = 0;
        return r.SqrMagnitude();
    }
    if (a <= kTiny) {
        s = 0;
        t = Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            t = 0;
            s = Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // The denominator is a * e times the squared sine of the angle, so the bound is
            // relative and long segments are judged like short ones. For parallel segments s = 0
            // is as good a start as another, and t follows from it.
            s = denom > kTiny * a * e ? Clamp01((b * f - c * e) / denom) : 0;
            // The best t for this s may leave [0, 1]; it is then pinned to an end and s is solved
            // again for that end. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s is 1.5 clamped to 1
            // and t is -0.5, so t becomes 0, s stays 1 and the answer is 2.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

// Coordinates along the box's axes, measured from its centre. Distances survive the change because
// the axes are unit and at right angles, so results found here hold in the world too.
Vector3 BoxLocal(const WorldShape& box, Vector3 p) {
    Vector3 d = p - box.a;
    return {Vector3::Dot(d, box.axis[0]), Vector3::Dot(d, box.axis[1]),
            Vector3::Dot(d, box.axis[2])};
}

float PointBoxSqLocal(Vector3 p, Vector3 h) {
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        // How far the point lies beyond the face pair of this axis; a point within every pair sums
        // to 0. With half extents of 1, the point (3, 0.5, 0) gives 2 * 2 = 4.
        float o = std::fabs(p[i]) - h[i];
        if (o > 0) sum += o * o;
    }
    return sum;
}

// Squared distance from the segment p-q to the box, exactly: the squared distance along the
// segment is a convex piecewise quadratic whose pieces change where a coordinate crosses a
// face plane. Answers the parameter of the closest point too.
float SegmentBoxSq(const WorldShape& box, Vector3 p, Vector3 q, float& u) {
    Vector3 lp = BoxLocal(box, p), lq = BoxLocal(box, q);
    Vector3 e = lq - lp;
    float cuts[8];
    int n = 0;
    cuts[n++] = 0;
    cuts[n++] = 1;
    for (int i = 0; i < 3; ++i) {
        // A coordinate that does not change crosses no face plane, and dividing by it would give a
        // useless cut.
        if (std::fabs(e[i]) < kTiny) continue;
        for (float sgn : {-1.0f, 1.0f}) {
            // With a half extent of 1, a start at -3 and a change of 4, the planes are crossed at
            // 0.5 and 1; the second is left out, being an end already listed.
            float c = (sgn * box.half[i] - lp[i]) / e[i];
            if (c > 0 && c < 1) cuts[n++] = c;
        }
    }
    for (int i = 1; i < n; ++i)  // insertion sort of at most eight values
        for (int j = i; j > 0 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    auto at = [&](float w) { return PointBoxSqLocal(lp + e * w, box.half); };
    float best = at(0);
    u = 0;
    auto consider = [&](float w) {
        float d = at(w);
        if (d < best) {
            best = d;
            u = w;
        }
    };
    // The far end is tried before the inner pieces and a later candidate must be strictly closer,
    // so a segment that ends inside the box answers u = 1, not the place where it enters.
    consider(1);
    for (int k = 0; k + 1 < n; ++k) {
        float u0 = cuts[k], u1 = cuts[k + 1];
        if (u1 - u0 <= 0) continue;
        // No coordinate crosses a face plane within a piece, so its midpoint tells which faces the
        // whole piece lies beyond.
        Vector3 mid = lp + e * ((u0 + u1) * 0.5f);
        float qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            float off;
            if (mid[i] > box.half[i])
                off = lp[i] - box.half[i];
            else if (mid[i] < -box.half[i])
                off = lp[i] + box.half[i];
            else
                continue;
            qa += e[i] * e[i];
            qb += 2 * off * e[i];
        }
        // The squared distance on this piece is qa * w * w + qb * w plus a constant, lowest at -qb
        // / (2 * qa). The clamp keeps the candidate where that formula holds; a flat piece needs
        // no candidate but its ends.
        if (qa > kTiny) consider(std::clamp(-qb / (2 * qa), u0, u1));
        consider(u0);
    }
    return best;
}

// A sphere or box yields two equal ends, which the segment routines take as a point.
void CoreEnds(const WorldShape& s, Vector3 offset, Vector3& p, Vector3& q) {
    p = s.a + offset;
    q = (s.kind == WorldShape::Kind::Capsule ? s.b : s.a) + offset;
}

// Separating-axis test of two boxes, one moving: the first fraction of the move at which they
// overlap. The candidate axes do not depend on a translation, so each axis allows an interval
// of the move and the boxes overlap exactly on the intersection of those intervals.
std::optional<float> BoxBoxSweep(const WorldShape& s, Vector3 move, const WorldShape& o) {
    float t0 = 0, t1 = 1;
    // Narrows [t0, t1] to the part of the move where the projections on n overlap, answering false
    // once nothing is left. With r = 2, d = -5 and m = 10 the axis allows 0.3 to 0.7.
    auto test = [&](Vector3 n) {
        float ra = 0, rb = 0;
        for (int k = 0; k < 3; ++k) {
            ra += s.half[k] * std::fabs(Vector3::Dot(s.axis[k], n));
            rb += o.half[k] * std::fabs(Vector3::Dot(o.axis[k], n));
        }
        float r = ra + rb;
        float d = Vector3::Dot(s.a - o.a, n);
        float m = Vector3::Dot(move, n);
        // No motion along this axis: it either rules out the whole move or puts no limit on it. A
        // zero move takes this branch on every axis.
        if (std::fabs(m) < kTiny) return std::fabs(d) <= r;
        float lo = (-r - d) / m, hi = (r - d) / m;
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
        return t0 <= t1;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(s.axis[i]) || !test(o.axis[i])) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(s.axis[i], o.axis[j]);
            float m2 = c.SqrMagnitude();
            if (m2 < 1e-10f) continue;  // parallel edges: the face axes decide
            // Unit length makes m a true distance along the axis, so the kTiny test in there means
            // the same for every axis.
            if (!test(c / std::sqrt(m2))) return std::nullopt;
        }
    return t0;
}

// Distance between the two shapes (the first moved by offset), less their radii: zero or less
// when they share a point. Not for two boxes.
float Separation(const WorldShape& s, Vector3 offset, const WorldShape& o) {
    using K = WorldShape::Kind;
    if (s.kind == K::Box || o.kind == K::Box) {
        // Moving s by offset is moving o by -offset; measure the round one against the box.
        Vector3 p, q;
        float u;
        if (s.kind == K::Box) {
            CoreEnds(o, -offset, p, q);
            // A core that reaches into the box has distance 0, so the result bottoms out at minus
            // the radius and is no measure of depth.
            return std::sqrt(SegmentBoxSq(s, p, q, u)) - o.radius;
        }
        CoreEnds(s, offset, p, q);
        return std::sqrt(SegmentBoxSq(o, p, q, u)) - s.radius;
    }
    Vector3 p1, q1, p2, q2;
    CoreEnds(s, offset, p1, q1);
    CoreEnds(o, Vector3::Zero(), p2, q2);
    float ss, tt;
    return std::sqrt(SegmentSegmentSq(p1, q1, p2, q2, ss, tt)) - s.radius - o.radius;
}

}  // namespace

Bounds WorldShape::Aabb() const {
    switch (kind) {
        case Kind::Sphere:
            return Bounds(a, Vector3(radius, radius, radius) * 2.0f);
        case Kind::Capsule: {
            // The box is first spanned over the segment alone, by centre and full size; the radius
            // then goes onto the extents, which are half sizes.
            Bounds box((a + b) * 0.5f,
                       Vector3(std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)));
            box.extents += Vector3(radius, radius, radius);
            return box;
        }
        case Kind::Box: {
            Vector3 ext;
            for (int j = 0; j < 3; ++j) {
                float v = 0;
                // Each box axis adds its reach along world axis j. A box turned 45 degrees about y
                // with half extents of 1 reaches 0.707 + 0.707 = 1.414 along x.
                for (int k = 0; k < 3; ++k) v += half[k] * std::fabs(axis[k][j]);
                (j == 0 ? ext.x : j == 1 ? ext.y : ext.z) = v;
            }
            return Bounds(a, ext * 2.0f);
        }
    }
    return {};
}

bool WorldShape::Overlap(const WorldShape& s, const WorldShape& o) {
    if (s.kind == Kind::Box && o.kind == Kind::Box)
        return BoxBoxSweep(s, Vector3::Zero(), o).has_value();
    return Separation(s, Vector3::Zero(), o) <= 0;
}

bool WorldShape::OverlapsSphere(Vector3 c, float r) const {
    if (kind == Kind::Box) {
        WorldShape ball;
        ball.a = c;
        ball.radius = r;
        return Overlap(ball, *this);
    }
    // A ball against a round shape: what Separation measures for the two, step for step,
    // without making the ball (the queries of a crowd test hundreds of shapes each).
    const Vector3 p = c + Vector3::Zero();
    Vector3 p2, q2;
    CoreEnds(*this, Vector3::Zero(), p2, q2);
    float ss, tt;
    // The radii come off in the order Separation uses, the ball's first, so rounding gives both
    // ways the same verdict.
    return std::sqrt(SegmentSegmentSq(p, p, p2, q2, ss, tt)) - r - radius <= 0;
}

std::optional<float> WorldShape::SweepFirstContact(const WorldShape& s, Vector3 move,
                                                   const WorldShape& o) {
    if (s.kind == Kind::Box && o.kind == Kind::Box) return BoxBoxSweep(s, move, o);
    auto f = [&](float t) { return Separation(s, move * t, o); };
    float f0 = f(0);
    if (f0 <= 0) return 0.0f;
    // The separation shrinks at most as fast as the shape moves.
    if (move.SqrMagnitude() < kTiny || f0 > move.Magnitude()) return std::nullopt;
    // The separation is convex in the fraction of the move; find its lowest point, exactly
    // where a ball is swept, by golden-section search otherwise.
    float best;
    if (s.kind == Kind::Sphere && o.kind != Kind::Box) {
        Vector3 p2, q2;
        CoreEnds(o, Vector3::Zero(), p2, q2);
        float tt;
        SegmentSegmentSq(s.a, s.a + move, p2, q2, best, tt);
    } else if (s.kind == Kind::Sphere) {
        SegmentBoxSq(o, s.a, s.a + move, best);
    } else if (o.kind == Kind::Sphere && s.kind == Kind::Box) {
        // Moving the box by move is moving the ball by -move, so the ball's path is measured
        // against the resting box.
        SegmentBoxSq(s, o.a, o.a - move, best);
    } else {
        const float g = 0.6180339887f;
        float lo = 0, hi = 1;
        float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        float f1 = f(x1), f2 = f(x2);
        for (int i = 0; i < 48; ++i) {
            // Drops the end part that cannot hold the minimum. The golden ratio lets one inner
            // point serve again, so each round costs a single new evaluation.
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - g * (hi - lo);
                f1 = f(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + g * (hi - lo);
                f2 = f(x2);
            }
        }
        best = (lo + hi) * 0.5f;
        // The search closes in on the end of the move without sampling it, so a shape that touches
        // just there would be missed.
        if (f(1) <= f(best)) best = 1;
    }
    if (f(best) > 0) return std::nullopt;
    // Between 0 and best the separation changes sign once. The halving keeps f(lo) > 0 and f(hi)
    // <= 0, so the answer is on the touching side.
    float lo = 0, hi = best;
    for (int i = 0; i < 40; ++i) {
        float mid = (lo + hi) * 0.5f;
        if (f(mid) <= 0)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

bool WorldShape::Raycast(Vector3 origin, Vector3 dir, float maxDistance, float& distance,
                         Vector3& normal) const {
    // Relies on a unit dir, which drops the leading factor of the quadratic. From 5 before the
    // centre of a ball of radius 1, b = -5 and cc = 24, so t = 5 - 1 = 4.
    auto sphereHit = [&](Vector3 c, float r, float& t) {
        Vector3 oc = origin - c;
        float b = Vector3::Dot(oc, dir);
        float cc = oc.SqrMagnitude() - r * r;
        float disc = b * b - cc;
        if (disc < 0) return false;
        t = -b - std::sqrt(disc);
        return t >= 0;
    };
    float best = INFINITY;
    switch (kind) {
        case Kind::Sphere: {
            if ((origin - a).SqrMagnitude() < radius * radius) return false;
            float t;
            if (!sphereHit(a, radius, t)) return false;
            best = t;
            break;
        }
        case Kind::Capsule: {
            float s, tt;
            if (SegmentSegmentSq(origin, origin, a, b, s, tt) < radius * radius) return false;
            float t;
            if (sphereHit(a, radius, t)) best = std::min(best, t);
            if (sphereHit(b, radius, t)) best = std::min(best, t);
            Vector3 axisV = b - a;
            float len = axisV.Magnitude();
            if (len > 1e-6f) {
                Vector3 u = axisV / len;
                Vector3 w = origin - a;
                // Taking out the parts along the axis leaves a circle problem in the plane across
                // it; a ray parallel to the axis has no such part and can meet only the end balls.
                Vector3 dp = dir - u * Vector3::Dot(dir, u);
                Vector3 wp = w - u * Vector3::Dot(w, u);
                float qa = dp.SqrMagnitude();
                if (qa > kTiny) {
                    float qb = 2 * Vector3::Dot(dp, wp);
                    float qc = wp.SqrMagnitude() - radius * radius;
                    float disc = qb * qb - 4 * qa * qc;
                    if (disc >= 0) {
                        float tc = (-qb - std::sqrt(disc)) / (2 * qa);
                        float along = Vector3::Dot(w + dir * tc, u);
                        // The cylinder of the equation is endless, so a hit counts only between
                        // the two ends.
                        if (tc >= 0 && along >= 0 && along <= len) best = std::min(best, tc);
                    }
                }
            }
            break;
        }
        case Kind::Box: {
            Vector3 lo = BoxLocal(*this, origin);
            Vector3 ld(Vector3::Dot(dir, axis[0]), Vector3::Dot(dir, axis[1]),
                       Vector3::Dot(dir, axis[2]));
            if (std::fabs(lo.x) < half.x && std::fabs(lo.y) < half.y && std::fabs(lo.z) < half.z)
                return false;
            float tmin = -INFINITY, tmax = INFINITY;
            int face = -1;
            for (int i = 0; i < 3; ++i) {
                if (std::fabs(ld[i]) < kTiny) {
                    if (std::fabs(lo[i]) > half[i]) return false;
                    continue;
                }
                float t1 = (-half[i] - lo[i]) / ld[i], t2 = (half[i] - lo[i]) / ld[i];
                if (t1 > t2) std::swap(t1, t2);
                // The latest entry over the three slabs is the hit, and its axis gives the face.
                // Entry past the earliest exit is a miss.
                if (t1 > tmin) {
                    tmin = t1;
                    face = i;
                }
                tmax = std::min(tmax, t2);
                if (tmin > tmax) return false;
            }
            if (face < 0 || tmin < 0) return false;
            if (tmin > maxDistance) return false;
            distance = tmin;
            normal = axis[face] * (ld[face] > 0 ? -1.0f : 1.0f);
            return true;
        }
    }
    // The outputs are written only past this point, so a miss leaves the caller's distance and
    // normal as they were.
    if (best == INFINITY || !(best <= maxDistance)) return false;
    distance = best;
    Vector3 p = origin + dir * best;
    Vector3 core = a;
    if (kind == Kind::Capsule) {
        float s, tt;
        SegmentSegmentSq(p, p, a, b, s, tt);
        core = a + (b - a) * tt;
    }
    normal = (p - core).Normalized();
    return true;
}

}  // namespace engine
