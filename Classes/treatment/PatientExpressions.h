#pragma once

#include "Classes/treatment/ExpressionTable.h"

#include "engine/core/Geometry.h"

#include <vector>

class Patient;
class QelImage;
enum class PatientPart;

/// Plays the patient's faces: each starts actions on the parts and returns at once. A face stops
/// what an earlier one started only where its row says so; otherwise the new actions simply join
/// or replace the old ones on the same parts. Does nothing until the patient has been created.
class PatientExpressions
{
public:
    explicit PatientExpressions(Patient& patient) : m_patient(patient) {}

    void play(Expression expression);

    /// The last left-eye and right-eye variants drawn, plus one (1 to 3); 0 before the first.
    int leftEyeDraw() const { return m_leftEyeDraw; }
    int rightEyeDraw() const { return m_rightEyeDraw; }

private:
    void playRow(const ExpressionRow& row, float faceFactor);
    void playEyeFace(Expression which);
    void playEyeVariant(const EyeVariant& variant);

    void scaleFace(float yFactor, float seconds, FaceEase ease);
    void moveHair(float seconds, engine::Vec2 target);
    void moveEars(const PartMove& move);
    void moveOrSet(PatientPart part, const PartMove& move);
    void playMouth(const MouthStep& mouth);
    void mouthFrames(const std::vector<int>& frames, float frameDelay, float jumpHeight, int jumps);
    void setEyes(Shift shift, bool whitesScale);
    void playLids(const std::vector<int>& left, const std::vector<int>& right, float frameDelay);
    void resetPupilScales(float xFactor, float yFactor);
    void playPupils(const PupilStep& pupils);
    void runConfusedPath();
    void jumpBrow(PatientPart brow, const char* picture, int frame, float seconds, Shift shift, float height,
                  int jumps);

    QelImage* part(PatientPart part) const;
    engine::Vec2 shifted(PatientPart part, Shift shift) const;

    Patient& m_patient;
    int m_leftEyeDraw = 0;
    int m_rightEyeDraw = 0;
};
