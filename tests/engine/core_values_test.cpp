// Math, random draws, transforms, JSON records and calendar values.
#include <bit>
#include <map>
#include <random>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

TEST(Vector, EqualityWithinTolerance) {
    // Equality allows for small rounding errors: a difference of 0.000004 passes, while 0.00002
    // below does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 4e-6f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1 + 2e-5f, 2, 3));
    EXPECT_EQ(Vector3().Normalized(), Vector3());
    // A vector this short has no usable direction, so it gives zero like the empty one instead of
    // a huge scaled-up error.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3());
}

TEST(Vector, Helpers) {
    struct Case {
        Vector3 a, b;
        float angle;
    };
    // The last case has a zero vector, where no angle is defined. It must give 0 and not NaN.
    for (Case c : {Case{{1, 0, 0}, {0, 0, 1}, 90}, Case{{1, 0, 0}, {1, 0, 0}, 0},
                   Case{{1, 0, 0}, {-1, 0, 0}, 180}, Case{{0, 0, 0}, {1, 0, 0}, 0}})
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.angle, 1e-3) << c.a << c.b;
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so it stops at the target rather than
    // passing it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    // The fraction 2 is held at 1, so the result stays at the end point.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
    Vector3 vel;
    Vector3 p;
    // vel carries the speed from one call to the next and must be the same variable throughout.
    // 600 frames are ten seconds, far longer than the 0.3 s smoothing time.
    for (int i = 0; i < 600; ++i) p = Vector3::SmoothDamp(p, {5, 0, 0}, vel, 0.3f, 1.0f / 60);
    EXPECT_NEAR(p.x, 5.0f, 1e-3);
    // The short way from 350 to 10 leads across zero and is +20, not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4);
}

TEST(Quaternion, EulerIsLeftHandedYUpInDegrees) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    for (Vector3 e : {Vector3(10, 20, 30), Vector3(0, 270, 0), Vector3(45, 0, 300)}) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        // Compares the rotations and not the angles, because different angles can describe the
        // same rotation.
        EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e)) << e << " -> " << back;
    }
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    EXPECT_NEAR(look.EulerAngles().y, 45, 1e-3);
    // A zero direction gives no heading, so the result is no rotation.
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::Identity());
}

class ValuesTest : public EngineTest {};

TEST_F(ValuesTest, RandomIntegerRangeExcludesTheTopDecimalIncludesBothEnds) {
    bool sawLow = false, sawTopMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawTopMinusOne |= v == 5;
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // Only 3, 4 and 5 can come out, so 2000 draws would miss an end only if the range were wrong.
    EXPECT_TRUE(sawLow && sawTopMinusOne);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // With the top below the bottom there is nothing to choose from, and the first argument comes
    // back, as in the empty range above.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST_F(ValuesTest, RandomIsRepeatableForASeed) {
    Random::InitState(99);
    std::vector<int> a;
    for (int i = 0; i < 10; ++i) a.push_back(Random::Range(0, 1000));
    Random::InitState(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), a[i]);
}

TEST_F(ValuesTest, TransformHierarchyKeepsWorldPoseAndChildOrder) {
    auto* p = GameObject::Create("p");
    p->GetTransform()->SetPosition({1, 0, 0});
    p->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    p->GetTransform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c");
    c->GetTransform()->SetPosition({1, 0, 2});
    c->GetTransform()->SetParent(p->GetTransform());
    EXPECT_EQ(c->GetTransform()->Position(), Vector3(1, 0, 2));
    // From p the child lies 2 along world z. The quarter turn of p sends its own x axis to world
    // -z, so that offset is -2 along x, and the scale of 2 halves it to -1.
    EXPECT_EQ(c->GetTransform()->LocalPosition(), Vector3(-1, 0, 0));
    auto* d = GameObject::Create("d", p->GetTransform());
    // A new child starts at local zero, which is where its parent stands.
    EXPECT_EQ(d->GetTransform()->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(p->GetTransform()->GetChild(0), c->GetTransform());
    d->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(p->GetTransform()->GetChild(0), d->GetTransform());
    EXPECT_EQ(d->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(c->GetTransform()->Path(), "p/c");
    EXPECT_EQ(p->GetTransform()->Find("c"), c->GetTransform());
    EXPECT_THROW(p->GetTransform()->GetChild(5), std::out_of_range);
    // Passing false keeps the local values and not the world ones, so the old local position (-1,
    // 0, 0) becomes the world position.
    c->GetTransform()->SetParent(nullptr, false);
    EXPECT_EQ(c->GetTransform()->Position(), Vector3(-1, 0, 0));
    c->GetTransform()->LookAt(Vector3(-1, 0, 5));
    EXPECT_EQ(c->GetTransform()->Forward(), Vector3::Forward());
    // A parent cannot become its own descendant's child.
    p->GetTransform()->SetParent(d->GetTransform());
    // The request is refused and p stays a root. Accepting it would close a loop, and each walk up
    // the parents would never end.
    EXPECT_EQ(p->GetTransform()->Parent(), nullptr);
}

// The world pose worked out from the local values up the parents, as nothing kept.
struct Walked {
    Vector3 position, scale;
    Quaternion rotation;
};
// Works the pose out from local values alone, without asking for any world value, so it can serve
// as an independent answer. The order of the multiplications matters, because the result is
// compared bit by bit.
Walked WalkUp(const Transform* t) {
    Walked w{t->LocalPosition(), {}, {}};
    for (const Transform* p = t->Parent(); p; p = p->Parent())
        w.position =
            p->LocalRotation() * Vector3::Scale(p->LocalScale(), w.position) + p->LocalPosition();
    // Rotation and scale multiply from the root down.
    std::vector<const Transform*> chain;
    // Collected from the transform up to its root, so the root ends at the back.
    for (const Transform* p = t; p; p = p->Parent()) chain.push_back(p);
    // Starts from the root's own values and then multiplies down. Floating-point products depend
    // on their grouping, so going from the leaf upwards could differ in the last bits.
    w.rotation = chain.back()->LocalRotation();
    w.scale = chain.back()->LocalScale();
    // Begins one past the root, whose values are already in w. For a root the loop does not run.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        w.rotation = w.rotation * (*it)->LocalRotation();
        // Scales multiply per axis, without regard to the rotations between them, which is what
        // LossyScale is compared with.
        w.scale = Vector3::Scale(w.scale, (*it)->LocalScale());
    }
    return w;
}

// Bit for bit, not within the vectors' tolerance.
bool SameBits(float a, float b) {
    // Comparing the bits also tells 0 from -0 and lets two identical NaN values match, neither of
    // which == does.
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
::testing::AssertionResult KeptEqualsWalked(const Transform* t) {
    const Walked w = WalkUp(t);
    const Vector3 p = t->Position(), s = t->LossyScale();
    const Quaternion q = t->Rotation();
    if (SameBits(p.x, w.position.x) && SameBits(p.y, w.position.y) && SameBits(p.z, w.position.z) &&
        SameBits(s.x, w.scale.x) && SameBits(s.y, w.scale.y) && SameBits(s.z, w.scale.z) &&
        SameBits(q.x, w.rotation.x) && SameBits(q.y, w.rotation.y) && SameBits(q.z, w.rotation.z) &&
        SameBits(q.w, w.rotation.w))
        return ::testing::AssertionSuccess();
    // The message prints both poses and the path, since two values that differ only in the last
    // bit can look alike.
    return ::testing::AssertionFailure()
           << t->Path() << ": kept " << p << " " << q << " " << s << ", walked " << w.position
           << " " << w.rotation << " " << w.scale;
}

// Random moves, turns, scale changes (to zero too), re-parenting with and without the world
// pose kept, and objects destroyed, in a forest of transforms read in random order between the
// changes: the kept world values always equal those worked out up the parents, bit for bit,
// and a transform's world stamp changes whenever its world values did.
TEST_F(ValuesTest, KeptWorldPosesEqualThoseWorkedOutUpTheParents) {
    std::mt19937 rng(11);
    auto U = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    std::vector<Ref<GameObject>> all;
    // Gathers the transforms afresh at each call, because pointers from an earlier list dangle
    // once a Step has freed their objects.
    auto live = [&] {
        std::vector<Transform*> out;
        for (auto& r : all)
            if (r && !r->IsDestroying()) out.push_back(r->GetTransform());
        return out;
    };
    auto pick = [&](const std::vector<Transform*>& ts) {
        // Needs a list that is not empty, as the upper bound would otherwise be -1.
        return ts[I(0, static_cast<int>(ts.size()) - 1)];
    };
    for (int i = 0; i < 40; ++i) {
        std::vector<Transform*> ts = live();
        // The first object and about one in five later ones become roots. The others hang under
        // any earlier one, which gives trees of mixed depth.
        Transform* parent = ts.empty() || I(0, 4) == 0 ? nullptr : pick(ts);
        GameObject* g = GameObject::Create("t" + std::to_string(i), parent);
        g->GetTransform()->SetLocalPosition({U(-5, 5), U(-5, 5), U(-5, 5)});
        g->GetTransform()->SetLocalEulerAngles({U(0, 360), U(0, 360), U(0, 360)});
        g->GetTransform()->SetLocalScale({U(0.5f, 2), U(0.5f, 2), U(0.5f, 2)});
        all.emplace_back(g);
    }
    // The stamp and world values from the last time each transform was read. The key is the
    // instance id, as an address may be used again after an object is freed.
    std::map<uint64_t, std::pair<uint32_t, Walked>> seen;  // by instance id
    int changes = 0, restamped = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Transform*> ts = live();
        Transform* t = pick(ts);
        // Twelve outcomes, of which 0 to 10 are changes and 11 falls to the default, so some
        // rounds only read.
        switch (I(0, 11)) {
            case 0:
                t->SetLocalPosition({U(-5, 5), U(-5, 5), U(-5, 5)});
                break;
            case 1:
                t->SetPosition({U(-9, 9), U(-9, 9), U(-9, 9)});
                break;
            case 2:
                t->SetRotation(Quaternion::Euler(U(0, 360), U(0, 360), U(0, 360)));
                break;
            case 3:
                t->Rotate({0, U(-45, 45), 0}, I(0, 1) ? Space::Self : Space::World);
                break;
            case 4:
                // One in six of these sets the scale to zero, a case in which a world position
                // cannot be turned back into a local one by division.
                t->SetLocalScale(I(0, 5) == 0 ? Vector3(0, 0, 0)
                                              : Vector3(U(0.5f, 2), U(0.5f, 2), U(0.5f, 2)));
                break;
            case 5:
                t->Translate({U(-1, 1), U(-1, 1), U(-1, 1)});
                break;
            case 6:
                // The pick may be t itself or something below it, so requests that would close a
                // loop are part of the mix. The second argument keeps the world pose in half of
                // the cases.
                t->SetParent(I(0, 4) == 0 ? nullptr : pick(ts), I(0, 1) == 0);
                break;
            case 7:
                t->LookAt(pick(ts));
                break;
            case 8:
                t->SetSiblingIndex(0);
                break;
            case 9:
                // Destroying an object takes its whole subtree along, so it is done rarely and
                // only while more than 20 are live.
                if (ts.size() > 20 && I(0, 10) == 0) {
                    Destroy(t->GetGameObject());
                    // Frees the objects right away. The pointers in ts may dangle from here on,
                    // and so the reads below use a new list.
                    Step();
                }
                break;
            case 10: {
                GameObject* g = GameObject::Create("new", t);
                g->GetTransform()->SetLocalPosition({U(-5, 5), U(-5, 5), U(-5, 5)});
                all.emplace_back(g);
                break;
            }
            default:
                break;  // reads only
        }
        ++changes;
        // Some transforms read (and so kept) between changes, every one now and then.
        std::vector<Transform*> now = live();
        // Every fiftieth round reads all transforms and the others read up to six. Leaving many
        // unread lets several changes pile up between two reads of one transform.
        const int reads = round % 50 == 0 ? static_cast<int>(now.size()) : I(0, 6);
        for (int k = 0; k < reads; ++k) {
            Transform* r = round % 50 == 0 ? now[static_cast<size_t>(k)] : pick(now);
            ASSERT_TRUE(KeptEqualsWalked(r)) << "round " << round;
            const Walked w = WalkUp(r);
            const uint32_t stamp = r->WorldStamp();
            auto it = seen.find(r->InstanceId());
            // A transform read for the first time has nothing to compare with and is only recorded
            // below.
            if (it != seen.end()) {
                const Walked& was = it->second.second;
                const bool same =
                    SameBits(was.position.x, w.position.x) &&
                    SameBits(was.position.y, w.position.y) &&
                    SameBits(was.position.z, w.position.z) && SameBits(was.scale.x, w.scale.x) &&
                    SameBits(was.scale.y, w.scale.y) && SameBits(was.scale.z, w.scale.z) &&
                    SameBits(was.rotation.x, w.rotation.x) &&
                    SameBits(was.rotation.y, w.rotation.y) &&
                    SameBits(was.rotation.z, w.rotation.z) &&
                    SameBits(was.rotation.w, w.rotation.w);
                // Checked in one direction only: changed values need a new stamp, but a new stamp
                // with equal values is allowed.
                if (!same) {
                    ASSERT_NE(stamp, it->second.first) << r->Path() << " moved unstamped";
                    ++restamped;
                }
            }
            seen[r->InstanceId()] = {stamp, w};
        }
    }
    // Shows that the stamp rule was really put to the test, and not skipped because the values
    // seldom changed between reads.
    EXPECT_GT(restamped, 1000);
    // A deep chain: moving the root moves the leaf, kept or not.
    Transform* leaf = GameObject::Create("leaf")->GetTransform();
    Transform* top = leaf;
    // Each turn puts a new parent above the current top, keeping local values, and ends with leaf
    // twelve levels below top.
    for (int i = 0; i < 12; ++i) {
        Transform* up = GameObject::Create("up")->GetTransform();
        up->SetLocalPosition({1, 0, 0});
        up->SetLocalEulerAngles({0, 15, 0});
        top->SetParent(up, false);
        top = up;
    }
    EXPECT_TRUE(KeptEqualsWalked(leaf));
    const uint32_t before = leaf->WorldStamp();
    // Reading must not change the stamp, or users of it would see a move in each frame.
    EXPECT_EQ(leaf->WorldStamp(), before) << "nothing moved";
    top->SetLocalScale({2, 2, 2});
    // Only the root was scaled, so the change had to reach the leaf through twelve levels.
    EXPECT_NE(leaf->WorldStamp(), before);
    EXPECT_TRUE(KeptEqualsWalked(leaf));
    top->SetLocalPosition({0, 3, 0});
    top->SetLocalPosition({0, 4, 0});  // twice, unread in between
    EXPECT_TRUE(KeptEqualsWalked(leaf));
}

TEST_F(ValuesTest, ChildOfAnInactiveParentIsInactive) {
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->GetTransform());
    p->SetActive(false);
    // The object's own flag stays as it was set. Only the state that includes the parents goes to
    // false, and leaving the parent brings it back.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    c->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(c->ActiveInHierarchy());
}

// Values with gaps, so a member's number cannot be mistaken for its position in the list.
enum class Kind { A = 1, B = 7 };
struct Inner {
    int n = 0;
};
// Most defaults are neither zero nor empty, so a field missing from the text can be told from one
// that was read as zero.
struct Record {
    int ID = -1;
    int64_t Big = 0;
    float Rate = 1.5f;
    std::string Name = "none";
    Kind kind = Kind::A;
    std::vector<int> List;
    std::map<int, Inner> ById;
    bool flag = false;
};

}  // namespace

// The fields named in these lists are the ones read and written, and Dump writes them in the
// listed order, whatever their order in the text that was read.
ENGINE_JSON_RECORD(Inner, n)
ENGINE_JSON_RECORD(Record, ID, Big, Rate, Name, kind, List, ById, flag)
ENGINE_JSON_ENUM_NAMES(Kind, A, B)

namespace {

TEST(Json, RecordsMapByFieldNameKeepOrderAndDefaults) {
    auto r = json::FromJson<Record>(json::Parse(
        R"({"Name":"兵","ID":3,"Big":9007199254740993,"kind":7,"List":[1,2],"ById":{"5":{"n":2}},"extra":1})"));
    EXPECT_EQ(r.ID, 3);
    // This is 2^53 + 1, which a double cannot hold. A reader that went through double would give a
    // number ending in 992.
    EXPECT_EQ(r.Big, 9007199254740993LL);
    EXPECT_FLOAT_EQ(r.Rate, 1.5f);  // absent: default kept
    EXPECT_EQ(r.Name, "兵");
    EXPECT_EQ(r.kind, Kind::B);
    EXPECT_EQ(r.List, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.ById.at(5).n, 2);
    EXPECT_EQ(
        json::Dump(json::ToJson(r)),
        R"({"ID":3,"Big":9007199254740993,"Rate":1.5,"Name":"兵","kind":7,"List":[1,2],"ById":{"5":{"n":2}},"flag":false})");
    // A byte-order mark is skipped.
    EXPECT_EQ(json::FromJson<Record>(json::Parse("\xEF\xBB\xBF{\"ID\":4}")).ID, 4);
}

TEST(Json, AnEnumerationKeyIsWrittenByItsMemberName) {
    // The value 9 belongs to no member, so its key has to fall back to the number.
    const std::map<Kind, int> byKind{{Kind::A, 1}, {Kind::B, 2}, {static_cast<Kind>(9), 3}};
    // A value is still a number; a key is the member's name, or its number when it has none.
    EXPECT_EQ(json::Dump(json::ToJson(byKind)), R"({"A":1,"B":2,"9":3})");
    EXPECT_EQ(json::Dump(json::ToJson(Kind::B)), "7");
    using ByKind = std::map<Kind, int>;
    EXPECT_EQ(json::FromJson<ByKind>(json::Parse(R"({"A":1,"B":2,"9":3})")), byKind);
    // A key may also be the number in text form: "7" is read as B.
    EXPECT_EQ(json::FromJson<ByKind>(json::Parse(R"({"7":4})")).at(Kind::B), 4);
    try {
        json::FromJson<ByKind>(json::Parse(R"({"A":1,"C":2})"));
        // Reached only if the unknown name "C" was accepted.
        ADD_FAILURE() << "an unknown member name was read";
    } catch (const json::JsonError& e) {
        EXPECT_EQ(e.Path(), "C");
    }
}

TEST(Json, ErrorsNameTheFieldPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    // The paths show how nesting is written: list items by an index from zero, and map entries by
    // their key after a dot. The last case has a fraction where a whole number is needed.
    for (Case c : {Case{R"({"ID":"x"})", "ID"}, Case{R"({"List":[1,"q"]})", "List[1]"},
                   Case{R"({"ById":{"5":{"n":[]}}})", "ById.5.n"}, Case{R"({"ID":1.5})", "ID"}}) {
        try {
            json::FromJson<Record>(json::Parse(c.text));
            ADD_FAILURE() << c.text;
        } catch (const json::JsonError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text;
        }
    }
    // Broken text already fails in Parse, before any record is filled.
    EXPECT_THROW(json::Parse("{bad"), json::JsonError);
}

TEST(Json, NumbersThatDoNotFitTheirFieldAndNullsForListsAreBadFields) {
    struct Case {
        const char* text;
        const char* path;  // empty: the text fits the record
    };
    // The first three fit: values at the very ends of the ranges, whole numbers written with a
    // fraction or exponent, and numbers in quotes. The others must be refused and not cut down.
    // 4294967297 is 2^32 + 1, for example, and would turn into 1 if only its low 32 bits were
    // kept.
    const Case cases[] = {
        {R"({"ID":2147483647,"Big":-9223372036854775808})", ""},
        {R"({"ID":-2147483648.0,"Big":9.2e18,"Rate":3.4e38})", ""},
        {R"({"ID":"2147483647"})", ""},
        {R"({"ID":2147483648})", "ID"},
        {R"({"ID":-2147483649})", "ID"},
        {R"({"ID":3e9})", "ID"},
        {R"({"ID":"3000000000"})", "ID"},
        {R"({"Big":9223372036854775808})", "Big"},
        {R"({"Big":18446744073709551616})", "Big"},
        {R"({"Big":33333333333333333333})", "Big"},
        {R"({"Big":-9.3e18})", "Big"},
        {R"({"Rate":1e39})", "Rate"},
        {R"({"Rate":"-1e39"})", "Rate"},
        {R"({"List":[1,4294967297]})", "List[1]"},
        {R"({"kind":4294967297})", "kind"},
        {R"({"List":null})", "List"},
        {R"({"ById":null})", "ById"},
        {R"({"ById":{"5":null}})", "ById.5"},
    };
    for (const Case& c : cases) {
        try {
            json::FromJson<Record>(json::Parse(c.text));
            // Reached only when nothing was thrown, so a case that should have failed shows up
            // here through its path not being empty.
            EXPECT_STREQ(c.path, "") << c.text;
        } catch (const json::JsonError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text << ": " << e.what();
        }
    }
    // A number past every double is no JSON the reader takes.
    EXPECT_THROW(json::Parse(R"({"Rate":1e400})"), json::JsonError);
}

TEST(DateTimeValue, PartsFormatsAndParse) {
    DateTime t = DateTime::FromParts(2026, 12, 30, 23, 59, 58);
    EXPECT_EQ(t.ToString(), "2026/12/30 23:59:58");
    EXPECT_EQ(t.DayOfWeek(), 3);  // a Wednesday
    // 58 + 3 seconds run over into the next minute, and with 23:59 on the clock also into the next
    // hour and day.
    EXPECT_EQ(t.AddSeconds(3).ToString(), "2026/12/31 00:00:01");
    EXPECT_EQ(t.Date().ToString("yyyy-MM-dd HH:mm"), "2026-12-30 00:00");
    EXPECT_EQ(DateTime::Parse("2026/12/30 23:59:58"), t);
    // There is no month 13, so the result is empty rather than carried into the next year. The
    // text below has its parts in the wrong order.
    EXPECT_FALSE(DateTime::Parse("2026/13/30 23:59:58"));
    EXPECT_FALSE(DateTime::Parse("30/12/2026"));
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).UnixMilliseconds(), 0);
    // One hour before 1970, so the count of milliseconds is negative. Splitting it into days has
    // to round down, as rounding towards zero would give the 1st.
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 23).Day(), 31);
    EXPECT_EQ((t.AddDays(2) - t).TotalDays(), 2.0);
}

TEST(Clock, InjectedClocks) {
    auto cfg = testing_support::QuietConfig();
    // The second argument is the offset from UTC in minutes: 480 minutes are 8 hours, so 08:00
    // local time is midnight in UTC.
    auto manual = std::make_shared<ManualClock>(DateTime::FromParts(2026, 1, 1, 8), 480);
    // Set before the engine is constructed from the configuration. The test keeps its own pointer
    // to move the clock later.
    cfg.clock = manual;
    Engine e(cfg);
    EXPECT_EQ(Clock::Now().ToString(), "2026/01/01 08:00:00");
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026/01/01 00:00:00");
    // 86400 seconds are one day, and the engine's clock follows without any frame being run.
    manual->Advance(86400);
    EXPECT_EQ(Clock::Now().Day(), 2);
}

TEST(Clock, SimulatedClockRunsWithRealTime) {
    auto cfg = testing_support::QuietConfig();
    cfg.clock = std::make_shared<SimulatedClock>(DateTime::FromParts(2026, 1, 1));
    Engine e(cfg);
    Time::SetTimeScale(0);
    // 120 frames are two real seconds. Game time stands still at scale 0, so the two seconds on
    // the clock can only come from real time.
    e.RunFrames(120);
    EXPECT_EQ(Clock::Now().ToString(), "2026/01/01 00:00:02");
}

}  // namespace
