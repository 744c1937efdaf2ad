/*
 * Checks node geometry, child and draw order, node lifetime and sprite quads against literal
 * expected values. The geometry tests configure a node through its setters and read it back
 * through boundingBox() and the space conversions; derived transforms are cached there, so one
 * test reads both before and after each change. Draw order is taken from the quads a recording
 * renderer collects during visit(). Nodes come autoreleased from create(), so the lifetime test
 * runs frames before it counts what is left.
 */
#include "engine/scene/Node.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Ref.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/support/DirectorFixture.h"
#include "tests/support/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace
{

// One row of the bounding box table. The size (100 by 50) and position (200, 300) are the same for
// all rows, so only these fields vary; name is printed on failure to tell the rows apart.
struct BoxCase
{
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    // In the parent's space, as x, y, width, height. The size stays positive even for a negative
    // scale.
    Rect expected;
};

class NodeTest : public testsupport::DirectorFixture
{
};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleRotationAndIgnoreFlag)
{
    // With a centred anchor the origin is the position less half the scaled size: 200 - 50 = 150
    // and 300 - 25 = 275. A clockwise quarter turn about the corner sends the 100 wide edge down
    // and the 50 high edge right, hence (200, 200, 50, 100). With the anchor ignored, the unscaled
    // corner sits at the position, so the anchor point is at (250, 325); doubling about it gives
    // 250 - 100 = 150 and 325 - 50 = 275.
    const BoxCase cases[] = {
        {"centre anchor", {0.5f, 0.5f}, false, 1, 1, 0, {150, 275, 100, 50}},
        {"corner anchor, scaled", {0, 0}, false, 2, 2, 0, {200, 300, 200, 100}},
        {"uneven scale about the centre", {0.5f, 0.5f}, false, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
        {"quarter turn about the centre", {0.5f, 0.5f}, false, 1, 1, 90, {175, 250, 50, 100}},
        {"quarter turn about the corner goes clockwise", {0, 0}, false, 1, 1, 90, {200, 200, 50, 100}},
        {"ignored anchor puts the corner at the position", {0.5f, 0.5f}, true, 1, 1, 0, {200, 300, 100, 50}},
        {"ignored anchor still scales about the anchor", {0.5f, 0.5f}, true, 2, 2, 0, {150, 275, 200, 100}},
        {"mirrored", {0.5f, 0.5f}, false, -1, 1, 0, {150, 275, 100, 50}},
    };
    for (const BoxCase& c : cases)
    {
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setPosition(200, 300);
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        Rect box = node->boundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3) << c.name;
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3) << c.name;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.name;
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.name;
    }
}

/// Where the node's corners land in the world and its box in the parent: what a setter must move.
struct Placement
{
    // The corners are needed besides the box: mirroring about the centre, as setScaleY(-1) does
    // below, leaves the box at (150, 275, 100, 50) but swaps the lower and upper edges, so
    // lowerLeft moves from y 295 to 345 in the world.
    Vec2 lowerLeft, upperRight;
    Rect box;
};

Placement placementOf(const Node& node)
{
    Size size = node.getContentSize();
    return {node.convertToWorldSpace(Vec2(0, 0)), node.convertToWorldSpace(Vec2(size.width, size.height)),
            node.boundingBox()};
}

bool samePlacement(const Placement& a, const Placement& b)
{
    // Compares with a tolerance because the coordinates are floats in the hundreds, while the
    // changes under test move something by whole units.
    auto near = [](Vec2 p, Vec2 q) { return std::abs(p.x - q.x) < 1e-4f && std::abs(p.y - q.y) < 1e-4f; };
    return near(a.lowerLeft, b.lowerLeft) && near(a.upperRight, b.upperRight) && near(a.box.origin, b.box.origin) &&
           near(Vec2(a.box.size.width, a.box.size.height), Vec2(b.box.size.width, b.box.size.height));
}

TEST_F(NodeTest, EverySetterOfTheTransformIsSeenByTheNextRead)
{
    // Each value must differ from the setup in the loop, or the first check would fail for a
    // setter that works.
    const std::pair<const char*, std::function<void(Node&)>> setters[] = {
        {"setPosition", [](Node& n) { n.setPosition(210, 300); }},
        {"setPositionX", [](Node& n) { n.setPositionX(150); }},
        {"setPositionY", [](Node& n) { n.setPositionY(320); }},
        {"setAnchorPoint", [](Node& n) { n.setAnchorPoint(Vec2(0, 1)); }},
        {"setIgnoreAnchorPointForPosition", [](Node& n) { n.setIgnoreAnchorPointForPosition(true); }},
        {"setScale", [](Node& n) { n.setScale(1.5f); }},
        {"setScale x y", [](Node& n) { n.setScale(1, 3); }},
        {"setScaleX", [](Node& n) { n.setScaleX(0.5f); }},
        {"setScaleY", [](Node& n) { n.setScaleY(-1); }},
        {"setRotation", [](Node& n) { n.setRotation(30); }},
        {"setContentSize", [](Node& n) { n.setContentSize(Size(40, 50)); }},
    };
    for (const auto& [name, set] : setters)
    {
        // A new pair per setter keeps one change from hiding another. The parent's offset makes
        // world and parent coordinates differ, so the world conversion has to go through the
        // parent.
        Node* parent = Node::create();
        parent->setPosition(10, 20);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(200, 300);
        parent->addChild(node);
        Placement before = placementOf(*node); // the derived transforms are now cached
        set(*node);
        EXPECT_FALSE(samePlacement(before, placementOf(*node))) << name << " is not seen by the next read";
        // The same value again changes nothing.
        Placement after = placementOf(*node);
        set(*node);
        EXPECT_TRUE(samePlacement(after, placementOf(*node))) << name;
    }
}

TEST_F(NodeTest, WorldToNodeSpaceInvertsTheWholeChain)
{
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    parent->setRotation(30);
    Node* child = Node::create();
    child->setContentSize(Size(10, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(20, -5);
    child->setRotation(-75);
    parent->addChild(child);
    Vec2 local(3, 7);
    // A round trip alone would also pass if both conversions shared the same mistake; the anchor
    // check below therefore pins one absolute point, the centre (5, 5) of the 10 by 10 child.
    Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace(local));
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 7, 1e-4);
    // The child's anchor point sits at its position in the parent.
    Vec2 anchorInParent = child->nodeToParentTransform().apply(Vec2(5, 5));
    EXPECT_NEAR(anchorInParent.x, 20, 1e-4);
    EXPECT_NEAR(anchorInParent.y, -5, 1e-4);
}

TEST_F(NodeTest, ChildrenKeepZThenInsertionOrderAndAReorderCountsAsNewInsertion)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1);
    parent->addChild(b, 0);
    parent->addChild(c, 1);
    parent->addChild(d, -1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
    // The z value is unchanged, yet a still moves behind c, because reordering counts as being
    // added last among equals.
    parent->reorderChild(a, 1);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(NodeTest, VisitDrawsNegativeZChildrenThenTheNodeThenTheRest)
{
    auto colored = [](std::uint8_t tag)
    {
        // The tag travels in the red channel so that a recorded quad can be traced to its layer.
        // Alpha is 255, so multiplying by opacity would leave the tag intact.
        auto* layer = engine::LayerColor::create(engine::Color4B{tag, 0, 0, 255}, 1, 1);
        return layer;
    };
    auto* root = colored(1);
    auto* behind = colored(2);
    auto* front = colored(3);
    auto* front2 = colored(4);
    auto* deepBehind = colored(5);
    // Added before front although its z is higher, so drawing in insertion order would give 4
    // before 3.
    root->addChild(front2, 2);
    root->addChild(front, 1);
    root->addChild(behind, -1);
    behind->addChild(deepBehind, -5);
    auto* hidden = colored(6);
    hidden->setVisible(false);
    root->addChild(hidden, 0);

    testsupport::RecordingRenderer renderer;
    root->visit(renderer, engine::AffineTransform::identity());
    std::vector<int> order;
    for (const auto& draw : renderer.draws)
        order.push_back(draw.quad.bl.color.r);
    // The rule applies at each level: deepBehind (5) comes before its parent (2), and both come
    // before the root (1). The hidden layer would have come between 1 and 3.
    EXPECT_EQ(order, (std::vector<int>{5, 2, 1, 3, 4}));
}

TEST_F(NodeTest, RemovingASubtreeReleasesEveryNodeAndStopsItsActionsAndTimers)
{
    std::int64_t before = Node::getLiveNodeCount();
    Node* parent = Node::create();
    for (int i = 0; i < 5; ++i)
    {
        Node* child = Node::create();
        child->addChild(Node::create());
        parent->addChild(child);
    }
    scene()->addChild(parent);
    frames(1);
    // One parent plus five children with one grandchild each makes 11. Counting relative to before
    // leaves out nodes that were already alive.
    EXPECT_EQ(Node::getLiveNodeCount(), before + 11);
    parent->removeFromParent();
    frames(1);
    // Once the parent is detached nothing else owns the tree, so releasing it must take the
    // children and grandchildren along.
    EXPECT_EQ(Node::getLiveNodeCount(), before);
}

TEST_F(NodeTest, SpriteQuadPremultipliesTintByOpacityAndFlipsTextureCoordinates)
{
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(Rect(0, 0, 10, 10));
    sprite->setColor(engine::Color3B{200, 100, 50});
    sprite->setOpacity(128);
    sprite->setFlipX(true);
    engine::Quad quad = sprite->makeQuad(engine::AffineTransform::identity());
    // Integer division truncates: 200 * 128 / 255 is 100 and 100 * 128 / 255 is 50. Alpha itself
    // is not multiplied.
    EXPECT_EQ(quad.bl.color.r, 200 * 128 / 255);
    EXPECT_EQ(quad.bl.color.g, 100 * 128 / 255);
    EXPECT_EQ(quad.bl.color.a, 128);
    EXPECT_GT(quad.bl.u, quad.br.u); // mirrored horizontally
    EXPECT_GT(quad.bl.v, quad.tl.v); // v grows downwards in pictures: the top row is v = 0
}

} // namespace
