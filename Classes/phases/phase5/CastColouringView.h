#pragma once

#include "Classes/treatment/TreatmentTool.h"
#include "engine/core/Selectors.h"

#include <cstdint>
#include <functional>

namespace engine
{
class FiniteTimeAction;
class RenderTexture;
class Sprite;
} // namespace engine
struct CastState;
class QelButton;
class QelButtonImage;
class QelImage;
class QelMenuPanel;
class QelParticle;

/// The cast colouring view: a touch on the patient's plaster cast covers the screen with a board
/// showing a large copy of the cast; ten paint bottles drop in at the top, the eraser, the knife
/// and the tick rise at the bottom. A picked bottle turns the finger into a brush that paints
/// chains of stamps into a strokes texture, only where the brush is over the large cast; a board
/// with a cast-shaped hole (the sprite mask in Crop_Bg_Belt) lies over the strokes, so paint
/// shows only inside the cast's outline. The eraser starts afresh from the plain cast; the tick
/// flattens cast and strokes, cuts the result to the cast's shape, writes it to "Save_Temp.png",
/// gives it to the patient's cast and closes the view; the next opening goes on from there.
///
/// Every picture, texture and menu is a child of the scene layer; the view keeps plain pointers
/// and forgets each one it removes.
class CastColouringView : public TreatmentTool
{
public:
    CastColouringView(ToolContext& context, CastState& cast) : TreatmentTool(context), m_cast(cast) {}

    /// What the knife does (the scissors come); set before create().
    void setKnifeHandler(std::function<void(engine::Object*)> handler) { m_knifeHandler = std::move(handler); }
    /// What gets out of the view's way while it is open (the panel, the lamp, the medicine and
    /// the board), and back when it closes.
    void setControlsAside(std::function<void()> away, std::function<void()> back)
    {
        m_controlsAway = std::move(away);
        m_controlsBack = std::move(back);
    }
    /// The knife's handler.
    void knifeSelected(engine::Object* sender);
    /// Brush, view board, star trail, bottles, knife, eraser and tick, all out of sight.
    void create() override;
    /// A touch on the patient's cast opens the view (not while it is open, nor once cut).
    void touchBegan(const ToolTouch& touch) override;
    /// Paints while a colour is active: the brush at the touch, and a chain of stamps along the
    /// finger's move when the brush is over the large cast.
    bool touchMoved(const ToolTouch& touch) override;
    /// The star trail leaves the window and the stroke's brush sound stops (every touch end).
    void touchEnded(const ToolTouch& touch) override;
    void sceneExit() override;

    /// (Re)builds the large cast, the mask board, the cast outline, the strokes and the mask.
    void PlasterColor_ViewCreate();
    void Show_ColorMenu();
    void Hide_ColorMenu();
    void Color_MenuSelected(engine::Object* sender);
    void Earser_Selected(engine::Object* sender);
    void RightTick_Selected(engine::Object* sender);
    /// Shows `texture` through the alpha of `mask` (offset by dx, dy), writes the result to
    /// "Save_Temp.png" and gives it to the patient's cast.
    void maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask, float dx, float dy);

    // For the scissors.
    QelImage* bigCast() const { return m_bigCast; }
    /// The large cast and the paint on it at this opacity: they fade together under the scissors.
    void fadeCast(std::uint8_t opacity);
    QelButtonImage* knifeItem() const { return m_knifeItem; }
    /// The brush stops painting (the scissors are out): the blend that paints nothing visible.
    void brushAtRest();
    /// The cast is gone: strokes and mask leave the scene.
    void dropStrokesAndMask();

    /// s × 1.15, s, s × 1.15, s, 0.2 s a step: the eraser, knife and tick when pressed.
    static engine::FiniteTimeAction* buttonPulse();

    // Read by tests.
    QelImage* brush() const { return m_brush; }
    QelImage* viewBoard() const { return m_viewBoard; }
    engine::RenderTexture* strokes() const { return m_strokes; }
    QelParticle* trail() const { return m_trail; }

    /// 1 after the eraser: the next view starts from the plain cast.
    std::uint8_t fresh_start = 0;
    /// 1 while the view is open.
    std::uint8_t view_open = 0;
    /// Gives the bottles their tags as they are made.
    int colour_tag_counter = 0;

private:
    /// The brush at `at` (the layer's space); stamps from `previous` to `current` (drawing
    /// coordinates of the finger) where it is over the large cast.
    void paint(engine::Vec2 at, engine::Vec2 current, engine::Vec2 previous);
    void createBottles();
    void createButtons();
    void open();
    void removeViewPictures();
    void addViewPictures();
    void continueFromPatientCast();
    void addStrokesAndMask();
    void setViewButtonsEnabled(bool enabled);
    void stampChain(engine::Vec2 current, engine::Vec2 previous);
    engine::Sprite* flattenPainting();
    void placePatientCast();

    CastState& m_cast;
    std::function<void(engine::Object*)> m_knifeHandler;
    std::function<void()> m_controlsAway;
    std::function<void()> m_controlsBack;

    QelImage* m_brush = nullptr;
    /// The brush loop of the stroke under way (0 while no stroke paints).
    unsigned int m_brushSound = 0;
    QelImage* m_viewBoard = nullptr;
    QelParticle* m_trail = nullptr;
    QelImage* m_bigCast = nullptr;
    QelImage* m_maskBoard = nullptr;
    QelImage* m_castOutline = nullptr;
    engine::RenderTexture* m_strokes = nullptr;

    QelButtonImage* m_bottleItems[10] = {};
    QelButton* m_bottleMenus[10] = {};
    QelButtonImage* m_eraserItem = nullptr;
    QelButton* m_eraserMenu = nullptr;
    QelButtonImage* m_knifeItem = nullptr;
    QelMenuPanel* m_knifePanel = nullptr;
    QelButtonImage* m_tickItem = nullptr;
    QelButton* m_tickMenu = nullptr;
};
