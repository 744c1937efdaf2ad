#pragma once

#include <vector>

/// The faces the patient pulls, numbered as the random face draws them.
enum class Expression
{
    Happy,
    Sad,
    Tired,
    LeftEye,
    RightEye,
    Blinking,
    Confused,
    LeftEyeClosed,
    RightEyeClosed,
    Normal,
    Weird
};

constexpr int ExpressionCount = 11;

// One face, written as data: what each part does when the face starts. Shifts are design points
// from the part's rest; durations are seconds; a duration of 0 sets the part at once.

struct Shift
{
    float dx = 0;
    float dy = 0;
};

enum class FaceEase
{
    None,
    BackInOut,
    BackOut
};

enum class MouthFlip
{
    Unchanged,
    Off,
    On
};

enum class PupilMotion
{
    Set,
    Move,
    ConfusedPath
};

struct FaceStep
{
    float yFactor;
    float seconds;
    FaceEase ease;
};

struct PartMove
{
    float seconds;
    Shift shift;
};

struct MouthStep
{
    bool changes;
    MouthFlip flip;
    float scaleFactor; // of the design scale
    Shift shift;       // where it is set at once; it then jumps home to rest
    std::vector<int> frames;
    float frameDelay;
    float jumpHeight;
    int jumps;
};

struct EyeStep
{
    std::vector<int> leftLids;
    std::vector<int> rightLids;
    float frameDelay;
    Shift shift; // whites and lids are set here first
    bool whitesScale;
};

struct PupilStep
{
    bool stopFirst;
    PupilMotion motion;
    float seconds;
    Shift shift;
};

struct BrowStep
{
    int frame;
    float seconds;
    Shift left;
    Shift right;
    float jumpHeight;
    int jumps;
};

struct ExpressionRow
{
    FaceStep face;
    bool stopFaceAndHair;
    PartMove hair;
    bool hairFromCurrent; // the hair's shift counts from where it stands, not from its rest
    PartMove ears;
    MouthStep mouth;
    PartMove nose;
    EyeStep eyes;
    PupilStep pupils;
    BrowStep brows;
};

/// One of the three looks of the left-eye and right-eye faces.
struct EyeVariant
{
    std::vector<int> mouthFrames;
    std::vector<int> leftLids;
    std::vector<int> rightLids;
    bool narrowPupils; // pupils squeezed to 0.9 wide and 1.05 high
    Shift leftPupil;
    Shift rightPupil;
    bool leftWhiteDown;
    bool browsShareLeftPicture; // both brows show the left brow's picture
    float browSeconds;
    Shift leftBrow;
    Shift rightBrow;
};

/// The row of `expression`; null for the left-eye and right-eye faces, which draw a variant.
const ExpressionRow* expressionRow(Expression expression);
/// Variant 0..2 of Expression::LeftEye or Expression::RightEye.
const EyeVariant& eyeVariant(Expression expression, int variant);
