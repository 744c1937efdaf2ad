#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <string>

namespace engine
{
class Node;
}
class QelImage;

/// The sixteen pictures the patient is put together from, in the order the character layer
/// receives them (among parts of equal z, a later one is drawn above an earlier one).
enum class PatientPart
{
    LeftEar,
    RightEar,
    Face,
    Body,
    Hair,
    LeftEyebrow,
    RightEyebrow,
    LeftEyeWhite,
    RightEyeWhite,
    LeftEyelid,
    RightEyelid,
    LeftPupil,
    RightPupil,
    Nose,
    Mouth,
    Line
};

constexpr int PatientPartCount = 16;

/// What the check-up scene's patient and the last scene's patient do differently.
struct PatientTraits
{
    int eyeWhiteZ = 4;
    int eyelidZ = 6;
    /// y factor of the face in the tired expression.
    float tiredFaceFactor = 0.97f;
    /// The fifth look of the confused pupils, per eye, in design points from rest.
    engine::Vec2 confusedFifthLeft{-14, -1};
    engine::Vec2 confusedFifthRight{-14, -1};
    /// Whether the confused pupils finish with a sixth move back to rest.
    bool confusedBackToRest = true;

    static PatientTraits phase1() { return PatientTraits(); }
    static PatientTraits phase5();
};

/// The patient's parts on the scene's character layer, where each one rests, and the pupils' gaze
/// centres. The layer owns the pictures; this keeps plain pointers to them, so it must not outlive
/// the layer. Until CreateCharacter runs every gesture here does nothing.
class Patient
{
public:
    explicit Patient(const PatientTraits& traits = PatientTraits::phase1()) : m_traits(traits) {}

    /// Adds the sixteen parts to `characterLayer`, scaled to the window, each at its z; the line is
    /// parked off the window and the others at the layer's origin until CharacterSelect.
    void CreateCharacter(engine::Node* characterLayer);
    /// Places every part, stretches the body under the tall layout, then records the rest
    /// positions and the gaze centres.
    void CharacterSelect();

    bool isCreated() const { return m_parts[0] != nullptr; }
    /// The picture of `part`; null before CreateCharacter.
    QelImage* part(PatientPart part) const { return m_parts[index(part)]; }
    /// Where `part` rests (node space of the character layer), as recorded by CharacterSelect.
    engine::Vec2 rest(PatientPart part) const { return m_rest[index(part)]; }
    /// `part`'s rest moved by (dx, dy) design points.
    engine::Vec2 restShifted(PatientPart part, float dx, float dy) const;
    engine::Vec2 leftGazeCentre() const { return m_leftGaze; }
    engine::Vec2 rightGazeCentre() const { return m_rightGaze; }
    const PatientTraits& traits() const { return m_traits; }

    /// Each pupil a little way (0.023) from its gaze centre towards `touchPoint`.
    void pupilsFollow(engine::Vec2 touchPoint);
    void pupilsToRest();
    /// The face leans towards `touchPoint`: hair, ears, face, brows, lids and whites 1 % of the way
    /// from rest, nose and mouth 0.5 %.
    void leanTowards(engine::Vec2 touchPoint);

    /// A part picture name: `format` filled with the patient number (Character_Selected), then
    /// with `frame` when the format has a second number.
    static std::string picture(const char* format, int frame = 0);

private:
    static int index(PatientPart part) { return static_cast<int>(part); }
    void place();
    void recordRests();

    PatientTraits m_traits;
    std::array<QelImage*, PatientPartCount> m_parts{};
    std::array<engine::Vec2, PatientPartCount> m_rest{};
    engine::Vec2 m_leftGaze;
    engine::Vec2 m_rightGaze;
};
