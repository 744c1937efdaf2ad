// The nine colours of the lamp's light, as the light shows them on the scene: each must tell
// apart from every other at a glance.

#include "Classes/phases/CharacterPhase4.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/TextureCache.h"
#include "tests/scenarios/FrameStage.h"
#include "tests/support/Paths.h"
#include "tests/support/PixelProbe.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using namespace testsupport;

struct Rgb
{
    double r, g, b;
};

class LampColoursTest : public FrameStageTest
{
protected:
    /// The light's mean colour over the middle of its glow, lit with colour picture `colour`.
    Rgb litWith(int colour)
    {
        enter<CharacterPhase4>();
        frames(70);
        tap(554, 826); // the switch
        auto lights = picturesShowing(m_layer, "Light_Particals.plist");
        EXPECT_EQ(lights.size(), 1u);
        char picture[16];
        std::snprintf(picture, sizeof picture, "0%d.png", colour);
        static_cast<engine::ParticleSystem*>(lights.at(0))
            ->setTexture(engine::TextureCache::getInstance().addImage(picture));
        frames(120);
        std::string path = makeTempDir("lamp") + "/lit.png";
        engine::Image shot;
        EXPECT_TRUE(game().screenshot(path));
        shot.loadFile(path);
        Rgb sum{0, 0, 0};
        int count = 0;
        for (int y = 750; y < 810; y += 2)
            for (int x = 470; x < 530; x += 2, ++count)
            {
                engine::Color4B p = pixelAtFromBottom(shot, x, y);
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
            }
        return {sum.r / count, sum.g / count, sum.b / count};
    }
};

double apart(const Rgb& a, const Rgb& b)
{
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST_F(LampColoursTest, EveryColourTellsApartFromEveryOther)
{
    std::vector<Rgb> lit;
    for (int colour = 1; colour <= 9; ++colour)
        lit.push_back(litWith(colour));
    for (int a = 0; a < 9; ++a)
        for (int b = a + 1; b < 9; ++b)
            EXPECT_GT(apart(lit[a], lit[b]), 40) << "colours " << a + 1 << " and " << b + 1;
}

} // namespace
