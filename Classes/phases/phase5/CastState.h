#pragma once

#include <cstdint>

class QelImage;

/// What the colouring view and the scissors share about the patient's plaster cast: the cast on
/// the patient's head and the three flags that pass between the two tools. The scene owns it.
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
};
