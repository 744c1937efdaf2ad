/*
 * Builds the head from a table of pictures, places it from a table of design points, then animates
 * it relative to recorded rest positions. CharacterCreate has to run first, because it fills the
 * part pointers that the other methods use. CharacterSelection comes next and records the rests
 * that moves and hops are measured from. Both read Character_Selected, as does each later picture
 * change, so the number must stay the same while the view lives.
 */
#include "Classes/treatment/BrainTopView.h"

#include "Classes/kit/QelActions.h"
#include "Classes/kit/QelFrameAnimation.h"
#include "Classes/kit/QelImage.h"
#include "Classes/state/GameState.h"
#include "Classes/state/Layout.h"
#include "Classes/treatment/FrameParts.h"
#include "Classes/treatment/PictureNames.h"
#include "Classes/treatment/ToolParts.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// Fills the selected character's number into a pattern holding at most one %d. A pattern without
// it, such as the brain's, comes back unchanged. A name longer than 95 characters would be cut
// off.
std::string characterPicture(const char* pattern)
{
    char name[96];
    std::snprintf(name, sizeof name, pattern, Character_Selected);
    return name;
}

/// The pictures of the view, in the order they are made.
struct PartPicture
{
    BrainTopView::Part part;
    const char* pattern;
    bool onHeadLayer;
    bool flipped;
};

// Each pair of eyebrows and ears shares one picture file, and the flipped flag mirrors it for the
// other side.
const PartPicture kPictures[] = {
    {BrainTopView::Body, "brain_top_char_%d_body.png", true, false},
    {BrainTopView::Face, "brain_top_char_%d_face_1.png", true, false},
    {BrainTopView::LeftEyebrow, "brain_top_char_%d_eyebrow11.png", false, false},
    {BrainTopView::RightEyebrow, "brain_top_char_%d_eyebrow11.png", false, true},
    {BrainTopView::LeftEar, "brain_top_char_%d_ear.png", false, true},
    {BrainTopView::RightEar, "brain_top_char_%d_ear.png", false, false},
    {BrainTopView::Hair, "brain_top_char_%d_hair_1.png", true, false},
    {BrainTopView::Brain, "Brain_inner_part.png", true, false},
    {BrainTopView::Nose, "brain_top_char_%d_nose.png", true, false},
};

/// Character 1's layout; the others differ in a few parts.
struct Layout
{
    // Design points indexed by Part, so the initial list in layoutFor must keep the order of that
    // enum.
    engine::Vec2 at[BrainTopView::PartCount];
};

Layout layoutFor(int character)
{
    Layout layout{
        {{382, 504}, {367, 607}, {276, 435}, {477, 435}, {142, 621}, {610, 621}, {374, 632}, {378, 649}, {380, 330}}};
    switch (character)
    {
    case 2:
        layout.at[BrainTopView::Hair] = {370, 605};
        break;
    case 3:
        layout.at[BrainTopView::Hair] = {370, 601};
        layout.at[BrainTopView::Body] = {382, 514};
        layout.at[BrainTopView::LeftEyebrow] = {276, 458};
        layout.at[BrainTopView::RightEyebrow] = {483, 458};
        layout.at[BrainTopView::Brain] = {376, 652};
        layout.at[BrainTopView::Nose] = {377, 340};
        break;
    case 4:
        layout.at[BrainTopView::Hair] = {369, 602};
        break;
    default:
        break;
    }
    return layout;
}

} // namespace

void BrainTopView::CharacterCreate(engine::Node* sceneLayer, engine::Node* characterLayer, const Setup& setup)
{
    for (const PartPicture& picture : kPictures)
    {
        engine::Node* parent = picture.onHeadLayer && setup.headOnSceneLayer ? sceneLayer : characterLayer;
        int z = 0;
        if (picture.part == Nose)
            z = setup.noseZ;
        else if (picture.part == Brain && Character_Selected == 4)
            z = setup.fourthBrainZ;
        // The position is a placeholder; CharacterSelection sets the real one.
        QelImage* image = unscaledPicture(parent, characterPicture(picture.pattern), {0, 0}, z);
        scaleToWindow(image);
        image->applyFlipX(picture.flipped);
        m_parts[picture.part] = image;
    }
}

void BrainTopView::CharacterSelection()
{
    Layout layout = layoutFor(Character_Selected);
    for (int k = 0; k < PartCount; ++k)
        m_parts[k]->setPosition(designPoint(layout.at[k].x, layout.at[k].y));
    // The tall layout replaces the body's position for every character and stretches its height by
    // 1.3. This has to come before the rests are recorded, so that the body's rest is the tall
    // one.
    if (checkwinsize == 1)
    {
        m_parts[Body]->setPosition(designPoint(382, 554));
        m_parts[Body]->setScaleY(layoutFy() * 1.3f);
    }
    for (int k = 0; k < PartCount; ++k)
        m_rest[k] = m_parts[k]->getPosition();
}

void BrainTopView::showBotheredEyebrows(bool bothered)
{
    std::string picture =
        characterPicture(bothered ? "brain_top_char_%d_eyebrow22.png" : "brain_top_char_%d_eyebrow11.png");
    m_parts[LeftEyebrow]->imageChange(picture);
    m_parts[RightEyebrow]->imageChange(picture);
}

void BrainTopView::showBotheredFace(bool bothered)
{
    m_parts[Face]->imageChange(
        characterPicture(bothered ? "brain_top_char_%d_face_2.png" : "brain_top_char_%d_face_1.png"));
}

void BrainTopView::showBothered(bool bothered)
{
    showBotheredEyebrows(bothered);
    showBotheredFace(bothered);
}

void BrainTopView::flutterHair(std::initializer_list<int> frames)
{
    std::vector<std::string> files;
    for (int frame : frames)
    {
        // The doubled percent sign leaves a %d for the character: frame 3 gives
        // "brain_top_char_%d_hair_3.png", which becomes "brain_top_char_2_hair_3.png" for
        // character 2.
        char pattern[64];
        std::snprintf(pattern, sizeof pattern, "brain_top_char_%%d_hair_%d.png", frame);
        files.push_back(characterPicture(pattern));
    }
    // The previous flutter repeats for ever, so without this stop two of them would change the
    // picture at once.
    m_parts[Hair]->stopAllActions();
    m_parts[Hair]->runAction(
        QelRepeatForever::applyRepeatForever(QelFrameAnimation::applyFrame(0.1f, pictureNames(files))));
}

void BrainTopView::moveFromRest(Part which, engine::Vec2 offset, float seconds, float delaySeconds)
{
    QelImage* image = m_parts[which];
    image->stopAllActions();
    // The target counts from the rest and not from where the part stands now, so repeated calls do
    // not add up.
    auto* move = QelMoveTo::applyMove(seconds, m_rest[which] + offset);
    if (delaySeconds > 0)
        image->runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(delaySeconds), move, nullptr));
    else
        image->runAction(move);
}

void BrainTopView::placeAtRest(Part which)
{
    m_parts[which]->stopAllActions();
    m_parts[which]->setPosition(m_rest[which]);
}

void BrainTopView::showJoy()
{
    showBothered(false);
    for (Part brow : {LeftEyebrow, RightEyebrow})
    {
        QelImage* picture = m_parts[brow];
        if (!picture)
            continue;
        // The hop is 18 design points high. The steps take 0.15 s three times, a 1 s hold at the
        // top and 0.3 s to settle, 1.75 s in all.
        engine::Vec2 rest = m_rest[brow], up = rest + designOffset(0, 18);
        picture->stopAllActions();
        // An earlier move may have been stopped halfway, so the hop starts again from the rest.
        picture->setPosition(rest);
        picture->runAction(QelSequence::applySequence(
            QelMoveTo::applyMove(0.15f, up), QelMoveTo::applyMove(0.15f, rest), QelMoveTo::applyMove(0.15f, up),
            QelDelayTime::applyDelayTime(1.0f), QelMoveTo::applyMove(0.3f, rest), nullptr));
    }
}

QelParticle* BrainTopView::burstStarsAtBrain(engine::Node* layer) const
{
    return toolBurst(layer, "starsExplosion.plist", m_parts[Brain]->getPosition(), 500);
}
