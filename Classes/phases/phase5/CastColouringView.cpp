/*
 * Runs the cast's colouring from opening to result. A touch on the patient's cast builds the
 * working pictures and brings in the menus; picked paint is then stamped along the finger's moves
 * into a window-sized strokes texture. The tick draws cast and strokes into one picture, cuts it
 * with the plain cast's alpha and hands the texture to the patient's cast, which the next opening
 * copies back. The flags in CastState, together with view_open and fresh_start, decide which of
 * these steps act. Working pictures exist only between opening and tick, while brush, board, trail
 * and menus are made once and moved in and out.
 */
#include "Classes/phases/phase5/CastColouringView.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelMenuPanel.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/kit/QelSound.h"
#include "Classes/kit/SpriteMask.h"
#include "Classes/phases/phase5/CastStars.h"
#include "Classes/phases/phase5/CastState.h"
#include "Classes/phases/phase5/MaskedSprite.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/ToolContext.h"
#include "Classes/treatment/ToolParts.h"
#include "engine/resources/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/textures/TextureCache.h"

#include <cmath>
#include <string>

namespace
{

const char* const kButtonSound = "button sound.mp3";
const char* const kCast = "PlasterHead1.png";
const char* const kBoard = "board.png";
// Shared by the large cast, the outline that shapes the mask and the cutter used at the tick: the
// three must coincide, or paint would be shown or cut beside the cast's edge.
const engine::Vec2 kCastAt{381, 365};
const engine::Vec2 kCentre{384, 512};

// Before they drop in, the bottles wait above the window in two rows of five.
const float kBottleX[5] = {150, 255, 360, 465, 570};
// One height for all ten waiting bottles, so the two of a column wait on the same spot and part
// only as they glide to their rows.
constexpr float kBottleAbove = 2000;
const float kBottleRowY[2] = {775, 650};

const engine::Vec2 kEraserShown{200, 110};
const engine::Vec2 kKnifeShown{568, 110};
const engine::Vec2 kTickShown{384, 110};
constexpr float kButtonsBelow = -500;

/// The paint of each bottle, by its tag (bottle number − 1).
const engine::Color3B kPaints[10] = {{96, 184, 104}, {0, 255, 255},  {178, 102, 255}, {233, 31, 36}, {240, 205, 60},
                                     {141, 64, 43},  {180, 39, 136}, {0, 0, 204},     {213, 81, 44}, {66, 127, 66}};

// The brush paints "over" the strokes; at rest its blend leaves nothing visible where it lands.
constexpr engine::BlendFunc kBrushPaints{engine::blend::One, engine::blend::OneMinusSrcAlpha};
constexpr engine::BlendFunc kBrushAtRest{engine::blend::Zero, engine::blend::OneMinusSrcAlpha};

// Index 0 to 9, five to a row: 7 gives column 7 % 5 = 2 and row 7 / 5 = 1, so (360, 650). A larger
// index would read past the tables.
engine::Vec2 bottleShown(int index)
{
    return {kBottleX[index % 5], kBottleRowY[index / 5]};
}

/// Waits, then glides to a design point in half a second with a back-out ease.
engine::FiniteTimeAction* glideTo(float delaySeconds, engine::Vec2 design)
{
    return QelSequence::applySequence(QelDelayTime::applyDelayTime(delaySeconds),
                                      QelEaseBackOut::applyAction(moveToDesign(0.5f, design)), nullptr);
}

// Accepts null, so clean-up can run before the first opening or after an earlier removal. The
// caller still has to clear its own pointer.
void removeNode(engine::Node* node)
{
    if (node)
        node->removeFromParent();
}

} // namespace

// Two swellings in 0.8 s. The steps aim at absolute scales, not at multiples of the current one,
// so a pulse begun halfway through another still ends at the layout scale.
engine::FiniteTimeAction* CastColouringView::buttonPulse()
{
    float s = layoutScale();
    return QelSequence::applySequence(QelScaleTo::applyScale(0.2f, s * 1.15f), QelScaleTo::applyScale(0.2f, s),
                                      QelScaleTo::applyScale(0.2f, s * 1.15f), QelScaleTo::applyScale(0.2f, s),
                                      nullptr);
}

void CastColouringView::knifeSelected(engine::Object* sender)
{
    // Calling an empty std::function throws, so a knife without a handler does nothing instead.
    if (m_knifeHandler)
        m_knifeHandler(sender);
}

// Has to run before the first touch: opening, painting and closing use the brush, board, trail and
// menus without a null check. The large cast and the strokes are made later, which is why the code
// that uses them often tests for null.
void CastColouringView::create()
{
    engine::Layer* layer = m_context.toolLayer();
    // Behind the background: the brush is only ever seen through what it stamps into the strokes.
    m_brush = unscaledPicture(layer, "VaccumeDot.png", kToolParked, -1);
    m_brush->setScale(layoutFx() * 0.2f, layoutFy() * 0.2f);
    m_brush->setBlendFunc(kBrushAtRest);
    m_brush->applyColor(206, 4, 12);
    m_brush->setOpacity(255);
    m_viewBoard = windowScaledPicture(layer, kBoard, kToolParked, 30);

    m_trail = QelParticle::particleAdd(nullptr, "STAR_MOVE_PART.plist", kToolParked.x, kToolParked.y);
    scaleToWindow(m_trail);
    // At 500 the stars are drawn above the board (30), the cast, strokes and mask (31) and the
    // menus (40).
    layer->addChild(m_trail, 500);

    createBottles();
    createButtons();
}

void CastColouringView::createBottles()
{
    engine::Layer* layer = m_context.toolLayer();
    // Starting from 0 keeps the tags at 0 to 9 even if the bottles are made again;
    // Color_MenuSelected uses the tag as its index into kPaints. File names count from 1, so the
    // bottle with tag 3 shows "Color4_Bottle.png".
    colour_tag_counter = 0;
    for (int i = 0; i < 10; ++i)
    {
        std::string picture = "Color" + std::to_string(i + 1) + "_Bottle.png";
        m_bottleItems[i] = QelButtonImage::imageAdd(picture, picture, this,
                                                    engine::menuSelector(&CastColouringView::Color_MenuSelected));
        scaleToWindow(m_bottleItems[i]);
        m_bottleItems[i]->setTag(colour_tag_counter++);
        m_bottleMenus[i] = frameMenu(layer, m_bottleItems[i], kToolParked, 40);
        placeAt(m_bottleMenus[i], {bottleShown(i).x, kBottleAbove});
    }
}

// Each button waits straight below its shown place, with the same x, so its glide in and out is
// purely vertical.
void CastColouringView::createButtons()
{
    engine::Layer* layer = m_context.toolLayer();
    // The knife's menu fires as the finger leaves it and passes the touch on, so that a drag from
    // the knife brings the scissors in that same touch.
    m_knifeItem = QelButtonImage::imageAdd("knife.png", "knife.png", this,
                                           engine::menuSelector(&CastColouringView::knifeSelected));
    scaleToWindow(m_knifeItem);
    m_knifePanel = QelMenuPanel::create(m_knifeItem, nullptr);
    placeAt(m_knifePanel, {kKnifeShown.x, kButtonsBelow});
    layer->addChild(m_knifePanel, 40);

    m_eraserItem = QelButtonImage::imageAdd("BTN_Eraser.png", "BTN_Eraser.png", this,
                                            engine::menuSelector(&CastColouringView::Earser_Selected));
    scaleToWindow(m_eraserItem);
    m_eraserMenu = frameMenu(layer, m_eraserItem, {kEraserShown.x, kButtonsBelow}, 40);

    m_tickItem = QelButtonImage::imageAdd("right_demo.png", "right_demo.png", this,
                                          engine::menuSelector(&CastColouringView::RightTick_Selected));
    scaleToWindow(m_tickItem);
    m_tickMenu = frameMenu(layer, m_tickItem, {kTickShown.x, kButtonsBelow}, 40);
}

void CastColouringView::touchBegan(const ToolTouch& touch)
{
    // While the view is open, touches on the patient's cast behind it must not rebuild the view,
    // as that would throw away the strokes.
    if (view_open != 0 || m_cast.cut_done != 0 || !m_cast.patientCast)
        return;
    if (m_cast.patientCast->boundingBox().containsPoint(touch.point))
        open();
}

void CastColouringView::open()
{
    // Undoes the disabling done by the previous tick; without it a reopened view could not be
    // erased, cut or closed.
    setViewButtonsEnabled(true);
    QelSound::playEffect(kButtonSound);
    PlasterColor_ViewCreate();
    Show_ColorMenu();
    view_open = 1;
}

// Switches both the items and the menus that hold them, so the two levels stay in step.
void CastColouringView::setViewButtonsEnabled(bool enabled)
{
    m_eraserItem->setEnabled(enabled);
    m_knifeItem->setEnabled(enabled);
    m_tickItem->setEnabled(enabled);
    m_knifePanel->applyTouchEnabled(enabled);
    m_eraserMenu->applyTouchEnabled(enabled);
    m_tickMenu->applyTouchEnabled(enabled);
}

// Serves both opening and eraser; old strokes vanish because the texture is made anew. The order
// matters: the patient's picture must be on the outline before the mask is built from it. With
// fresh_start at 1 that copying is skipped and the plain cast stays.
void CastColouringView::PlasterColor_ViewCreate()
{
    removeViewPictures();
    addViewPictures();
    if (fresh_start == 0)
        continueFromPatientCast();
    addStrokesAndMask();
    // A close just before may still have the board's flight out pending; it must not carry the
    // background of this new view away.
    m_viewBoard->stopAllActions();
    placeAt(m_viewBoard, kCentre);
}

void CastColouringView::removeViewPictures()
{
    removeNode(m_strokes);
    removeNode(Crop_Bg_Belt);
    removeNode(m_maskBoard);
    removeNode(m_castOutline);
    removeNode(m_bigCast);
    m_strokes = nullptr;
    Crop_Bg_Belt = nullptr;
    m_maskBoard = m_castOutline = m_bigCast = nullptr;
}

void CastColouringView::addViewPictures()
{
    engine::Layer* layer = m_context.toolLayer();
    m_bigCast = windowScaledPicture(layer, kCast, kCastAt, 31);
    // Mask board and outline lie at 27, hidden behind the view board at 30: they are there as
    // sources for the mask, not to be seen themselves.
    m_maskBoard = windowScaledPicture(layer, kBoard, kCentre, 27);
    m_castOutline = windowScaledPicture(layer, kCast, kCastAt, 27);
}

void CastColouringView::continueFromPatientCast()
{
    QelImage* patientCast = m_cast.patientCast;
    // With no picture to take over, the large cast and the outline keep the plain one they were
    // made with.
    if (!patientCast || !patientCast->getTexture())
        return;
    // Both copies change together, so the hole in the mask keeps matching the cast on show. Rect
    // and flip go along with the texture because a cast painted earlier carries a render texture,
    // which is stored upside down.
    for (QelImage* copy : {m_bigCast, m_castOutline})
    {
        copy->setTexture(patientCast->getTexture());
        copy->setTextureRect(patientCast->getTextureRect());
        copy->setFlipY(patientCast->isFlipY());
    }
}

void CastColouringView::addStrokesAndMask()
{
    engine::Layer* layer = m_context.toolLayer();
    engine::Size win = engine::Director::getInstance().getWinSize();
    m_strokes = engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    placeAt(m_strokes, kCentre);
    // Cast, strokes and mask share z 31, so the order of adding stacks them: the paint covers the
    // cast, and the holed board covers the paint that runs over the edge.
    layer->addChild(m_strokes, 31);

    SpriteMask* mask = SpriteMask::createMaskForObject(m_maskBoard, m_castOutline);
    Crop_Bg_Belt = mask;
    // Without a mask the strokes are already in place and can be painted on; only the covering
    // board is absent.
    if (!mask)
        return;
    mask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->addChild(mask, 31);
    mask->mask();
}

// The delays stagger the arrival: bottle 0 starts at once, bottle 9 after 0.9 s, and with the
// half-second glide the last picture settles after 1.4 s.
void CastColouringView::Show_ColorMenu()
{
    for (int i = 0; i < 10; ++i)
        m_bottleMenus[i]->runAction(glideTo(0.1f * static_cast<float>(i), bottleShown(i)));
    m_eraserMenu->runAction(glideTo(0.3f, kEraserShown));
    m_knifePanel->runAction(glideTo(0.6f, kKnifeShown));
    m_tickMenu->runAction(glideTo(0.9f, kTickShown));
    placeAt(m_viewBoard, kCentre);
    if (m_controlsAway)
        m_controlsAway();
}

void CastColouringView::Hide_ColorMenu()
{
    for (int i = 0; i < 10; ++i)
        m_bottleMenus[i]->runAction(glideTo(0.1f * static_cast<float>(i), {bottleShown(i).x, kBottleAbove}));
    m_eraserMenu->runAction(glideTo(0.3f, {kEraserShown.x, kButtonsBelow}));
    m_knifePanel->runAction(glideTo(0.6f, {kKnifeShown.x, kButtonsBelow}));
    m_tickMenu->runAction(glideTo(0.9f, {kTickShown.x, kButtonsBelow}));
    // Drops a flight still pending, so that only one is under way. The board then waits 0.9 s as a
    // backdrop while the menus leave, and is gone after 1 s.
    m_viewBoard->stopAllActions();
    m_viewBoard->runAction(
        QelSequence::applySequence(QelDelayTime::applyDelayTime(0.9f), moveToDesign(0.1f, kToolParked), nullptr));
    if (m_controlsBack)
        m_controlsBack();
}

// Picking paint also ends the scissors' mode. colour_active lets paint() act and the blend makes
// its stamps visible; both are needed, since brushAtRest() may have changed the blend in between.
void CastColouringView::Color_MenuSelected(engine::Object* sender)
{
    m_cast.scissor_mode = 0;
    QelSound::playEffect(kButtonSound);
    auto* bottle = static_cast<QelButtonImage*>(sender);
    float s = layoutScale();
    bottle->runAction(
        QelSequence::applySequence(QelScaleTo::applyScale(0.1f, s * 1.2f), QelScaleTo::applyScale(0.1f, s), nullptr));
    int tag = bottle->getTag();
    // Guards the table: a tag outside 0 to 9 leaves the brush with its former colour.
    if (tag >= 0 && tag < 10)
        m_brush->setColor(kPaints[tag]);
    m_cast.colour_active = 1;
    m_brush->setBlendFunc(kBrushPaints);
    m_brush->setOpacity(255);
}

void CastColouringView::brushAtRest()
{
    m_brush->setBlendFunc(kBrushAtRest);
    m_brush->setOpacity(255);
}

bool CastColouringView::touchMoved(const ToolTouch& touch)
{
    // Stamping needs the finger's current and previous locations, so a touch without them paints
    // nothing.
    if (touch.located)
        paint(touch.point, touch.location, touch.previousLocation);
    return false;
}

void CastColouringView::paint(engine::Vec2 at, engine::Vec2 current, engine::Vec2 previous)
{
    if (m_cast.colour_active != 1)
        return;
    // The touch's points are in drawing coordinates; the strokes, like the brush and the cast,
    // are in the layer's, which a view zoom squeezes: stamps must land where the brush is.
    engine::Node* layer = m_context.toolLayer();
    current = layer->convertToNodeSpace(current);
    previous = layer->convertToNodeSpace(previous);
    m_brush->setPosition(at);
    // Once the cast is cut there is nothing left to paint into.
    if (!m_bigCast || !m_strokes || !boxesMeet(m_brush, m_bigCast))
        return;
    // From the first stroke on, the work is worth keeping: the next opening goes on from the
    // patient's cast, even if the eraser had asked for a plain one.
    fresh_start = 0;
    m_trail->setPosition(at);
    stampChain(current, previous);
    // One soft brush loop a stroke, from its first stamp to the finger's lifting.
    if (m_brushSound == 0)
        m_brushSound = QelSound::playEffect("brush.mp3", true);
}

void CastColouringView::stampChain(engine::Vec2 current, engine::Vec2 previous)
{
    engine::Vec2 gap = previous - current;
    float distance = std::hypot(gap.x, gap.y);
    // Strokes gather over many moves, so the texture must keep what it already holds.
    m_strokes->beginWithoutClear();
    // Stamps about a point apart, from the previous location to the current one; the brush ends
    // on the current location.
    if (distance > 1)
        for (int n = static_cast<int>(distance) - 1; n >= 0; --n)
        {
            // Counts down to n = 0, which is the current location. For a move of 5.4 points n runs
            // from 4 to 0: the first stamp lies 4 points short of the end and the others follow
            // one point apart. A move of one point or less stamps nothing.
            m_brush->setPosition(current + gap * (static_cast<float>(n) / distance));
            m_strokes->visitNode(m_brush);
        }
    m_strokes->end();
}

void CastColouringView::fadeCast(std::uint8_t opacity)
{
    if (m_bigCast)
        m_bigCast->setOpacity(opacity);
    if (m_strokes)
        m_strokes->getSprite()->setOpacity(opacity);
}

void CastColouringView::touchEnded(const ToolTouch&)
{
    m_trail->setPosition(kToolParked);
    stopLoop(m_brushSound);
}

// The brush sound loops until stopped, so a scene left in mid-stroke has to silence it here.
void CastColouringView::sceneExit()
{
    stopLoop(m_brushSound);
}

void CastColouringView::Earser_Selected(engine::Object*)
{
    QelSound::playEffect(kButtonSound);
    m_cast.scissor_mode = 0;
    m_eraserItem->runAction(buttonPulse());
    m_cast.colour_active = 0;
    // Must be set before the rebuild below, which reads it to choose the plain cast. With
    // colour_active at 0 a bottle has to be picked again before painting goes on. Once the cast is
    // cut, nothing is rebuilt.
    fresh_start = 1;
    if (m_cast.cut_done == 0)
        PlasterColor_ViewCreate();
}

// Clearing the pointers is what makes later calls harmless: paint() and fadeCast() test m_strokes
// before using it.
void CastColouringView::dropStrokesAndMask()
{
    removeNode(m_strokes);
    removeNode(Crop_Bg_Belt);
    m_strokes = nullptr;
    Crop_Bg_Belt = nullptr;
}

void CastColouringView::RightTick_Selected(engine::Object*)
{
    // Comes first, so that a second press during the flight out cannot flatten pictures that have
    // already been removed.
    setViewButtonsEnabled(false);
    QelSound::playEffect(kButtonSound);
    m_tickItem->stopAllActions();
    m_tickItem->runAction(buttonPulse());
    castStarsBurst(m_context, designPoint(kCastAt.x, kCastAt.y));
    m_cast.colour_active = 0;
    m_cast.scissor_mode = 0;
    // The scissors may have left cast and paint faded; the flattened picture has to be drawn at
    // full opacity.
    fadeCast(255);

    engine::Sprite* painting = flattenPainting();
    // A new plain cast lends its alpha as the cutting shape, so paint beyond the edge is dropped.
    // It stands at kCastAt, like the large cast drawn into the painting.
    QelImage* cutter = unscaledPicture(m_context.toolLayer(), kCast, kCastAt, 27);
    if (m_cast.cut_done == 0)
    {
        painting->setOpacity(255);
        cutter->setOpacity(255);
        maskedSpriteWithSprite(painting, cutter, 0, 0);
    }
    removeNode(cutter);
    removeNode(painting);
    dropStrokesAndMask();
    removeNode(m_maskBoard);
    removeNode(m_bigCast);
    removeNode(m_castOutline);
    m_maskBoard = m_bigCast = m_castOutline = nullptr;
    Hide_ColorMenu();
    view_open = 0;
}

// Draws the cast and then the strokes over it, so both must still exist here. After the cut it
// draws neither and the picture stays empty. The returned sprite is already a child of the tool
// layer, and the caller removes it.
engine::Sprite* CastColouringView::flattenPainting()
{
    // The key below must name the new picture, not one the cache kept from an earlier tick.
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    cache.removeAllTextures();

    engine::Size win = engine::Director::getInstance().getWinSize();
    auto* flat = engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    flat->setPosition(win.width / 2, win.height / 2);
    flat->beginWithoutClear();
    if (m_cast.cut_done == 0)
    {
        flat->visitNode(m_bigCast);
        flat->visitNode(m_strokes);
    }
    if (m_bigCast)
        placeAt(m_bigCast, kToolParked);
    flat->end();

    engine::Sprite* painting = engine::Sprite::createWithTexture(cache.addImage(flat->newImage(), "Image_Key"));
    painting->setPosition(designPoint(kCentre.x, kCentre.y));
    m_context.toolLayer()->addChild(painting);
    return painting;
}

void CastColouringView::maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask, float dx, float dy)
{
    if (!texture || !mask)
        return;
    engine::Vec2 maskAt = mask->getPosition();
    engine::RenderTexture* cut = renderMaskedSprite(texture, mask, dx, dy);
    if (!cut || !cut->getTexture())
        return; // no graphics context: the patient keeps the cast it has
    engine::Sprite* result = engine::Sprite::createWithTexture(cut->getTexture());
    result->setFlipY(true);
    result->setPosition(maskAt);
    // A failed write is logged and leaves the last file whole; the painting lives on in memory.
    cut->saveToFile("Save_Temp.png");

    QelImage* patientCast = m_cast.patientCast;
    if (!patientCast)
        return;
    // The patient's cast takes over the texture, so the picture outlasts the sprites used to make
    // it. The rect must follow, as the new picture need not have the old one's size.
    patientCast->setTexture(result->getTexture());
    patientCast->setTextureRect(result->getTextureRect());
    patientCast->setFlipY(true);
    placePatientCast();
}

void CastColouringView::placePatientCast()
{
    struct Placement
    {
        engine::Vec2 at;
        float xFactor;
        float yFactor;
    };
    // One row per character, numbered from 1: character 3 reads row 2 and gets (418, 803) at full
    // layout scale, while characters 1 and 2 get a narrower, lower cast.
    static const Placement kByCharacter[4] = {
        {{375, 781}, 0.75f, 0.9f}, {{387, 772}, 0.75f, 0.9f}, {{418, 803}, 1, 1}, {{342, 776}, 1, 1}};
    // Any other number has no row, so the cast keeps its place and scale and shows only the new
    // picture.
    if (Character_Selected < 1 || Character_Selected > 4)
        return;
    const Placement& placement = kByCharacter[Character_Selected - 1];
    placeAt(m_cast.patientCast, placement.at);
    m_cast.patientCast->setScale(layoutFx() * placement.xFactor, layoutFy() * placement.yFactor);
}
