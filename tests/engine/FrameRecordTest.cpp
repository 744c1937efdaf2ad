/*
 * Records two frames of textured quads, asks the later one which pixels differ from the earlier
 * one, and compares the answer with boxes worked out by hand. Each frame comes from frameOf, which
 * runs a drawing function on a freshly begun record. The parameterised test keeps its first frame
 * fixed and takes the second from a Case, while the last test starts from a frame with nothing
 * drawn. Quad coordinates equal pixel numbers, so expected boxes can be read straight off the
 * drawing calls.
 */
#include "engine/render/FrameRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using engine::DamageRegion;
using engine::FrameRecord;
using engine::PixelRect;

// Must agree with the rectangle given to begin and with the projection in pixels(); if one changes
// alone, quad coordinates no longer equal window pixels.
const PixelRect Window{0, 0, 100, 100};

// (x, y) is the bottom left corner. v is 1 along the bottom and 0 along the top, so the picture's
// first row is drawn uppermost.
engine::Quad square(float x, float y, float size)
{
    engine::Quad q;
    q.bl.x = x, q.bl.y = y, q.br.x = x + size, q.br.y = y;
    q.tl.x = x, q.tl.y = y + size, q.tr.x = x + size, q.tr.y = y + size;
    q.tl.v = q.tr.v = 0, q.bl.v = q.br.v = 1, q.br.u = q.tr.u = 1;
    return q;
}

/// Clip space is the window's pixels 0..100 in both directions.
engine::DrawState pixels()
{
    engine::DrawState state;
    state.mvp = engine::Mat4::orthographic(0, 100, 0, 100, -1, 1);
    return state;
}

// The drawing function runs before this returns, so it may capture the caller's locals by
// reference.
FrameRecord frameOf(const std::function<void(FrameRecord&)>& draw)
{
    FrameRecord record;
    record.begin({0, 0, 0, 1}, Window, engine::Rect(0, 0, 100, 100));
    draw(record);
    return record;
}

/// Two quads at (10, 10) and (60, 60), 10 on a side; each case changes the second frame.
struct Case
{
    const char* what;
    // Draws the complete second frame, unchanged quads included, because a quad left out counts as
    // removed.
    std::function<void(FrameRecord&)> second;
    PixelRect expected; // the pixels that changed (the damage's bounding box); empty for none
};

/// The damage holds `changed` and, rounding aside, little more: bounds are widened by a pixel
/// on each side, and floats may round one further.
testing::AssertionResult covers(const PixelRect& box, const PixelRect& changed)
{
    PixelRect loose{changed.x0 - 2, changed.y0 - 2, changed.x1 + 2, changed.y1 + 2};
    // A union that changes nothing proves containment: `changed` lies in the box, and the box lies
    // in `loose`. For {60, 60, 80, 70} the box may reach {58, 58, 82, 72} at most. An empty
    // expectation needs its own branch, since loosening it would let a few damaged pixels near the
    // origin pass.
    bool ok = changed.isEmpty() ? box.isEmpty() : box.united(changed) == box && loose.united(box) == loose;
    if (ok)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "damage " << box.x0 << " " << box.y0 << " " << box.x1 << " " << box.y1;
}

class FrameRecordDamage : public testing::TestWithParam<Case>
{
};

TEST_P(FrameRecordDamage, CoversWhatChangedAndNothingElse)
{
    FrameRecord first = frameOf(
        [](FrameRecord& r)
        {
            r.addQuad(pixels(), square(10, 10, 10));
            r.addQuad(pixels(), square(60, 60, 10));
        });
    FrameRecord second = frameOf(GetParam().second);
    DamageRegion damage;
    // The later frame is asked about the earlier one, and the result lands in `damage`.
    second.damageSince(first, damage);
    // Starts empty and stays so when there are no rectangles. The union must ignore that empty
    // start, or the origin would be pulled into the box and cases such as the one at 60 would fail
    // the upper bound.
    PixelRect box;
    for (const PixelRect& rect : damage.getRects())
        box = box.united(rect);
    EXPECT_TRUE(covers(box, GetParam().expected)) << GetParam().what;
}

engine::DrawState withTextureVersion(std::uint64_t version)
{
    engine::DrawState state = pixels();
    state.texture = 5, state.textureVersion = version;
    return state;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameRecordDamage,
                         testing::Values(Case{"the same frame",
                                              [](FrameRecord& r)
                                              {
                                                  r.addQuad(pixels(), square(10, 10, 10));
                                                  r.addQuad(pixels(), square(60, 60, 10));
                                              },
                                              {}},
                                         Case{"the second quad moved: where it was and where it is",
                                              [](FrameRecord& r)
                                              {
                                                  r.addQuad(pixels(), square(10, 10, 10));
                                                  // Moved 10 to the right: the old place spans x 60 to
                                                  // 70 and the new one 70 to 80, so both together give
                                                  // 60 to 80.
                                                  r.addQuad(pixels(), square(70, 60, 10));
                                              },
                                              {60, 60, 80, 70}},
                                         Case{"a quad added between the two",
                                              [](FrameRecord& r)
                                              {
                                                  r.addQuad(pixels(), square(10, 10, 10));
                                                  // The quad at 60 slips from second to third place
                                                  // but must not count as changed, so the frames
                                                  // cannot be compared purely place by place.
                                                  r.addQuad(pixels(), square(40, 40, 5));
                                                  r.addQuad(pixels(), square(60, 60, 10));
                                              },
                                              {40, 40, 45, 45}},
                                         Case{"the first quad removed",
                                              [](FrameRecord& r) { r.addQuad(pixels(), square(60, 60, 10)); },
                                              {10, 10, 20, 20}},
                                         Case{"the second quad's picture drawn anew",
                                              [](FrameRecord& r)
                                              {
                                                  r.addQuad(pixels(), square(10, 10, 10));
                                                  // The corners are the same as in the first frame.
                                                  // Only the draw state differs, and that is enough to
                                                  // damage the whole quad.
                                                  r.addQuad(withTextureVersion(2), square(60, 60, 10));
                                              },
                                              {60, 60, 70, 70}},
                                         Case{"a clip put on the first quad",
                                              [](FrameRecord& r)
                                              {
                                                  engine::DrawState clipped = pixels();
                                                  // The clip leaves x 10 to 15 of the quad visible.
                                                  // Although only 15 to 20 disappears, the expected
                                                  // damage is the full old extent, because the changed
                                                  // quad counts both as it was and as it is.
                                                  clipped.clipped = true, clipped.clip = {0, 0, 15, 100};
                                                  r.addQuad(clipped, square(10, 10, 10));
                                                  r.addQuad(pixels(), square(60, 60, 10));
                                              },
                                              {10, 10, 20, 20}},
                                         Case{"a fully transparent picture moved",
                                              [](FrameRecord& r)
                                              {
                                                  // The minimum lies above the maximum, so the box
                                                  // holds no texels.
                                                  engine::UvBox nothing{1, 1, 0, 0};
                                                  r.addQuad(pixels(), square(10, 10, 10));
                                                  r.addQuad(pixels(), square(60, 60, 10));
                                                  // This quad is absent from the first frame, yet
                                                  // adding it must give no damage at all, as it paints
                                                  // nothing.
                                                  r.addQuad(pixels(), square(30, 30, 10), &nothing);
                                              },
                                              {}}));

TEST(FrameRecord, AQuadOverOnlyPartOfItsPictureDamagesThatPart)
{
    // The left half of the texture is transparent: the quad's left half changes no pixel.
    engine::UvBox rightHalf{0.5f, 0, 1, 1};
    // With nothing drawn before, the damage can come only from the quad in the second frame.
    FrameRecord empty = frameOf([](FrameRecord&) {});
    FrameRecord drawn = frameOf([&](FrameRecord& r) { r.addQuad(pixels(), square(20, 20, 40), &rightHalf); });
    DamageRegion damage;
    drawn.damageSince(empty, damage);
    // Stops the test here if the count is wrong, since the next line reads the first rectangle.
    ASSERT_EQ(damage.getRects().size(), 1u);
    // The quad spans x 20 to 60 and its content starts at u 0.5, so the left edge is 20 + 0.5 * 40
    // = 40. The height stays whole, 20 to 60.
    EXPECT_TRUE(covers(damage.getRects()[0], {40, 20, 60, 60}));
}

} // namespace
