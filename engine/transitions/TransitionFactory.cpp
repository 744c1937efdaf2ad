/*
 * Turns a `TransitionKind` into a ready transition object and into its trace name.
 * `createTransition` handles the fades itself, then asks the grid, flip, motion and reveal
 * functions in turn; each returns null for a kind outside its family, which passes the question
 * on. A new kind therefore needs an entry in the header's list and a case in one family. Grid
 * sizes are worked out from the director's window size at the moment of creation.
 */
#include "engine/transitions/TransitionFactory.h"

#include "engine/core/Random.h"
#include "engine/grid/FadeOutTiles.h"
#include "engine/grid/TileEffects.h"
#include "engine/scene/Director.h"
#include "engine/transitions/TransitionFades.h"
#include "engine/transitions/TransitionFlip.h"
#include "engine/transitions/TransitionGridEffect.h"
#include "engine/transitions/TransitionMotion.h"
#include "engine/transitions/TransitionPageCurl.h"
#include "engine/transitions/TransitionReveal.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
// A 768 x 1024 window gives these 12 x 16 tiles; the page cells below give 24 x 32.
constexpr float TileSide = 64; // design points: small square tiles, 12 x 16 on the portrait window
constexpr float PageCell = 32; // fine enough for a smooth curl

Size cellsOf(float side)
{
    // Rounding to whole cells means they may not be exactly square: a width of 800 at side 64 is
    // 12.5, so 13 columns of about 61.5. The minimum of 1 keeps a window smaller than half a cell
    // from giving an empty grid.
    Size win = Director::getInstance().getWinSize();
    return Size(std::max(1.0f, std::round(win.width / side)), std::max(1.0f, std::round(win.height / side)));
}

Size stripes()
{
    // One column across the full width, with as many rows as the square tiles have: 1 x 16 on a
    // 768 x 1024 window.
    return Size(1, cellsOf(TileSide).height);
}

TransitionScene* gridEffect(float d, Scene* in, GridAction* effect, bool eased, TransitionKind kind)
{
    // Shared by the grid kinds except the page curl, which has a transition class of its own.
    return TransitionGridEffect::create(d, in, effect, eased, transitionName(kind));
}

TransitionScene* createGridKind(TransitionKind kind, float d, Scene* in)
{
    switch (kind)
    {
    case TransitionKind::FadeTilesBottomLeft:
        // The corner in the kind's name is opposite to the one in the effect's name, here and in
        // the next case. Pairing them by matching names would swap the two transitions.
        return gridEffect(d, in, FadeOutTRTiles::create(d, cellsOf(TileSide)), false, kind);
    case TransitionKind::FadeTilesTopRight:
        return gridEffect(d, in, FadeOutBLTiles::create(d, cellsOf(TileSide)), false, kind);
    case TransitionKind::FadeStripesDown:
        return gridEffect(d, in, FadeOutDownTiles::create(d, stripes()), false, kind);
    case TransitionKind::FadeStripesUp:
        return gridEffect(d, in, FadeOutUpTiles::create(d, stripes()), false, kind);
    case TransitionKind::PageCurl:
        return TransitionPageCurl::create(d, in, cellsOf(PageCell), transitionName(kind));
    case TransitionKind::SplitColumns:
        // The split kinds use a fixed 3 columns or 4 rows whatever the window size, and are the
        // only grid kinds that ask for easing.
        return gridEffect(d, in, SplitCols::create(d, 3), true, kind);
    case TransitionKind::SplitRows:
        return gridEffect(d, in, SplitRows::create(d, 4), true, kind);
    case TransitionKind::TilesOff:
        return gridEffect(d, in, TurnOffTiles::create(d, cellsOf(TileSide)), false, kind);
    default:
        // Null means "not a grid kind", and `createTransition` goes on to the next family.
        return nullptr;
    }
}

TransitionScene* createFlipKind(TransitionKind kind, float d, Scene* in)
{
    const std::string name = transitionName(kind);
    switch (kind)
    {
    case TransitionKind::FlipDiagonal:
        return TransitionFlip::create(d, in, FlipAxis::Diagonal, false, name);
    case TransitionKind::FlipHorizontal:
        // The kind names the direction of the flip and the argument names the axis: turning about
        // the vertical axis swaps left and right. So horizontal and vertical cross over here, and
        // again in the zoom kinds, which differ only in passing true.
        return TransitionFlip::create(d, in, FlipAxis::Vertical, false, name);
    case TransitionKind::FlipVertical:
        return TransitionFlip::create(d, in, FlipAxis::Horizontal, false, name);
    case TransitionKind::ZoomFlipDiagonal:
        return TransitionFlip::create(d, in, FlipAxis::Diagonal, true, name);
    case TransitionKind::ZoomFlipHorizontal:
        return TransitionFlip::create(d, in, FlipAxis::Vertical, true, name);
    case TransitionKind::ZoomFlipVertical:
        return TransitionFlip::create(d, in, FlipAxis::Horizontal, true, name);
    default:
        return nullptr;
    }
}

TransitionScene* createMotionKind(TransitionKind kind, float d, Scene* in)
{
    const std::string name = transitionName(kind);
    switch (kind)
    {
    case TransitionKind::JumpAndZoom:
        return TransitionJumpAndZoom::create(d, in, name);
    case TransitionKind::MoveInFromBottom:
        // Move and slide kinds share one class and the same four edges; the flag is false for a
        // move and true for a slide.
        return TransitionMoveIn::create(d, in, SceneEdge::Bottom, false, name);
    case TransitionKind::MoveInFromLeft:
        return TransitionMoveIn::create(d, in, SceneEdge::Left, false, name);
    case TransitionKind::MoveInFromRight:
        return TransitionMoveIn::create(d, in, SceneEdge::Right, false, name);
    case TransitionKind::MoveInFromTop:
        return TransitionMoveIn::create(d, in, SceneEdge::Top, false, name);
    case TransitionKind::SpinZoom:
        return TransitionSpinZoom::create(d, in, name);
    case TransitionKind::ShrinkAndGrow:
        return TransitionShrinkAndGrow::create(d, in, name);
    case TransitionKind::SlideInFromBottom:
        return TransitionMoveIn::create(d, in, SceneEdge::Bottom, true, name);
    case TransitionKind::SlideInFromLeft:
        return TransitionMoveIn::create(d, in, SceneEdge::Left, true, name);
    case TransitionKind::SlideInFromRight:
        return TransitionMoveIn::create(d, in, SceneEdge::Right, true, name);
    case TransitionKind::SlideInFromTop:
        return TransitionMoveIn::create(d, in, SceneEdge::Top, true, name);
    default:
        return nullptr;
    }
}

TransitionScene* createRevealKind(TransitionKind kind, float d, Scene* in)
{
    const std::string name = transitionName(kind);
    switch (kind)
    {
    case TransitionKind::RevealHorizontal:
        return TransitionReveal::create(d, in, RevealShape::BarHorizontal, name);
    case TransitionKind::RevealInOut:
        // In-out starts at the centre and so takes `CentreOut`; out-in takes `CentreIn`.
        return TransitionReveal::create(d, in, RevealShape::CentreOut, name);
    case TransitionKind::RevealOutIn:
        return TransitionReveal::create(d, in, RevealShape::CentreIn, name);
    case TransitionKind::RevealRadialCCW:
        return TransitionReveal::create(d, in, RevealShape::RadialCCW, name);
    case TransitionKind::RevealRadialCW:
        return TransitionReveal::create(d, in, RevealShape::RadialCW, name);
    case TransitionKind::RevealVertical:
        return TransitionReveal::create(d, in, RevealShape::BarVertical, name);
    default:
        return nullptr;
    }
}
} // namespace

std::string transitionName(TransitionKind kind)
{
    // Without this, the list below would give "Progress" rather than the name of the fade that is
    // drawn.
    if (kind == TransitionKind::Progress)
        return transitionName(TransitionKind::CrossFade);
    // Built from the same list as the enum, so each name sits at its kind's value and the two
    // cannot drift apart: `PageCurl` is 14 in both.
    static const char* const names[] = {
#define ENGINE_TRANSITION_NAME(name) #name,
        ENGINE_TRANSITION_KINDS(ENGINE_TRANSITION_NAME)
#undef ENGINE_TRANSITION_NAME
    };
    // The unsigned conversion turns a negative value into a huge one, so a single comparison
    // covers both ends. With 34 names, 34 or -1 gives an empty string.
    auto index = static_cast<std::size_t>(kind);
    return index < std::size(names) ? names[index] : std::string();
}

TransitionScene* createTransition(TransitionKind kind, float durationSeconds, Scene* inScene)
{
    // Progress has to be caught here, because no family function has a case for it and it would
    // end as null.
    if (kind == TransitionKind::CrossFade || kind == TransitionKind::Progress)
        return TransitionCrossFade::create(durationSeconds, inScene, transitionName(kind));
    if (kind == TransitionKind::FadeColor)
        return TransitionFadeColor::create(durationSeconds, inScene, Color3B{0, 0, 0}, transitionName(kind));
    // The families share no kind, so their order does not affect the result. `ZoomFlipVertical`,
    // for example, gets null from the grid function and is made by the flip function. A null from
    // a failed `create` also falls through, and the later families return null for that kind too.
    if (TransitionScene* t = createGridKind(kind, durationSeconds, inScene))
        return t;
    if (TransitionScene* t = createFlipKind(kind, durationSeconds, inScene))
        return t;
    if (TransitionScene* t = createMotionKind(kind, durationSeconds, inScene))
        return t;
    // The last family's answer is final, so a value that no family knows gives null.
    return createRevealKind(kind, durationSeconds, inScene);
}

} // namespace engine
