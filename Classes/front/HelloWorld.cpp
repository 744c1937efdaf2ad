/*
 * Builds the main menu and keeps it alive: pictures and buttons enter with timed actions, timers
 * then draw the eye to the buttons, and a touch can wobble the title or start play. The order in
 * init() matters, because addBackground() sets the offset that init() later adds to the layer's
 * position, and touches are switched on only once the nodes they are tested against exist. Touch
 * handlers share m_touchLocation, held in the layer's space. The play button and the hospital both
 * end in press_play(), which leaves for the injury selection.
 */
#include "Classes/front/HelloWorld.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelMemoryManagement.h"
#include "Classes/kit/QelNavigation.h"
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
#include "engine/services/PlatformCalls.h"

#include <algorithm>

using engine::scheduleSelector;

namespace
{
const char* const kButtonSound = "button sound.mp3";
/// The hospital on the background's far hill, in the drawing's 768 x 1024 points (y up), with a
/// little room for a child's finger: it looks like a button beside the play button, so it is one.
const engine::Rect kHospital{548, 204, 160, 140};

// Any sound_flag other than 1 counts as off, the same test press_soundbtn() uses for the volume,
// so picture and volume agree.
const char* soundPicture()
{
    return sound_flag == 1 ? "sound-on_main.png" : "sound-off_main.png";
}

/// wait 0.15, up to s * 1.2 and back, wait 0.1, up to s * 1.05 and back, wait 0.15 (1.2 s).
engine::Action* highlight(float s)
{
    // Both swells come back to s, so the caller must pass the item's resting scale or the item
    // ends at a different size. The closing nullptr ends the argument list.
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(0.15f), QelScaleTo::applyScale(0.2f, s * 1.2f),
                                      QelScaleTo::applyScale(0.2f, s), QelDelayTime::applyDelayTime(0.1f),
                                      QelScaleTo::applyScale(0.2f, s * 1.05f), QelScaleTo::applyScale(0.2f, s),
                                      QelDelayTime::applyDelayTime(0.15f), nullptr);
}
} // namespace

engine::Scene* HelloWorld::scene()
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(HelloWorld::create());
    return scene;
}

HelloWorld* HelloWorld::create()
{
    // The layer is handed over autoreleased, so a caller has to give it a parent, as scene() does
    // at once. The result of init() is not looked at: its only return is true.
    auto* layer = new HelloWorld();
    layer->init();
    return engine::autoreleased(layer);
}

bool HelloWorld::init()
{
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("HelloWorld");

    demoClass::QelPromotion_ShowMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(true);

    // Has no interval, unlike the 1 s and 4 s timers below, so a zoom that becomes pending while
    // the menu is up is picked up promptly.
    schedule(scheduleSelector(&HelloWorld::ScaleMyView));
    setKeypadEnabled(true);
    m_effectState = 1;

    // Every visit to the main menu starts a new series of treatments.
    startNewSeries();

    addBackground();
    addTitle();
    // The more button leads to the platform's cross-promotion: without one it would invite a tap
    // that does nothing.
    if (demoClass::QelPromotion_HasMoreButton())
    {
        m_moreItem =
            QelButtonImage::imageAdd("more.png", "more.png", this, engine::menuSelector(&HelloWorld::press_more));
        m_moreMenu = addSlidingButton(m_moreItem, 402);
    }
    m_soundItem = QelButtonImage::imageAdd(soundPicture(), soundPicture(), this,
                                           engine::menuSelector(&HelloWorld::press_soundbtn));
    m_soundMenu = addSlidingButton(m_soundItem, 664);
    addPlayButton();

    schedule(scheduleSelector(&HelloWorld::jellyonplay), 1.0f);
    schedule(scheduleSelector(&HelloWorld::random_Effect), 4.0f);

    setTouchEnabled(true);
    // I5_Heigt was set by addBackground() above: 44 in this form, which lifts the layer and all
    // its children by 44 points. Done any earlier, this would use whatever value was left there
    // before.
    if (checkwinsize == 1)
        setPosition(getPosition().x, getPosition().y + static_cast<float>(I5_Heigt));
    // Play leads to the injury selection; its pictures stay ready however often touches here
    // drop the unused ones.
    QelNavigation::preloadView("InjurySelection");
    return true;
}

void HelloWorld::addBackground()
{
    // The tall form places its picture by fixed coordinates and leaves its scale alone; the other
    // form scales the drawing's centre (384, 512) and the picture by the layout factors. Both
    // branches must set I5_Heigt, as it is shared state that outlives this layer.
    if (checkwinsize == 1)
    {
        I5_Heigt = 44;
        m_background = QelImage::imageAdd(this, "bg_iphone5.png", 160, 240);
        return;
    }
    I5_Heigt = 0;
    m_background = QelImage::imageAdd(this, "bg.png", 384 * layoutFx(), 512 * layoutFy());
    m_background->applyScaleX(layoutFx());
    m_background->applyScaleY(layoutFy());
}

void HelloWorld::addTitle()
{
    float fx = layoutFx(), fy = layoutFy();
    // Starts at y 1300, above the drawing's top edge at 1024, so that the title is out of sight
    // until its drop begins.
    m_title = QelImage::imageAdd(this, "quillon.png", 411 * fx, 1300 * fy);
    m_title->applyScaleX(fx);
    m_title->applyScaleY(fy);
    // Drops in, then settles up slightly.
    m_title->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(0.1f),
                                                    QelMoveTo::applyMove(0.8f, 411 * fx, 652 * fy),
                                                    QelMoveTo::applyMove(0.8f, 411 * fx, 670 * fy), nullptr));
}

// Places a button below the bottom edge (y -100) and slides it up to y 88, overshooting a little.
// The slide runs on the returned menu while the scale is set on the item, so random_Effect() can
// swell the item without disturbing the slide. x is in design points: 402 becomes 201 when
// layoutFx() is 0.5.
QelButton* HelloWorld::addSlidingButton(QelButtonImage* item, float x)
{
    float fx = layoutFx(), fy = layoutFy();
    item->applyScale(layoutScale());
    QelButton* menu = QelButton::btnAdd(item, this, x * fx, -100.0 * fy, nullptr);
    menu->applyAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f),
                                   QelEaseBackOut::applyAction(QelMoveTo::applyMove(1.0f, x * fx, 88 * fy)), nullptr));
    return menu;
}

void HelloWorld::addPlayButton()
{
    m_playItem = QelButtonImage::imageAdd("play.png", "play.png", this, engine::menuSelector(&HelloWorld::press_play));
    // Scale 0 hides the button through its 0.8 s wait. It then grows for 0.5 s while turning for 1
    // s; 720 degrees is two full turns, so it comes to rest upright.
    m_playItem->applyScale(0);
    m_playMenu = QelButton::btnAdd(m_playItem, this, 402.0 * layoutFx(), 292.0 * layoutFy(), nullptr);
    m_playItem->applyAction(QelSequence::applySequence(
        QelDelayTime::applyDelayTime(0.8f),
        QelSpawn::applySpawn(QelScaleTo::applyScale(0.5f, layoutScale()), QelRotateBy::applyRotate(1.0f, 720), nullptr),
        nullptr));
}

void HelloWorld::ScaleMyView(float)
{
    animatePendingViewZoom(this);
}

void HelloWorld::ScaleMyView_Init()
{
    applyViewZoomAtOnce(this);
}

// The item gets the jelly, not its menu. At 0.4 s a step, the five steps of one jelly take 2 s.
void HelloWorld::jellyonplay(float)
{
    QelActionEffects::QelEntryAction(m_playItem, 0.4f, Jelly);
}

// The state names the next step and goes 1, 3, 2, 1. Starting from 1, the first tick only sets 3,
// the second swells the sound button and the third the more button, so at 4 s a tick each gets its
// turn every 12 s.
void HelloWorld::random_Effect(float)
{
    // A quiet period, then the sound button, then the more button, and round again.
    switch (m_effectState)
    {
    case 3:
        m_soundItem->applyAction(highlight(layoutScale()));
        m_effectState = 2;
        break;
    case 2:
        // m_moreItem stays null when the platform has no more button; the turn then passes as a
        // second quiet tick.
        if (m_moreItem)
            m_moreItem->applyAction(highlight(layoutScale()));
        m_effectState = 1;
        break;
    default:
        m_effectState = 3;
        break;
    }
}

// Only the first touch counts, and an empty list leaves the earlier location in place.
void HelloWorld::storeLocation(const std::vector<engine::Touch*>& touches)
{
    // In the layer's own space, where the title stands, so that a view zoom is undone.
    if (!touches.empty())
        m_touchLocation =
            convertToNodeSpace(engine::Director::getInstance().convertToGL(touches.front()->getLocationInView()));
}

void HelloWorld::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    storeLocation(touches);
    QelMemoryManagement::releaseUnusedImageCatch();
    // The title is tested first, so it wins where the two areas overlap. Its box is taken at the
    // moment of the touch and follows the title while it still drops in.
    if (m_title->boundingBox().containsPoint(m_touchLocation))
        wobbleTitle();
    else if (onHospital())
        press_play(nullptr);
}

bool HelloWorld::onHospital() const
{
    // The background's picture has the drawing's box at its centre: with scenery around it (the
    // standard form), or scaled to cover a smaller picture (the tall form).
    engine::Vec2 at = m_background->convertToNodeSpace(convertToWorldSpace(m_touchLocation));
    engine::Size size = m_background->getContentSize();
    // k is how many picture points one drawing point covers. A picture of 320 x 480 would give
    // max(0.417, 0.469) = 0.469; a touch at (290, 126) in it is 130 right of and 114 below the
    // centre, which becomes about (661, 269) in the drawing, inside kHospital (x 548 to 708, y 204
    // to 344).
    float k = size.width >= 768 ? 1.0f : std::max(size.width / 768, size.height / 1024);
    engine::Vec2 inDrawing{384 + (at.x - size.width / 2) / k, 512 + (at.y - size.height / 2) / k};
    return kHospital.containsPoint(inDrawing);
}

void HelloWorld::wobbleTitle()
{
    float fx = layoutFx(), fy = layoutFy(), s = layoutScale();
    QelSound::playEffect(kButtonSound);
    // Stops the drop-in or an earlier wobble, then puts position, scale and rotation back by hand,
    // because a stopped action leaves the node wherever it had got to.
    m_title->stopAllActions();
    m_title->applyPosition(411 * fx, 672 * fy);
    m_title->applyScaleX(fx);
    m_title->applyScaleY(fy);
    m_title->applyRotation(0);
    m_title->applyAction(QelSpawn::applySpawn(
        QelSequence::applySequence(QelRotateTo::applyRotate(0.2f, 10), QelRotateTo::applyRotate(0.4f, -10),
                                   QelRotateTo::applyRotate(0.2f, 0), nullptr),
        QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s * 1.05f), QelScaleTo::applyScale(0.4f, s), nullptr),
        nullptr));
}

void HelloWorld::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    storeLocation(touches);
}

void HelloWorld::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    storeLocation(touches);
}

void HelloWorld::press_more(engine::Object*)
{
    // The platform shows the cross-promotion itself.
}

void HelloWorld::press_soundbtn(engine::Object*)
{
    float s = layoutScale();
    QelSound::playEffect(kButtonSound);
    m_soundMenu->stopAllActions();
    m_soundItem->applyAction(QelSequence::applySequence(
        QelScaleTo::applyScale(0.15f, s * 1.2f), QelScaleTo::applyScale(0.15f, s), QelDelayTime::applyDelayTime(0.1f),
        QelScaleTo::applyScale(0.2f, s * 1.05f), QelScaleTo::applyScale(0.2f, s), nullptr));
    // The flag changes before the volume and the pictures are worked out from it. Both the normal
    // and the selected picture are replaced, or a press would still show the old state.
    sound_flag = sound_flag == 1 ? 0 : 1;
    float volume = sound_flag == 1 ? 1.0f : 0.0f;
    QelSound::applyMusicVolume(volume);
    QelSound::applyEffectsVolume(volume);
    m_soundItem->changeNormalImage(soundPicture());
    m_soundItem->changeSelectedImage(soundPicture());
}

// The sender is not used, which is why touchesBegan() may pass nullptr for the hospital. The
// callback captures nothing, so it does not depend on this layer, and the next scene is made only
// when the callback runs.
void HelloWorld::press_play(engine::Object*)
{
    demoClass::QelPromotion_HideMoreButton();
    QelSound::playEffect(kButtonSound);
    QelNavigation::presentWhenReady("InjurySelection",
                                    [] { QelNavigation::presentView(SceneRegistry::make("InjurySelection")); });
}

void HelloWorld::backKeyPressed()
{
    engine::log("Open Web View......");
    engine::PlatformCalls::getInstance().callStaticMethod(QelPlatform::ActivityClass, "getInstance",
                                                          QelPlatform::ActivitySignature, {});
    engine::log("Back Key Click");
}
