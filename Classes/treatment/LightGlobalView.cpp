/*
 * Shows a full-screen overlay of nine light colours and reports the choice to the scene through
 * the shared Light_Color_Tag and LightSelectionCheck. init measures the window, then builds the
 * blocker, the board and the buttons, using the scales it has just computed. Choosing a colour
 * stores its number and then takes the same path as the close button: everything shrinks, and half
 * a second later HideLayer removes the particles, raises LightSelectionCheck and makes the overlay
 * invisible. A scene should wait for that flag, because the colour number is set before the
 * overlay has gone.
 */
#include "Classes/treatment/LightGlobalView.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelMemoryManagement.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/QelString.h"
#include "Classes/platform/GoogleAnalytics.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/textures/TextureCache.h"

namespace
{

// A raw window coordinate, unlike the design points in kGrid: buttons and particles are created
// here and moved to the grid at the end of LightCreate.
constexpr float kFar = 10000;

/// The colour buttons' menus in design points; each colour's particles sit 20 left and 25 higher.
const engine::Vec2 kGrid[9] = {{170, 700}, {370, 700}, {570, 700}, {170, 450}, {370, 450},
                               {570, 450}, {170, 200}, {370, 200}, {570, 200}};

// Colours count from 1, so colour 1 gives "01.png" and colour 9 gives "09.png". The zero is fixed
// text, not padding: 10 would give "010.png".
std::string colourPicture(int colour)
{
    return QelString::stringWithFormat("0%d.png", colour)->fetchstring();
}

} // namespace

// Returns an autoreleased view, which the caller has to add to a parent or retain to keep. If init
// fails, the view is released here and the result is null.
LightGlobalView* LightGlobalView::create()
{
    auto* view = new LightGlobalView();
    if (!view->init())
    {
        view->release();
        return nullptr;
    }
    return engine::autoreleased(view);
}

bool LightGlobalView::init()
{
    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("LightGlobalView");

    // LightCreate hands out tags 2001 to 2009 in grid order, and LightColorAction subtracts 2000
    // to get the colour number. Change both together.
    m_nextTag = 2001;
    setTouchEnabled(true);
    win_size = engine::Director::getInstance().getWinSize();
    // Factors from the 768 x 1024 design size to the window. They must be set before addBlocker
    // and LightCreate, which place their nodes with them.
    m_fx = win_size.width / 768;
    m_fy = win_size.height * (1.0f / 1024);

    addBlocker();
    float s = layoutScale();
    m_boardItem = QelButtonImage::imageAdd("light_board.png", "light_board.png", this,
                                           engine::menuSelector(&LightGlobalView::LightPlateAction));
    // The board is a button with an empty handler, so a tap on it between the colours does
    // nothing.
    m_boardItem->applyScale(s);
    m_boardMenu = QelButton::btnAdd(m_boardItem, this, 384.0 * m_fx, 512.0 * m_fy, nullptr);
    LightCreate();
    return true;
}

void LightGlobalView::addBlocker()
{
    // A full-screen button that takes every touch the overlay's own buttons do not.
    auto onTap = engine::menuSelector(&LightGlobalView::mainbgAction);
    if (checkwinsize == 1)
    {
        // Lowers the tall backdrop: 284 - 44 puts it at y = 240. This position is in window points
        // and is not multiplied by m_fx or m_fy, and the picture keeps its natural scale.
        I5_Heigt = 44;
        m_blockerItem = QelButtonImage::imageAdd("bandaid_bg_iphone5.png", "bandaid_bg_iphone5.png", this, onTap);
        m_blockerMenu = QelButton::btnAdd(m_blockerItem, this, 160.0, 284.0 - I5_Heigt, nullptr);
        return;
    }
    m_blockerItem = QelButtonImage::imageAdd("bandaid_bg.png", "bandaid_bg.png", this, onTap);
    m_blockerItem->applyScale(layoutScale());
    m_blockerMenu = QelButton::btnAdd(m_blockerItem, this, 384.0 * m_fx, 512.0 * m_fy, nullptr);
}

void LightGlobalView::LightCreate()
{
    float s = layoutScale();
    for (int i = 0; i < 9; ++i)
    {
        m_particles[i] = QelParticle::particleAdd(this, "Light_Particals.plist", kFar, kFar);
        m_particles[i]->applyScale(s * 0.5f);
        // All nine systems load the same particle file; the texture set here is what makes each
        // one show its own colour.
        m_particles[i]->setTexture(engine::TextureCache::getInstance().addImage(colourPicture(i + 1)));
        m_colourItems[i] = QelButtonImage::imageAdd("light_btn.png", "light_btn.png", this,
                                                    engine::menuSelector(&LightGlobalView::LightColorAction));
        m_colourItems[i]->applyTag(m_nextTag++);
        m_colourMenus[i] = QelButton::btnAdd(m_colourItems[i], this, kFar, kFar, nullptr);
        m_colourItems[i]->applyScale(s * 0.6f);
    }

    m_closeItem = QelButtonImage::imageAdd("playarea_injury_complete_close.png", "playarea_injury_complete_close.png",
                                           this, engine::menuSelector(&LightGlobalView::LightCloseAction));
    m_closeItem->applyScale(s);
    m_closeMenu = QelButton::btnAdd(m_closeItem, this, 690.0 * m_fx, 880.0 * m_fy, nullptr);
    m_closeMenu->applyAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelRotateTo::applyRotate(0.2f, 10),
                                   QelRotateTo::applyRotate(0.2f, -10), QelRotateTo::applyRotate(0.2f, 0), nullptr));

    for (QelButtonImage* item : m_colourItems)
    {
        item->stopAllActions();
        item->applyAction(QelScaleTo::applyScale(0.2f, s * 0.6f));
    }
    for (int i = 0; i < 9; ++i)
    {
        m_colourMenus[i]->applyPosition(kGrid[i].x * m_fx, kGrid[i].y * m_fy);
        // For the middle button, (370, 450), the particles go to (350, 475) before scaling to the
        // window.
        m_particles[i]->applyPosition((kGrid[i].x - 20) * m_fx, (kGrid[i].y + 25) * m_fy);
    }
}

void LightGlobalView::LightColorAction(engine::Object* item)
{
    // The fifth button carries tag 2005 and stores colour 5. The cast is valid because only colour
    // buttons are wired to this handler. Closing without a choice leaves the earlier number in
    // place.
    Light_Color_Tag = static_cast<QelButtonImage*>(item)->fetchTag() - 2000;
    LightCloseAction(item);
}

// Also called by LightColorAction, so work added here runs for a choice as well as for a plain
// close.
void LightGlobalView::LightCloseAction(engine::Object*)
{
    QelSound::playEffect("button sound.mp3");
    for (int i = 0; i < 9; ++i)
    {
        m_colourItems[i]->stopAllActions();
        m_colourItems[i]->applyAction(QelScaleTo::applyScale(0.2f, 0));
        m_particles[i]->stopAllActions();
        m_particles[i]->runAction(QelScaleTo::applyScale(0.2f, 0));
    }
    m_closeItem->applyAction(QelScaleTo::applyScale(0.4f, 0));
    m_boardItem->applyAction(QelScaleTo::applyScale(0.4f, 0));
    engine::log("%d", Light_Color_Tag);
    // The delay must outlast the longest shrink, 0.4 s, or the board would vanish before it has
    // finished. The blocker is not shrunk and stays in place meanwhile.
    scheduleOnce(engine::scheduleSelector(&LightGlobalView::HideLayer), 0.5f);
}

void LightGlobalView::HideLayer(float)
{
    // Iterates by reference so that the stored pointers themselves become null. The parent owns
    // the particles, so a pointer kept after removal could dangle; a repeated call finds null and
    // skips it.
    for (QelParticle*& particle : m_particles)
    {
        if (particle)
            particle->removeFromParent();
        particle = nullptr;
    }
    LightSelectionCheck = true;
    setVisible(false);
}

void LightGlobalView::mainbgAction(engine::Object*) {}

void LightGlobalView::LightPlateAction(engine::Object*) {}

// Keeps the first touch only, converted from view to drawing coordinates. An empty list leaves the
// previous point unchanged.
void LightGlobalView::storePoint(const std::vector<engine::Touch*>& touches)
{
    if (!touches.empty())
        touch_point = engine::Director::getInstance().convertToGL(touches.front()->getLocationInView());
}

void LightGlobalView::touchesBegan(const std::vector<engine::Touch*>& touches)
{
    storePoint(touches);
    QelMemoryManagement::releaseUnusedImageCatch();
}

void LightGlobalView::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    storePoint(touches);
}

void LightGlobalView::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    storePoint(touches);
    engine::log("--->  X : %3.0f  Y : %3.0f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
}
