#pragma once

#include <string>

namespace engine
{

class Scene;
class TransitionScene;

/// Every transition the engine offers.
enum class TransitionKind
{
    CrossFade,
    FadeColor,
    FadeTilesBottomLeft,
    FadeStripesDown,
    FadeTilesTopRight,
    FadeStripesUp,
    FlipDiagonal,
    FlipHorizontal,
    FlipVertical,
    JumpAndZoom,
    MoveInFromBottom,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromTop,
    PageCurl,
    RevealHorizontal,
    RevealInOut,
    RevealOutIn,
    RevealRadialCCW,
    RevealRadialCW,
    RevealVertical,
    SpinZoom,
    ShrinkAndGrow,
    SlideInFromBottom,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SplitColumns,
    SplitRows,
    TilesOff,
    ZoomFlipDiagonal,
    ZoomFlipHorizontal,
    ZoomFlipVertical
};

/// The kind's name as scene-change traces show it ("PageCurl").
std::string transitionName(TransitionKind kind);

/// A transition of `kind` from the running scene to `inScene` lasting `durationSeconds`, ready
/// to be handed to Director::replaceScene; autoreleased. Null, with a log line, when `inScene` is
/// null or already running.
TransitionScene* createTransition(TransitionKind kind, float durationSeconds, Scene* inScene);

} // namespace engine
