#include "Classes/front/InjurySelection.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelNavigation.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/SceneRegistry.h"
#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/platform/demoClass.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/state/ViewZoom.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <string>

using engine::scheduleSelector;

namespace
{

// Points are in design units and go through designPoint before use; times are in seconds.
struct Card
{
    const char* picture;
    engine::Vec2 start;
    engine::Vec2 rest;
    float entryDelay;
    // Leaving: to the next card's place clockwise, 50 points back, then far off sideways.
    engine::Vec2 leave[3];
};

/// The board entries each card's treatments tick (card 4's are its groups of pests instead).
struct Entries
{
    int first;
    int count;
};
const Entries kCardEntries[3] = {{0, 5}, {5, 4}, {9, 4}};
/// The card pictures' row of dots, in their own points (y up): the middle one's centre and the step.
constexpr float kDotsMiddleX = 198;
constexpr float kDotsY = 332;
constexpr float kDotStep = 34;

// Each start has the same y as its rest and the negated x, so cards enter straight from the left.
// On leaving, card 1 goes from (207, 709) to card 3's place at (555, 709), back to 505, then out
// to 2500.
const Card kCards[4] = {
    {"phase1.png", {-207, 709}, {207, 709}, 0.1f, {{555, 709}, {505, 709}, {2500, 709}}},
    {"phase2.png", {-207, 298}, {207, 298}, 0.5f, {{207, 709}, {257, 709}, {-2500, 709}}},
    {"phase3.png", {-555, 709}, {555, 709}, 0.9f, {{555, 298}, {505, 298}, {2500, 298}}},
    {"phase4.png", {-555, 298}, {555, 298}, 1.4f, {{207, 298}, {257, 298}, {-2500, 298}}},
};

engine::MoveTo* moveTo(float duration, engine::Vec2 design)
{
    return QelMoveTo::applyMove(duration, designPoint(design.x, design.y));
}

/// The scene a card leads to, by the class of its layer.
std::string phaseSceneName(int phase)
{
    // Phase 2 gives "CharacterPhase2". Preloading and presenting both take the name from here, so
    // they cannot drift apart.
    return "CharacterPhase" + std::to_string(phase);
}

} // namespace

engine::Scene* InjurySelection::scene()
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(InjurySelection::create());
    return scene;
}

InjurySelection* InjurySelection::create()
{
    auto* layer = new InjurySelection();
    layer->init();
    return engine::autoreleased(layer);
}

bool InjurySelection::init()
{
    demoClass::QelPromotion_ShowMoreButton();
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("InjurySelection");
    demoClass::QelPromotion_ShowHomeScreenPopup(false);

    ScaleMyView_Init();
    schedule(scheduleSelector(&InjurySelection::ScaleMyView));
    demoClass::ShowFullScreenAd();
    setKeypadEnabled(true);

    addBackground();
    addBackButton();
    for (int i = 0; i < 4; ++i)
    {
        engine::Vec2 start = designPoint(kCards[i].start.x, kCards[i].start.y);
        m_cards[i] = QelImage::imageAdd(this, kCards[i].picture, start.x, start.y);
        m_cards[i]->applyScaleX(layoutFx());
        m_cards[i]->applyScaleY(layoutFy());
        fillDots(i);
    }
    scheduleOnce(scheduleSelector(&InjurySelection::character_Entry), 0.5f);
    m_picker = std::make_unique<PatientPicker>(this);

    if (checkwinsize == 1)
        setPosition(getPosition().x, getPosition().y + static_cast<float>(I5_Heigt));
    setTouchEnabled(true);
    return true;
}

void InjurySelection::addBackground()
{
    if (checkwinsize == 1)
    {
        // Must be set before init reads it for the shift; the main menu writes the same global.
        I5_Heigt = 44;
        m_background = QelImage::imageAdd(this, "baground-iphone.png", 160, 240);
        return;
    }
    I5_Heigt = 0;
    m_background = QelImage::imageAdd(this, "injuryselection_Bg.png", 384 * layoutFx(), 512 * layoutFy());
    m_background->applyScaleX(layoutFx());
    m_background->applyScaleY(layoutFy());
}

void InjurySelection::fillDots(int card)
{
    // Done and to do by card: one dot each, filled from the left as the series goes on.
    int dots = 3, done = 0;
    if (card < 3)
    {
        dots = kCardEntries[card].count;
        for (int k = 0; k < dots; ++k)
            done += Injury_Complete[kCardEntries[card].first + k] ? 1 : 0;
    }
    else
        for (bool cleared : Pests_Complete)
            done += cleared ? 1 : 0;
    for (int k = 0; k < done; ++k)
    {
        float x = kDotsMiddleX + (static_cast<float>(k) - static_cast<float>(dots - 1) / 2) * kDotStep;
        QelImage::imageAdd(m_cards[card], "card_dot.png", x, kDotsY);
    }
}

void InjurySelection::addBackButton()
{
    // Top left, above the first card: wordless, an arrow back.
    QelButtonImage* item =
        QelButtonImage::imageAdd("back.png", "back.png", this, engine::menuSelector(&InjurySelection::press_back));
    item->applyScale(layoutScale());
    QelButton::btnAdd(item, this, 70 * layoutFx(), 960 * layoutFy(), nullptr);
}

void InjurySelection::press_back(engine::Object*)
{
    QelSound::playEffect("button sound.mp3");
    backKeyPressed();
}

void InjurySelection::ScaleMyView(float)
{
    animatePendingViewZoom(this);
}

void InjurySelection::ScaleMyView_Init()
{
    applyViewZoomAtOnce(this);
}

void InjurySelection::character_Entry(float)
{
    for (int i = 0; i < 4; ++i)
    {
        m_cards[i]->stopAllActions();
        m_cards[i]->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(kCards[i].entryDelay),
                                                           QelEaseBackOut::applyAction(moveTo(1.5f, kCards[i].rest)),
                                                           nullptr));
    }
}

void InjurySelection::storeLocation(const std::vector<engine::Touch*>& touches)
{
    if (touches.empty())
        return;
    // In the layer's own space, where the cards stand: under a view zoom the layer is drawn
    // squeezed towards the top, and under the tall layout it is moved up; both are undone here.
    engine::Vec2 world = engine::Director::getInstance().convertToGL(touches.front()->getLocationInView());
    m_location = convertToNodeSpace(world);
}

void InjurySelection::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    storeLocation(touches);
    if (m_picker->touchBegan(m_location))
        return;
    int chosen = 0;
    for (int i = 0; i < 4 && chosen == 0; ++i)
        if (m_cards[i]->boundingBox().containsPoint(m_location))
            chosen = i + 1;
    if (chosen == 0)
        return;
    engine::Vec2 at = m_cards[chosen - 1]->getPosition();
    m_sparkle = QelParticle::particleAdd(this, "Character_Selection_Particals.plist", at.x, at.y);
    m_sparkle->applyScaleX(layoutFx());
    m_sparkle->applyScaleY(layoutFy());
    reorderChild(m_sparkle, 200);
    QelSound::playEffect("button sound.mp3");
    m_selection = chosen;
    Injury_Selected();
}

void InjurySelection::Injury_Selected()
{
    for (QelImage* card : m_cards)
        card->stopAllActions();
    for (int i = 0; i < 4; ++i)
    {
        const Card& card = kCards[i];
        m_cards[i]->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.4f),
                                                           moveTo(0.5f, card.leave[0]), moveTo(0.2f, card.leave[1]),
                                                           moveTo(0.7f, card.leave[2]), nullptr));
    }
    demoClass::QelPromotion_HideMoreButton();
    // A second card chosen while the first leaves keeps the first card's deadline.
    if (!isScheduled(scheduleSelector(&InjurySelection::Phase1Screen)))
        scheduleOnce(scheduleSelector(&InjurySelection::Phase1Screen), 1.5f);
    // The card leaves for 1.5 s: time to decode the pictures of the scene it leads to.
    QelNavigation::preloadView(phaseSceneName(m_selection).c_str());
}

void InjurySelection::Phase1Screen(float)
{
    if (m_selection < 1 || m_selection > 4)
        return;
    int phase = m_selection;
    QelNavigation::presentWhenReady(phaseSceneName(phase).c_str(),
                                    [phase]
                                    {
                                        if (engine::Scene* next = SceneRegistry::make(phaseSceneName(phase)))
                                            QelNavigation::presentView(next, PageCurl, 1.0f);
                                    });
}

void InjurySelection::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    storeLocation(touches);
}

void InjurySelection::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    storeLocation(touches);
    engine::log("%f %f", static_cast<double>(m_location.x), static_cast<double>(m_location.y));
}

void InjurySelection::backKeyPressed()
{
    // A card chosen a moment ago is still leaving: the back key takes that choice back, or its
    // scene would be made after the menu and replace it.
    unschedule(engine::scheduleSelector(&InjurySelection::Phase1Screen));
    m_selection = 0;
    QelNavigation::presentWhenReady(
        "HelloWorld", [] { engine::Director::getInstance().replaceScene(SceneRegistry::make("HelloWorld")); });
}
