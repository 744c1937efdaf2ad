/*
 * Keeps the patient's faces as constant data and hands out the entry for a requested expression.
 * Nothing here touches a picture: the caller reads the entry and carries out its steps. Nine
 * expressions have one fixed row each, while the left-eye and right-eye faces choose among three
 * variants. A caller therefore asks expressionRow first and turns to eyeVariant when it gets null.
 */
#include "Classes/treatment/ExpressionTable.h"

namespace
{

using E = FaceEase;
using F = MouthFlip;
using P = PupilMotion;

// The lids run from 6 up to 10 and back to 5, twice over. These 22 frames take 0.66 s at the
// blinking row's 0.03 s each. The rows below copy this list and OpenUp while they are initialised,
// so both must stay defined above them.
const std::vector<int> BlinkTwice = {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5};
const std::vector<int> OpenUp = {5, 4, 3, 2, 1};

// Columns: face; stop face and hair; hair, from current; ears; mouth; nose; lids and whites;
// pupils; brows.
const ExpressionRow Normal = {{1.0f, 0.1f, E::None},
                              false,
                              {0.1f, {0, 0}},
                              false,
                              {0.2f, {0, 0}},
                              {true, F::Off, 1.0f, {0, 0}, {14}, 0.1f, 5, 2},
                              {0.1f, {0, 0}},
                              {{2, 3, 4, 5}, {2, 3, 4, 5}, 0.01f, {0, 0}, true},
                              {false, P::Set, 0, {0, 0}},
                              {5, 0.1f, {0, 0}, {0, 0}, 10, 1}};

// The only row that stops the face and hair first and counts the hair's shift from where it
// stands. The nose has a duration of 0, so it is set 5 points up at once instead of gliding there.
const ExpressionRow Happy = {{1.05f, 0.1f, E::BackInOut},
                             true,
                             {0.1f, {0, 2}},
                             true,
                             {0.2f, {0, 5}},
                             {true, F::Unchanged, 0.9f, {0, 5}, {15, 16, 17}, 0.05f, 2, 1},
                             {0, {0, 5}},
                             {OpenUp, OpenUp, 0.01f, {0, 5}, false},
                             {false, P::Set, 0, {0, 5}},
                             {5, 0.05f, {0, 0}, {0, 15}, 5, 1}};

// The pupils drop any motion under way and then sink 15 points in 0.1 s, while the six lid frames
// pass in 0.06 s.
const ExpressionRow Sad = {{1.02f, 0.2f, E::BackInOut},
                           false,
                           {0.2f, {0, 0}},
                           false,
                           {0.2f, {0, 5}},
                           {true, F::Unchanged, 1.0f, {0, 0}, {5, 6}, 0.1f, 5, 2},
                           {0.1f, {0, 0}},
                           {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 0.01f, {0, 0}, false},
                           {true, P::Move, 0.1f, {0, -15}},
                           {5, 0.3f, {0, 0}, {0, 0}, 2, 2}};

// The phase's traits may replace the tired face's factor.
const ExpressionRow Tired = {{0.97f, 0.2f, E::BackOut},
                             false,
                             {0.2f, {0, -10}},
                             false,
                             {0.2f, {0, -5}},
                             {true, F::Unchanged, 1.0f, {0, 0}, {7, 8, 9, 10}, 0.05f, 5, 2},
                             {0.1f, {0, 0}},
                             {{6, 7, 8, 9, 10}, {6, 7, 8, 9, 10}, 0.03f, {0, 0}, false},
                             {true, P::Move, 0.1f, {0, -15}},
                             {6, 0.3f, {0, -5}, {0, -5}, 5, 2}};

// The only row that leaves the mouth alone: its first mouth field is false, so the empty frame
// list and the zeros after it describe no look. The pupils stop and glide back to rest in 0.2 s,
// and the lids finish on frame 5, as they do in the normal face.
const ExpressionRow Blinking = {{0.95f, 0.1f, E::BackInOut},
                                false,
                                {0.1f, {0, -5}},
                                false,
                                {0.1f, {0, 0}},
                                {false, F::Unchanged, 1.0f, {0, 0}, {}, 0, 0, 0},
                                {0.1f, {0, 0}},
                                {BlinkTwice, BlinkTwice, 0.03f, {0, 0}, true},
                                {true, P::Move, 0.2f, {0, 0}},
                                {5, 0.1f, {0, 0}, {0, 0}, 10, 1}};

// The only row with the ConfusedPath motion. The row gives it a duration of 0.2 s and no shift;
// the path's points are not part of this data. Both lids hold the single frame 16.
const ExpressionRow Confused = {{0.95f, 0.1f, E::BackInOut},
                                false,
                                {0.1f, {0, -5}},
                                false,
                                {0.1f, {0, 0}},
                                {true, F::Off, 1.0f, {0, 0}, {11}, 0.1f, 5, 2},
                                {0.1f, {0, 0}},
                                {{16}, {16}, 0.01f, {0, 0}, true},
                                {false, P::ConfusedPath, 0.2f, {0, 0}},
                                {5, 0.1f, {0, 0}, {0, 0}, 10, 1}};

// Counterpart of RightEyeClosed: the two lid lists change sides, and both faces use mouth frame
// 12, unflipped here and flipped there. The mouth is set 10 points low at 0.8 of the design scale
// before it jumps home. The brows shift 5 points sideways in opposite directions.
const ExpressionRow LeftEyeClosed = {{0.95f, 0.1f, E::BackInOut},
                                     false,
                                     {0.1f, {0, -2}},
                                     false,
                                     {0.2f, {0, -10}},
                                     {true, F::Off, 0.8f, {0, -10}, {12}, 0.1f, 5, 2},
                                     {0.1f, {0, -10}},
                                     {OpenUp, {13, 14, 15}, 0.01f, {0, 0}, true},
                                     {false, P::Move, 0.2f, {0, 0}},
                                     {5, 0.1f, {5, -5}, {-5, -5}, 10, 1}};

// Not an exact mirror of LeftEyeClosed: the face is squeezed less, 0.98 against 0.95, and the
// brows use frame 3 and both shift the same way, by (5, 5). Changing one of the two rows does not
// call for the same change in the other.
const ExpressionRow RightEyeClosed = {{0.98f, 0.1f, E::BackInOut},
                                      false,
                                      {0.1f, {0, -5}},
                                      false,
                                      {0.2f, {0, -10}},
                                      {true, F::On, 0.8f, {0, -10}, {12}, 0.1f, 5, 2},
                                      {0.1f, {0, -10}},
                                      {{13, 14, 15}, OpenUp, 0.01f, {0, 0}, true},
                                      {false, P::Move, 0.2f, {0, 0}},
                                      {3, 0.1f, {5, 5}, {5, 5}, 10, 1}};

// Shares the tired face's hair shift and easing, but its pupils move without being stopped first.
// The mouth frames are 12 and 13, and each lid holds frame 15.
const ExpressionRow Weird = {{0.95f, 0.2f, E::BackOut},
                             false,
                             {0.2f, {0, -10}},
                             false,
                             {0.2f, {0, -7}},
                             {true, F::Off, 1.0f, {0, -10}, {12, 13}, 0.1f, 5, 2},
                             {0.1f, {0, 0}},
                             {{15}, {15}, 0.03f, {0, 0}, false},
                             {false, P::Move, 0.2f, {0, -15}},
                             {3, 0.3f, {0, -5}, {0, -5}, 10, 1}};

// Starts with the same three frames as LookDownMore but stops at 8, where the longer list goes on
// to 5.
const std::vector<int> LookDown = {10, 9, 8};
const std::vector<int> LookDownMore = {10, 9, 8, 7, 6, 5};

// Columns: mouth; lids left, right; narrow pupils; pupils left, right; left white down;
// brows share the left picture; brow jump seconds; brows left, right.
const EyeVariant LeftEyeVariants[3] = {
    {{5}, LookDown, LookDown, true, {-10, 0}, {-12, 0}, false, true, 0.3f, {0, 0}, {0, 0}},
    {{10, 9, 8}, LookDownMore, LookDownMore, false, {-7, 7}, {-7, 7}, false, false, 0.3f, {0, 10}, {0, -10}},
    {{5}, OpenUp, {5, 4, 3}, false, {-7, -10}, {-7, -10}, true, false, 0.3f, {0, 5}, {0, -5}},
};

// Same columns as the left-eye table. All three looks narrow the pupils here, against only the
// first one there, and each shifts both pupils 12 points to the positive side. The last look has
// the quicker brow jump, 0.1 s instead of 0.3 s.
const EyeVariant RightEyeVariants[3] = {
    {{5}, LookDown, LookDown, true, {12, 0}, {12, 0}, false, true, 0.3f, {5, -5}, {-5, -5}},
    {{8, 9, 10}, LookDownMore, LookDownMore, true, {12, -7}, {12, -7}, false, false, 0.3f, {0, 5}, {0, -5}},
    {{11}, OpenUp, OpenUp, true, {12, 0}, {12, 0}, true, false, 0.1f, {0, -5}, {0, 5}},
};

} // namespace

// The pointer leads to a constant of this file, so it stays valid for the whole run and the caller
// must not free it.
const ExpressionRow* expressionRow(Expression expression)
{
    switch (expression)
    {
    case Expression::Normal:
        return &Normal;
    case Expression::Happy:
        return &Happy;
    case Expression::Sad:
        return &Sad;
    case Expression::Tired:
        return &Tired;
    case Expression::Blinking:
        return &Blinking;
    case Expression::Confused:
        return &Confused;
    case Expression::LeftEyeClosed:
        return &LeftEyeClosed;
    case Expression::RightEyeClosed:
        return &RightEyeClosed;
    case Expression::Weird:
        return &Weird;
    // These two are listed by name instead of under a default, so a compiler that checks enum
    // switches can point out a newly added expression that has no case.
    case Expression::LeftEye:
    case Expression::RightEye:
        break;
    }
    return nullptr;
}

const EyeVariant& eyeVariant(Expression expression, int variant)
{
    // Only RightEye is tested for; any other expression reads the left-eye table.
    const EyeVariant* variants = expression == Expression::RightEye ? RightEyeVariants : LeftEyeVariants;
    // An index outside 0 to 2 falls back to the first look: both -1 and 3 give variant 0, so the
    // array is never read out of bounds.
    return variants[variant < 0 || variant > 2 ? 0 : variant];
}
