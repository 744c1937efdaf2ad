#pragma once

#include <string>

namespace engine
{

class Scene;
class TransitionScene;

/// Every transition the engine offers, in the one order everything else follows (the game's
/// transition numbers are these positions). Progress is a generic progress change with no shape
/// of its own; it is drawn as a cross-fade.
#define ENGINE_TRANSITION_KINDS(X)                                                                                     \
    X(CrossFade)                                                                                                       \
    X(FadeColor)                                                                                                       \
    X(FadeTilesBottomLeft)                                                                                             \
    X(FadeStripesDown)                                                                                                 \
    X(FadeTilesTopRight)                                                                                               \
    X(FadeStripesUp)                                                                                                   \
    X(FlipDiagonal)                                                                                                    \
    X(FlipHorizontal)                                                                                                  \
    X(FlipVertical)                                                                                                    \
    X(JumpAndZoom)                                                                                                     \
    X(MoveInFromBottom)                                                                                                \
    X(MoveInFromLeft)                                                                                                  \
    X(MoveInFromRight)                                                                                                 \
    X(MoveInFromTop)                                                                                                   \
    X(PageCurl)                                                                                                        \
    X(Progress)                                                                                                        \
    X(RevealHorizontal)                                                                                                \
    X(RevealInOut)                                                                                                     \
    X(RevealOutIn)                                                                                                     \
    X(RevealRadialCCW)                                                                                                 \
    X(RevealRadialCW)                                                                                                  \
    X(RevealVertical)                                                                                                  \
    X(SpinZoom)                                                                                                        \
    X(ShrinkAndGrow)                                                                                                   \
    X(SlideInFromBottom)                                                                                               \
    X(SlideInFromLeft)                                                                                                 \
    X(SlideInFromRight)                                                                                                \
    X(SlideInFromTop)                                                                                                  \
    X(SplitColumns)                                                                                                    \
    X(SplitRows)                                                                                                       \
    X(TilesOff)                                                                                                        \
    X(ZoomFlipDiagonal)                                                                                                \
    X(ZoomFlipHorizontal)                                                                                              \
    X(ZoomFlipVertical)

enum class TransitionKind
{
#define ENGINE_TRANSITION_KIND(name) name,
    ENGINE_TRANSITION_KINDS(ENGINE_TRANSITION_KIND)
#undef ENGINE_TRANSITION_KIND
};

/// How many kinds there are.
constexpr int TransitionKindCount = static_cast<int>(TransitionKind::ZoomFlipVertical) + 1;

/// The kind's name as scene-change traces show it ("PageCurl"; Progress shows as the cross-fade
/// it is drawn as).
std::string transitionName(TransitionKind kind);

/// A transition of `kind` from the running scene to `inScene` lasting `durationSeconds`, ready
/// to be handed to Director::replaceScene; autoreleased. Null, with a log line, when `inScene` is
/// null or already running.
TransitionScene* createTransition(TransitionKind kind, float durationSeconds, Scene* inScene);

} // namespace engine
