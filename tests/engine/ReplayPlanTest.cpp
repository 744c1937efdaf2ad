/*
 * Checks how an area to be redrawn is cut into pieces, each replayed from the background or from
 * an opaque picture that hides what was drawn before it. Tests record a frame through frameOf,
 * where each quad becomes an item with its own opaque pixel box, and pass the record to
 * ReplayPlan::plan. Where the exact cuts don't matter, expectSoundPlan checks the rules a plan
 * must keep. The other tests pin down what may hide the items below it and when no cut is made.
 */
#include "engine/render/ReplayPlan.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using engine::FrameRecord;
using engine::PixelRect;
using engine::ReplayPiece;
using engine::ReplayPlan;

const PixelRect Window{0, 0, 400, 400};
// The full texture. As the third argument of addQuad it gives the part with content, as the fourth
// the part that is fully opaque; without the fourth a quad hides nothing.
const engine::UvBox Whole{0, 0, 1, 1};

engine::Quad rect(float x0, float y0, float x1, float y1, std::uint8_t alpha = 255)
{
    engine::Quad q;
    q.bl.x = x0, q.bl.y = y0, q.br.x = x1, q.br.y = y0;
    q.tl.x = x0, q.tl.y = y1, q.tr.x = x1, q.tr.y = y1;
    q.tl.v = q.tr.v = 0, q.bl.v = q.br.v = 1, q.br.u = q.tr.u = 1;
    // Goes through pointers so that the alpha is written to the corners of q itself and not to
    // copies.
    for (engine::Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr})
        v->color.a = alpha;
    return q;
}

/// Clip space is the window's pixels 0..400 in both directions.
engine::DrawState pixels()
{
    engine::DrawState state;
    state.mvp = engine::Mat4::orthographic(0, 400, 0, 400, -1, 1);
    return state;
}

FrameRecord frameOf(const std::function<void(FrameRecord&)>& draw)
{
    FrameRecord record;
    record.begin({0, 0, 0, 1}, Window, engine::Rect(0, 0, 400, 400));
    draw(record);
    return record;
}

/// The pieces tile `area` (inside it, no two overlapping, as many pixels), and each starts at an
/// item that paints it all opaque, or at the background.
void expectSoundPlan(const FrameRecord& record, const std::vector<ReplayPiece>& pieces, const PixelRect& area)
{
    // Pieces that stay inside the area and never overlap can add up to its pixel count only if
    // they leave no gap. For the whole window that is 400 * 400 = 160000.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        const ReplayPiece& piece = pieces[i];
        sum += piece.area.area();
        EXPECT_EQ(piece.area.intersection(area), piece.area);
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(piece.area.intersects(pieces[j].area));
        if (!piece.fromBackground)
        {
            // `first` is an index into the record's items, used here only when the piece does not
            // start from the background. Everything below that item is skipped, so its opaque box
            // must contain the whole piece.
            EXPECT_EQ(record.getItems()[piece.first].opaque.intersection(piece.area), piece.area);
        }
    }
    EXPECT_EQ(sum, area.area());
    EXPECT_LE(pieces.size(), ReplayPlan::MaxPieces);
}

TEST(ReplayPlan, AnAreaUnderAnOpaquePictureIsRedrawnFromThatPicture)
{
    // A full-window background, a large opaque body over its middle, a small picture on top.
    FrameRecord record = frameOf(
        [](FrameRecord& r)
        {
            r.addQuad(pixels(), rect(0, 0, 400, 400), &Whole, &Whole);
            // Item 1, with item 0 below it. In the area asked for, it leaves x 50 to 100, x 300 to
            // 350 and the rows above 300 to the background picture.
            r.addQuad(pixels(), rect(100, 0, 300, 300), &Whole, &Whole);
            // Has no opaque box, so it hides nothing and has to be drawn again over the body.
            r.addQuad(pixels(), rect(150, 150, 160, 160));
        });
    std::vector<ReplayPiece> pieces = ReplayPlan::plan(record, {50, 0, 350, 350});
    expectSoundPlan(record, pieces, {50, 0, 350, 350});
    bool underBody = false;
    for (const ReplayPiece& piece : pieces)
    {
        EXPECT_FALSE(piece.fromBackground) << "the background hides the clear everywhere";
        // Looks for a piece that touches the small picture and starts at the body, which shows
        // that item 0 was skipped there.
        underBody = underBody || (piece.first == 1 && piece.area.intersects({150, 150, 160, 160}));
    }
    EXPECT_TRUE(underBody) << "the body hides the background";
}

TEST(ReplayPlan, WhatIsNotFullyOpaqueOrTooSmallHidesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(FrameRecord&)> draw;
    };
    engine::DrawState additive = pixels();
    // Adds the source to what is already there, so the picture below still shows through even at
    // full alpha.
    additive.blend = {engine::blend::One, engine::blend::One};
    engine::DrawState masked = pixels();
    masked.mask.a = false;
    // The first four cases each spoil one condition for hiding, on a quad that fills the window.
    // The plan must then be a single piece from the background.
    const Case cases[] = {
        {"faded", [](FrameRecord& r) { r.addQuad(pixels(), rect(0, 0, 400, 400, 254), &Whole, &Whole); }},
        {"no opaque texels given", [](FrameRecord& r) { r.addQuad(pixels(), rect(0, 0, 400, 400), &Whole); }},
        {"added, not over", [&](FrameRecord& r) { r.addQuad(additive, rect(0, 0, 400, 400), &Whole, &Whole); }},
        {"alpha masked off", [&](FrameRecord& r) { r.addQuad(masked, rect(0, 0, 400, 400), &Whole, &Whole); }},
        {"too small to pay for a cut",
         [](FrameRecord& r)
         {
             // Carries no opaque box, so only the small quad could cause a cut. That one is fully
             // opaque but covers just 20 * 20 = 400 pixels.
             r.addQuad(pixels(), rect(0, 0, 400, 400));
             r.addQuad(pixels(), rect(10, 10, 30, 30), &Whole, &Whole);
         }},
    };
    for (const Case& c : cases)
    {
        FrameRecord record = frameOf(c.draw);
        std::vector<ReplayPiece> pieces = ReplayPlan::plan(record, Window);
        ASSERT_EQ(pieces.size(), 1u) << c.what;
        EXPECT_TRUE(pieces[0].fromBackground) << c.what;
        EXPECT_EQ(pieces[0].area, Window) << c.what;
    }
}

TEST(ReplayPlan, ATurnedPictureHidesNothingAndAnUprightOneOnlyWholePixels)
{
    engine::Quad turned = rect(100, 100, 300, 300);
    turned.br.y = 110, turned.tr.y = 310; // sheared: its right side 10 higher
    FrameRecord record = frameOf([&](FrameRecord& r) { r.addQuad(pixels(), turned, &Whole, &Whole); });
    // Empty even though an upright box from y 110 to 300 would fit inside the sheared shape.
    EXPECT_TRUE(record.getItems()[0].opaque.isEmpty());

    record = frameOf([](FrameRecord& r) { r.addQuad(pixels(), rect(10.5f, 20.25f, 200.5f, 300.75f), &Whole, &Whole); });
    // Edges round inwards: 10.5 to 11, 20.25 to 21, 200.5 to 200 and 300.75 to 300. A pixel
    // covered only in part still shows what is below it.
    EXPECT_EQ(record.getItems()[0].opaque, (PixelRect{11, 21, 200, 300}));
}

TEST(ReplayPlan, AFrameThatTestsDepthIsRedrawnWholeUnderTheDamage)
{
    engine::DrawState depth = pixels();
    depth.depthTest = true;
    FrameRecord record = frameOf(
        [&](FrameRecord& r)
        {
            r.addQuad(pixels(), rect(0, 0, 400, 400), &Whole, &Whole);
            // One small depth-tested quad is enough to stop cutting for the whole frame, although
            // item 0 is opaque across the window.
            r.addQuad(depth, rect(0, 0, 10, 10));
        });
    std::vector<ReplayPiece> pieces = ReplayPlan::plan(record, Window);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0].fromBackground);
}

TEST(ReplayPlan, ManyOpaquePicturesStayWithinTheCutsAllowed)
{
    FrameRecord record = frameOf(
        [](FrameRecord& r)
        {
            // Has no opaque box, so places that none of the thirty pictures cover must be replayed
            // from the background.
            r.addQuad(pixels(), rect(0, 0, 400, 400));
            for (int i = 0; i < 30; ++i)
                r.addQuad(pixels(), rect(i * 13.0f, i * 11.0f, i * 13.0f + 90, i * 11.0f + 90), &Whole, &Whole);
        });
    // Neighbouring pictures overlap, and the last spans x 377 to 467 and y 319 to 409, past the
    // window. The pieces must still tile exactly the window and number no more than MaxPieces.
    expectSoundPlan(record, ReplayPlan::plan(record, Window), Window);
}

} // namespace
