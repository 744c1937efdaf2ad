/*
 * Helpers that create pictures, menus and particles at design points and add them to a parent,
 * converting each point to window coordinates on the way.
 */
#include "Classes/treatment/FrameParts.h"

#include "Classes/kit/QelActionEffects.h"
#include "Classes/kit/QelButton.h"
#include "Classes/kit/QelButtonImage.h"
#include "Classes/kit/QelImage.h"
#include "Classes/kit/QelMove.h"
#include "Classes/kit/QelParticle.h"
#include "Classes/state/Layout.h"

// Leaves the picture's scale alone; a caller that wants it fitted calls scaleToWindow afterwards,
// as BrainTopView does.
QelImage* unscaledPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z)
{
    QelImage* picture = QelImage::imageAdd(file);
    picture->setPosition(designPoint(design.x, design.y));
    parent->addChild(picture, z);
    return picture;
}

QelButton* frameMenu(engine::Node* parent, QelButtonImage* item, engine::Vec2 design, int z)
{
    engine::Vec2 at = designPoint(design.x, design.y);
    QelButton* menu = QelButton::btnAdd(item, nullptr, static_cast<double>(at.x), static_cast<double>(at.y), nullptr);
    parent->addChild(menu, z);
    return menu;
}

QelParticle* frameParticle(engine::Node* parent, const std::string& file, engine::Vec2 design, int z)
{
    engine::Vec2 at = designPoint(design.x, design.y);
    QelParticle* particle = QelParticle::particleAdd(nullptr, file, at.x, at.y);
    scaleToWindow(particle);
    parent->addChild(particle, z);
    return particle;
}

void scaleToWindow(engine::Node* node)
{
    // Replaces the node's earlier scale and treats the axes separately: a window size of 1536 x
    // 1024 gives 2 across and 1 up.
    node->setScale(layoutFx(), layoutFy());
}

engine::MoveTo* moveToDesign(float durationSeconds, engine::Vec2 design)
{
    // The target is worked out when the action is made, so a later change of window size does not
    // move it.
    return QelMoveTo::applyMove(durationSeconds, designPoint(design.x, design.y));
}

void bagJelly(QelImage* bagPicture)
{
    QelActionEffects::QelEntryAction(bagPicture, 0.3f, 0.2f, Jelly);
}
