#include "tests/monkey/MonkeyScript.h"

#include <cstdio>
#include <random>

namespace monkey
{

namespace
{

struct Point
{
    float x, y;
};

// Design points of what a finger can press: the main menu's play button and title, the four
// injury cards, the panel's toggle and its five buttons, the small board, the bag's five slots.
const Point kButtons[] = {{402, 292}, {411, 670}, {207, 709}, {207, 298}, {555, 709}, {555, 298},
                          {660, 787}, {660, 650}, {660, 513}, {660, 376}, {660, 239}, {660, 102},
                          {655, 312}, {80, 91},   {80, 258},  {80, 425},  {80, 591},  {80, 744}};
const Point kCards[4] = {{207, 709}, {207, 298}, {555, 709}, {555, 298}};
const float kBagSlotY[5] = {91, 258, 425, 591, 744};
const Point kPanel = {660, 787};
const float kPanelButtonY[3] = {650, 513, 239}; // home, menu, next

// What the platform might report as a zoom: numbers in and out of range, words, nothing.
const char* const kZoomTexts[] = {"50",
                                  "0",
                                  "99",
                                  "-1",
                                  "-5",
                                  "150",
                                  "2147483647",
                                  "abc",
                                  "12px",
                                  " 7",
                                  "",
                                  "1e9",
                                  "99999999999999",
                                  "-2147483648",
                                  "0x10",
                                  "79 px of advertising"};

class Generator
{
public:
    Generator(std::uint64_t seed, std::string fileDir) : m_random(seed), m_fileDir(std::move(fileDir)) {}

    std::vector<std::string> run(int events)
    {
        while (static_cast<int>(m_lines.size()) < events)
            step();
        m_lines.resize(static_cast<std::size_t>(events));
        return m_lines;
    }

private:
    void step()
    {
        // Weights of the kinds of event, in the order of the switch below.
        static const double weights[] = {14, 14, 10, 4, 6, 3, 12, 4, 12, 3, 2, 2, 2, 0.2, 0.4};
        std::discrete_distribution<int> kind(std::begin(weights), std::end(weights));
        switch (kind(m_random))
        {
        case 0:
            add("tap " + point(anywhere()));
            break;
        case 1:
            add("tap " + point(near(kButtons[pick(std::size(kButtons))], 12)));
            break;
        case 2:
            dragFromTheBag();
            break;
        case 3:
            add("drag " + point(anywhere()) + " " + point(anywhere()) + " " + seconds(0, 1.5));
            break;
        case 4:
            fingerChain();
            break;
        case 5:
            // A lone phase, out of the usual order.
            add(std::string(pick(3) == 0 ? "down " : pick(2) ? "move " : "up ") + point(anywhere()));
            break;
        case 6:
            add("wait " + seconds(0, 0.5));
            break;
        case 7:
            add("wait " + seconds(1, 3));
            break;
        case 8:
            navigate();
            break;
        case 9:
            add("back");
            break;
        case 10:
            add(pick(2) ? "background" : "foreground");
            if (pick(2))
                add(m_lines.back() == "background" ? "foreground" : "background");
            break;
        case 11:
            add(std::string("zoom ") + kZoomTexts[pick(std::size(kZoomTexts))]);
            break;
        case 12:
            add(pick(2) ? "ad-available" : "video-shown");
            break;
        case 13:
            add("screenshot " + m_fileDir + "/monkey-shot.png");
            break;
        default:
            add("dump " + m_fileDir + "/monkey-tree.json");
            break;
        }
    }

    /// A tool pressed in the bag and dragged onto the patient, as a child plays it.
    void dragFromTheBag()
    {
        Point from = near({80, kBagSlotY[pick(5)]}, 10);
        Point to = {uniform(150, 650), uniform(100, 800)};
        add("drag " + point(from) + " " + point(to) + " " + seconds(0.2, 1.5));
        if (pick(2))
            add("wait " + seconds(0.5, 6));
    }

    /// One finger down, moved about with pauses, then lifted (or, now and then, left down).
    void fingerChain()
    {
        Point at = anywhere();
        add("down " + point(at));
        for (int i = 0, moves = 1 + pick(6); i < moves; ++i)
        {
            at = near(at, 120);
            add("move " + point(at));
            if (pick(3) == 0)
                add("wait " + seconds(0, 0.3));
        }
        if (pick(8) != 0)
            add("up " + point(at));
    }

    /// The moves that change scene: play, a card, and the panel's next, home and menu buttons.
    void navigate()
    {
        switch (pick(6))
        {
        case 0:
            add("tap 402 292");
            add("wait 3");
            break;
        case 1:
        case 2:
            add("tap " + point(kCards[pick(4)]));
            add("wait 3.5");
            break;
        default:
            add("tap " + point(kPanel));
            add("wait 1");
            // Next is the way into the later phases; it is asked for most.
            add("tap " + point({kPanel.x, kPanelButtonY[pick(4) == 0 ? pick(2) : 2]}));
            add("wait 2");
            break;
        }
    }

    void add(std::string line) { m_lines.push_back(std::move(line)); }

    int pick(std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(m_random); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }

    /// Mostly on or near the window; now and then far off it, past what a whole number holds.
    Point anywhere()
    {
        if (pick(50) == 0)
        {
            static const float far[] = {-3e9f, 3e9f, -1e20f, 1e20f, 1e6f, -1e6f};
            return {far[pick(std::size(far))], pick(2) ? far[pick(std::size(far))] : uniform(0, 1024)};
        }
        return {uniform(-40, 808), uniform(-40, 1064)};
    }
    Point near(Point p, float spread) { return {p.x + uniform(-spread, spread), p.y + uniform(-spread, spread)}; }

    static std::string point(Point p)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.6g %.6g", static_cast<double>(p.x), static_cast<double>(p.y));
        return text;
    }
    std::string seconds(double low, double high)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", std::uniform_real_distribution<double>(low, high)(m_random));
        return text;
    }

    std::mt19937_64 m_random;
    std::string m_fileDir;
    std::vector<std::string> m_lines;
};

} // namespace

std::vector<std::string> generateScript(std::uint64_t seed, int events, const std::string& fileDir)
{
    return Generator(seed, fileDir).run(events);
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace monkey
