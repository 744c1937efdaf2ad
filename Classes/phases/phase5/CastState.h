#pragma once

#include <cstdint>
#include <functional>

class QelButtonImage;
class QelImage;

/// What the colouring view and the scissors share about the patient's plaster cast: the cast on
/// the patient's head, the three flags that pass between the two tools, and what the view hands
/// the scissors to work on. The scene owns it; the pictures are owned by the scene graph.
struct CastState
{
    /// The cast on the patient's head (in the character layer, which owns it).
    QelImage* patientCast = nullptr;
    /// 1 while a picked colour paints.
    std::uint8_t colour_active = 0;
    /// 1 while the scissors follow the finger.
    std::uint8_t scissor_mode = 0;
    /// 1 once the cast has been cut off; nothing paints it after that.
    std::uint8_t cut_done = 0;
    /// The colouring view's knife button, from which the scissors come (the view makes it).
    QelButtonImage* knife = nullptr;
    /// The large copy of the cast in the colouring view, which the scissors cut (null while the
    /// view has none).
    QelImage* bigCast = nullptr;
    /// The large cast and the paint on it at this opacity, as the scissors fade them (set by the view).
    std::function<void(std::uint8_t)> fadeCast;
    /// What the colouring view does once the cast is cut off (set by the view).
    std::function<void()> castCutOff;
};
