/*
 * Tests the sprite engine through TProbe sprites that log their moves, draws and hits into a
 * shared journal. The tests cover draw order by layer, purging killed sprites and clearing
 * TSpriteRef, children made during a pass, how Movable, Visible and Collidable shield children,
 * drawing only what is on the surface, strict rectangle overlap, the rules of a collision pass,
 * and world positions. The fixture's Frame runs one Move, PurgeDead and Draw cycle and returns
 * only that frame's entries. Tests that call TestCollisions directly read whatever the journal
 * gathered since it was last cleared.
 */
#include "sprites/SpriteRef.h"
#include "sprites/Surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

// The journal is global so that the overrides in TProbe can write to it without holding the
// fixture. The fixture's constructor and Frame both clear it.
std::vector<std::string> journal;

// A sprite that writes what happens to it into the journal.
class TProbe : public TSprite {
  public:
    // box is given as left, top, right and bottom; the constructor turns it into X, Y, Width and
    // Height, so {-10, 0, 0, 10} is 10 wide and ends at x 0.
    TProbe(TSprite* parent, std::string name, TRect box = {0, 0, 10, 10})
        : TSprite(parent), Name(std::move(name)) {
        X = box.Left;
        Y = box.Top;
        Width = box.Width();
        Height = box.Height();
    }
    std::string Name;
    std::function<void(TProbe&, TSprite*)> OnCollide;
    std::function<void(TProbe&)> OnAdvance;

    void Advance(int Tick) override {
        journal.push_back("move " + Name + " " + std::to_string(Tick));
        if (OnAdvance)
            OnAdvance(*this);
    }
    void Render() override { journal.push_back("draw " + Name); }
    void CollideWith(TSprite* Other, bool&) override {
        // The cast assumes every sprite that gets hit is a TProbe. Each test here builds only
        // TProbe sprites or TShy, which derives from it.
        journal.push_back("hit " + static_cast<TProbe*>(Other)->Name);
        if (OnCollide)
            OnCollide(*this, Other);
    }
};

class SpriteEngineTest : public ::testing::Test {
  protected:
    SpriteEngineTest() : surface(800, 600) {
        journal.clear();
        engine.SetSurface(&surface);
    }
    // PurgeDead runs between Move and Draw, so a sprite killed during its own move is still logged
    // as moving but is never drawn.
    std::vector<std::string> Frame(int tick) {
        journal.clear();
        engine.Move(tick);
        engine.PurgeDead();
        engine.Draw();
        return journal;
    }
    TSurface surface;
    TSpriteEngine engine;
};

using Journal = std::vector<std::string>;

// Sprites move in the order they were made. On equal layers the newer one is drawn first, so b is
// drawn under a.
TEST_F(SpriteEngineTest, EqualLayersDrawTheNewestUnderneath) {
    auto* a = new TProbe(&engine, "a");
    new TProbe(&engine, "b");
    auto* top = new TProbe(&engine, "top");
    top->SetZ(5);
    EXPECT_EQ(Frame(1),
              (Journal{"move a 1", "move b 1", "move top 1", "draw b", "draw a", "draw top"}));
    // Re-layering puts a sprite in front of those already on its new layer.
    a->SetZ(5);
    EXPECT_EQ(Frame(2),
              (Journal{"move a 2", "move b 2", "move top 2", "draw b", "draw a", "draw top"}));
    // Leaving layer 5 and coming back makes top the newest arrival there, so it is drawn under a
    // and a is drawn last.
    top->SetZ(0);
    top->SetZ(5);
    EXPECT_EQ(Frame(3).back(), "draw a");
}

TEST_F(SpriteEngineTest, LayersAtTheEndsOfTheIntRangeDrawInOrder) {
    // Their differences do not fit an int, so layers must be compared, never subtracted.
    const std::pair<const char*, int> layers[] = {{"top", INT_MAX},
                                                  {"middle", 0},
                                                  {"bottom", INT_MIN},
                                                  {"also top", INT_MAX},
                                                  {"also bottom", INT_MIN}};
    for (const auto& [name, z] : layers)
        (new TProbe(&engine, name))->SetZ(z);
    // The first five entries are the moves, so the slice keeps only the draws. "also top" is drawn
    // before "top" because the newest on a layer goes underneath.
    const Journal frame = Frame(1);
    EXPECT_EQ(
        Journal(frame.begin() + std::size(layers), frame.end()),
        (Journal{"draw also bottom", "draw bottom", "draw middle", "draw also top", "draw top"}));
}

TEST_F(SpriteEngineTest, KilledSpritesAreFreedOnceAndNotDrawnInTheirLastFrame) {
    auto* victim = new TProbe(&engine, "victim");
    new TProbe(&engine, "other");
    victim->OnAdvance = [](TProbe& self) {
        self.Kill();
        self.Kill();
    };
    TSpriteRef<TProbe> ref = victim;
    EXPECT_EQ(engine.AllCount, 2);
    // The sprite is killed twice, yet the count drops by exactly one, DeadList is left empty, and
    // the reference is cleared.
    EXPECT_EQ(Frame(1), (Journal{"move victim 1", "move other 1", "draw other"}));
    EXPECT_EQ(engine.AllCount, 1);
    EXPECT_TRUE(engine.DeadList.empty());
    EXPECT_FALSE(ref);
}

TEST_F(SpriteEngineTest, FreeingAParentFreesItsChildrenAndClearsReferences) {
    auto* parent = new TProbe(&engine, "parent");
    auto* child = new TProbe(parent, "child");
    TSpriteRef<TProbe> childRef = child;
    TSpriteRef<TProbe> copy = childRef;
    child->Kill(); // dead children go with their parent, whichever is freed first
    parent->Kill();
    // Both the child and the parent sit on the dead list. After one purge the count is zero and
    // both the reference and its copy read false.
    engine.PurgeDead();
    EXPECT_EQ(engine.AllCount, 0);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(engine.Children().empty());
}

TEST_F(SpriteEngineTest, ChildrenMadeDuringAPassMoveFromTheNextFrame) {
    auto* maker = new TProbe(&engine, "maker");
    // Frame 1 makes "late" under the engine and "late-child" under maker. In frame 2 the engine
    // has two children and maker has one, so nothing new is made.
    maker->OnAdvance = [this](TProbe& self) {
        if (engine.Children().size() == 1)
            new TProbe(&engine, "late");
        if (self.Children().empty())
            new TProbe(&self, "late-child");
    };
    // A child made in the parent's own move is counted in, since the count is taken after it.
    EXPECT_EQ(Frame(1), (Journal{"move maker 1", "move late-child 1", "draw late", "draw maker",
                                 "draw late-child"}));
    // "late" was added to the engine during a pass, so it first moves here. Moves go depth-first,
    // with maker's child before maker's next sibling. Draws put the newer "late" under maker and
    // draw the child after its parent.
    EXPECT_EQ(Frame(2), (Journal{"move maker 2", "move late-child 2", "move late 2", "draw late",
                                 "draw maker", "draw late-child"}));
}

TEST_F(SpriteEngineTest, MovableAndVisibleShieldChildren) {
    auto* parent = new TProbe(&engine, "p");
    new TProbe(parent, "c");
    parent->Movable = false;
    // When the parent cannot move, its child does not move either, but both are still drawn. When
    // the parent is not visible, both move and neither is drawn.
    EXPECT_EQ(Frame(1), (Journal{"draw p", "draw c"}));
    parent->Movable = true;
    parent->Visible = false;
    EXPECT_EQ(Frame(2), (Journal{"move p 2", "move c 2"}));
}

TEST_F(SpriteEngineTest, OnlySpritesOnTheSurfaceAreDrawn) {
    new TProbe(&engine, "left", {-10, 0, 0, 10}); // touches the left edge
    new TProbe(&engine, "inside", {795, 595, 805, 605});
    new TProbe(&engine, "below", {0, 600, 10, 610});
    // The surface is 800 x 600. "left" ends at x 0 and "below" starts at y 600; with strict
    // overlap only "inside" counts, which gives a DrawCount of 1.
    EXPECT_EQ(Frame(1).back(), "draw inside");
    EXPECT_EQ(engine.DrawCount, 1);
}

TEST(RectOverlap, StrictComparisons) {
    struct Case {
        TRect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false}, // right edge meets left edge
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false}, // bottom meets top
        {{5, 5, 5, 5}, {0, 0, 10, 10}, true},     // a point strictly inside
        {{0, 5, 0, 5}, {0, 0, 10, 10}, false},    // a point on the left edge
        {{10, 5, 10, 5}, {0, 0, 10, 10}, false},  // a point on the right edge
        {{0, 0, 0, 0}, {0, 0, 0, 0}, false},
    };
    // Each case is checked in both argument orders. Rects that only share an edge, and zero-size
    // rects on an edge, never overlap.
    for (const auto& c : cases) {
        EXPECT_EQ(OverlapRect(c.a, c.b), c.overlap) << c.a.Left << "," << c.a.Top;
        EXPECT_EQ(OverlapRect(c.b, c.a), c.overlap) << c.a.Left << "," << c.a.Top;
    }
}

TEST_F(SpriteEngineTest, ACallerThatKillsItselfStillMeetsEveryOverlappingSprite) {
    auto* first = new TProbe(&engine, "first", {5, 5, 15, 15});
    new TProbe(first, "child-of-first", {5, 5, 15, 15});
    auto* dead = new TProbe(&engine, "dead", {2, 2, 8, 8});
    new TProbe(&engine, "far", {50, 50, 60, 60});
    auto* second = new TProbe(&engine, "second", {9, 9, 11, 11});
    new TProbe(second, "child-of-second", {0, 0, 5, 5});
    auto* shot = new TProbe(&engine, "shot", {0, 0, 10, 10});
    dead->Kill(); // killed but not yet purged: still a candidate
    shot->OnCollide = [](TProbe& self, TSprite*) { self.Kill(); };

    // shot's box is 0 to 10. first, dead and second overlap it. far lies outside, and the two
    // children are never reached because the first hit kills shot. The caller's own box is not
    // counted.
    EXPECT_EQ(shot->TestCollisions(), 3);
    // Once the caller is dead the pass stops descending into children, but every child of
    // the engine is still visited.
    EXPECT_EQ(journal, (Journal{"hit first", "hit dead", "hit second"}));
    EXPECT_EQ(shot->TestCollisions(), 0); // a killed caller runs no pass
}

TEST_F(SpriteEngineTest, NotCollidableShieldsChildrenAndSkipsTheCaller) {
    auto* caller = new TProbe(&engine, "caller", {0, 0, 10, 10});
    auto* wall = new TProbe(&engine, "wall", {0, 0, 10, 10});
    new TProbe(wall, "behind", {0, 0, 10, 10});
    new TProbe(&engine, "open", {0, 0, 10, 10});
    wall->Collidable = false;
    // With wall not collidable, both wall and its child "behind" are skipped, even though all four
    // boxes are the same.
    EXPECT_EQ(caller->TestCollisions(), 1);
    EXPECT_EQ(journal, (Journal{"hit open"}));
    wall->Collidable = true;
    journal.clear();
    EXPECT_EQ(caller->TestCollisions(), 3);
    EXPECT_EQ(journal, (Journal{"hit wall", "hit behind", "hit open"}));
    caller->Collidable = false;
    // A caller that is not collidable runs no pass at all.
    EXPECT_EQ(caller->TestCollisions(), 0);
}

TEST_F(SpriteEngineTest, HitTestMustAgreeOnBothSides) {
    class TShy : public TProbe {
      public:
        using TProbe::TProbe;
        bool HitTest(TSprite*) override { return false; }
    };
    auto* caller = new TProbe(&engine, "caller", {0, 0, 10, 10});
    auto* shy = new TShy(&engine, "shy", {0, 0, 10, 10});
    new TProbe(&engine, "open", {0, 0, 10, 10});
    // The boxes overlap, but shy's HitTest refuses, so the caller meets only "open". shy's own
    // pass finds nothing, since its HitTest refuses every sprite.
    EXPECT_EQ(caller->TestCollisions(), 1);
    EXPECT_EQ(journal, (Journal{"hit open"}));
    EXPECT_EQ(shy->TestCollisions(), 0);
}

TEST_F(SpriteEngineTest, WorldPositionAddsTheParents) {
    auto* parent = new TProbe(&engine, "p", {10, 20, 30, 40});
    auto* child = new TProbe(parent, "c", {-3, 4, 7, 14});
    child->X = -3.5;
    // The parent's X of 10 plus the child's -3.5 gives 6.5, and 20 + 4 gives 24. GetBounds keeps
    // the size of the child's own box, 10 x 10.
    EXPECT_DOUBLE_EQ(child->WorldX(), 6.5);
    EXPECT_DOUBLE_EQ(child->WorldY(), 24);
    EXPECT_EQ(child->GetBounds(), Bounds(6, 24, 10, 10));
    parent->X = -10;
    // -10 - 3.5 = -13.5 truncates to -13.
    EXPECT_EQ(child->GetBounds().Left, -13); // truncation cuts toward zero
}

} // namespace
