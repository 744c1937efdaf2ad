#pragma once

#include "engine/core/Geometry.h"

#include <initializer_list>

namespace engine
{
class Node;
} // namespace engine
class QelImage;
class QelParticle;

/// The patient's head seen from above with the skull open, as phases 2 to 4 show it: nine
/// pictures (body, face, two eyebrows, two ears, hair, brain, nose) scaled to the window, laid out
/// by the selected character, with the rest positions of the parts the faces move.
///
/// The pictures are owned by the layers they are added to; the view keeps plain pointers. Each
/// scene builds its own faces from the few changes offered here.
class BrainTopView
{
public:
    enum Part
    {
        Body,
        Face,
        LeftEyebrow,
        RightEyebrow,
        LeftEar,
        RightEar,
        Hair,
        Brain,
        Nose,
        PartCount
    };

    /// Where the pictures go and how they stack; the defaults put everything in the character layer.
    struct Setup
    {
        /// Body, face, hair, brain and nose on the scene layer instead (the eyebrows and ears stay in
        /// the character layer, so that they breathe).
        bool headOnSceneLayer = false;
        int noseZ = 0;
        /// z of the brain for character 4 (others keep 0).
        int fourthBrainZ = 0;
    };

    /// Makes the nine pictures in their order (picture names by Character_Selected).
    void CharacterCreate(engine::Node* sceneLayer, engine::Node* characterLayer, const Setup& setup);
    /// Places them by Character_Selected and the tall layout, then records the rest positions.
    void CharacterSelection();

    QelImage* part(Part which) const { return m_parts[which]; }
    /// Where the nose, ears and eyebrows stood after CharacterSelection (other parts: their
    /// position then too).
    engine::Vec2 rest(Part which) const { return m_rest[which]; }

    /// Both eyebrows in the bothered (true) or normal picture.
    void showBotheredEyebrows(bool bothered);
    /// The face in the bothered (true) or normal picture.
    void showBotheredFace(bool bothered);
    /// Eyebrows and face both, as every scene's faces switch them together.
    void showBothered(bool bothered);
    /// The happiest face seen from above, which shows no mouth: calm, with the eyebrows hopping up
    /// twice and settling back.
    void showJoy();
    /// The hair runs these frames (1 to 6), 0.1 s each, for ever; earlier hair actions stop.
    void flutterHair(std::initializer_list<int> frames);
    /// Stops the part's actions and moves it in `seconds` to its rest position shifted by
    /// `offset` (node points), after `delaySeconds`.
    void moveFromRest(Part which, engine::Vec2 offset, float seconds, float delaySeconds = 0);
    /// Stops the part's actions and puts it at its rest position at once.
    void placeAtRest(Part which);

    /// The stars a finished treatment bursts into over the brain, on `layer` (the scene layer)
    /// above everything.
    QelParticle* burstStarsAtBrain(engine::Node* layer) const;

private:
    QelImage* m_parts[PartCount] = {};
    engine::Vec2 m_rest[PartCount];
};
