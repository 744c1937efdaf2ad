/*
 * Draws text and a disc with the corner's painter into an in-memory picture and judges the result
 * by the colour values found there. SetUp fills the picture with a paper colour, a test paints
 * over it, and values collects one channel's distinct numbers in a box, so a blended edge shows up
 * as extra values between paper and ink.
 */
#include "hosts/desktop/CornerPainter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

namespace
{

/// The corner's painter drawing into a plain picture through SDL's software renderer, as the
/// corner's window does (no display needed).
class CornerPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 120, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
        SDL_SetRenderDrawColor(m_renderer, 255, 244, 220, 255);
        SDL_RenderClear(m_renderer);
    }
    void TearDown() override
    {
        // The renderer draws into the surface, so it goes first. The null checks matter because
        // TearDown also runs after a failed assertion in SetUp.
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_surface)
            SDL_FreeSurface(m_surface);
    }
    /// The distinct values of one channel (0 red, 1 green) in a box of the picture.
    std::set<int> values(int channel, int x0, int y0, int x1, int y1) const
    {
        std::set<int> found;
        // SDL may queue drawing commands, so they are flushed to the surface before its pixels are
        // read.
        SDL_RenderPresent(m_renderer);
        const auto* pixels = static_cast<const Uint8*>(m_surface->pixels);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                found.insert(pixels[y * m_surface->pitch + x * 4 + channel]);
        return found;
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

TEST_F(CornerPainterTest, WritesWordsInTheGamesFontAndDrawsShapesWithSoftEdges)
{
    host::CornerPainter painter(m_renderer);
    EXPECT_GT(painter.textWidth("Grown-ups' corner", host::CornerPainter::Type::Title), 150)
        << "the corner's font is there";
    painter.text(4, 4, "Paintings", host::CornerPainter::Type::Body, host::CornerPainter::Ink);
    std::set<int> text = values(0, 0, 0, 120, 40);
    EXPECT_TRUE(text.count(59)) << "the words are in ink";
    EXPECT_GT(text.size(), 8u) << "and their letters are smooth, not pixel blocks";

    painter.ring(180, 60, 0, 40, 1.0f, host::CornerPainter::Coral);
    std::set<int> disc = values(1, 130, 10, 230, 110);
    EXPECT_TRUE(disc.count(127)) << "the disc is drawn";
    // Paper has green 244 and the disc 127, so a third value can only come from the edge.
    EXPECT_GE(disc.size(), 3u) << "with a blended edge between coral and paper";
}

} // namespace
