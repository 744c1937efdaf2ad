/*
 * Builds the plate of design buttons over a background button and reports the result through
 * chosen_design and the shared flag bandaidSelectionCheck. A design and the close button both end
 * in PlateClose(), which starts the shrinking and a timer; hidePlate() then raises the flag.
 * chosen_design is written before that, so whoever sees the flag can read the choice. The flag is
 * never cleared here: the user of the picker must do so before opening it.
 */
#include "Classes/phases/phase3/BandaidGlobalLayer.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelSound.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"

#include <string>

namespace
{

const engine::Vec2 kPlateAt{383, 511};
const engine::Vec2 kCloseAt{710, 747};
/// Two rows of five designs.
const float kDesignX[5] = {130, 255, 380, 505, 633};
const float kDesignY[2] = {640, 400};

} // namespace

BandaidGlobalLayer* BandaidGlobalLayer::create()
{
    // On success the caller gets an autoreleased layer and must add it to a parent to keep it; if
    // init() fails, the layer is released and the caller gets null.
    auto* layer = new BandaidGlobalLayer();
    if (!layer->init())
    {
        layer->release();
        return nullptr;
    }
    return engine::autoreleased(layer);
}

bool BandaidGlobalLayer::init()
{
    setTouchEnabled(true);
    tag_counter = 0;
    // Added first, so that the plate and the buttons that follow lie over it.
    addBackground();
    m_plate = windowScaledPicture(this, "playarea_bandaid_plate.png", kPlateAt, 0);

    m_closeItem = QelButtonImage::imageAdd("playarea_bandaid_close.png", "playarea_bandaid_close.png", this,
                                           engine::menuSelector<BandaidGlobalLayer>(&BandaidGlobalLayer::PlateClose));
    scaleToWindow(m_closeItem);
    frameMenu(this, m_closeItem, kCloseAt, 0);
    m_closeItem->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.5f), QelRotateTo::applyRotate(0.4f, 10),
                                   QelRotateTo::applyRotate(0.4f, -10), QelRotateTo::applyRotate(0.4f, 0), nullptr));
    addDesigns();
    return true;
}

void BandaidGlobalLayer::addBackground()
{
    // The background is a button that does nothing: it takes the touches meant for the scene.
    auto swallow = engine::menuSelector(&BandaidGlobalLayer::bg_menu);
    if (checkwinsize == 1)
    {
        m_backgroundItem = QelButtonImage::imageAdd("bandaid_bg_iphone5.png", "bandaid_bg_iphone5.png", this, swallow);
        QelButton::btnAdd(m_backgroundItem, this, 160.0, 284.0 - I5_Heigt, nullptr);
        return;
    }
    m_backgroundItem = QelButtonImage::imageAdd("bandaid_bg.png", "bandaid_bg.png", this, swallow);
    scaleToWindow(m_backgroundItem);
    frameMenu(this, m_backgroundItem, kPlateAt, 0);
}

void BandaidGlobalLayer::addDesigns()
{
    for (int i = 0; i < kDesigns; ++i)
    {
        std::string picture = "bandaid_thumb_" + std::to_string(i) + ".png";
        m_designItems[i] = QelButtonImage::imageAdd(picture, picture, this,
                                                    engine::menuSelector(&BandaidGlobalLayer::bandaidSelection));
        scaleToWindow(m_designItems[i]);
        // The counter starts at 0 in init(), so each tag equals the number in the picture's name:
        // bandaid_thumb_7.png carries tag 7, and that is what chosen_design becomes.
        m_designItems[i]->setTag(tag_counter++);
        m_designMenus[i] = frameMenu(this, m_designItems[i], kToolParked, 0);
    }
    for (int i = 0; i < kDesigns; ++i)
        placeAt(m_designMenus[i], {kDesignX[i % 5], kDesignY[i / 5]});
}

void BandaidGlobalLayer::bandaidSelection(engine::Object* item)
{
    // The cast holds because only the design buttons are given this callback.
    chosen_design = static_cast<QelButtonImage*>(item)->getTag();
    PlateClose();
}

void BandaidGlobalLayer::PlateClose(engine::Object*)
{
    PlateClose();
}

void BandaidGlobalLayer::PlateClose()
{
    QelSound::playEffect("button sound.mp3");
    for (QelButtonImage* item : m_designItems)
    {
        item->stopAllActions();
        item->runAction(QelScaleTo::applyScale(0.2f, 0));
    }
    m_closeItem->runAction(QelScaleTo::applyScale(0.4f, 0, 0));
    m_plate->runAction(QelScaleTo::applyScale(0.4f, 0, 0));
    // A second tap during the shrinking starts the half second again, so hidePlate() runs once,
    // after the last tap. The 0.5 s outlasts the longest shrink of 0.4 s.
    unschedule(engine::scheduleSelector(&BandaidGlobalLayer::hidePlate));
    scheduleOnce(engine::scheduleSelector(&BandaidGlobalLayer::hidePlate), 0.5f);
}

void BandaidGlobalLayer::hidePlate(float)
{
    bandaidSelectionCheck = true;
    setVisible(false);
}

void BandaidGlobalLayer::bg_menu(engine::Object*) {}

void BandaidGlobalLayer::storePoint(const std::vector<engine::Touch*>& touches)
{
    // Only the first touch counts, and an empty list keeps the previous point. The point serves
    // just the log here; choices come through the button callbacks.
    if (!touches.empty())
        touch_point = engine::Director::getInstance().convertToGL(touches.front()->getLocationInView());
}

void BandaidGlobalLayer::touchesMoved(const std::vector<engine::Touch*>& touches)
{
    storePoint(touches);
}

void BandaidGlobalLayer::touchesEnded(const std::vector<engine::Touch*>& touches)
{
    storePoint(touches);
    engine::log("%f %f", static_cast<double>(touch_point.x), static_cast<double>(touch_point.y));
}
