/*
 * Finds touch points on the pests of the fourth phase and drives taps and strokes from them. Taps
 * and strokes start from grip, which compares the current boxes of the whole list built by pests
 * and lets frames run while the chosen pest is covered. The group methods repeat one gesture per
 * index, gripping afresh each time because the pests move. clearEveryPest chains the groups in an
 * order that uncovers hidden pests, then waits for the plaster.
 */
#include "tests/scenarios/GermsAndThornsStage.h"

#include "Classes/kit/QelImage.h"
#include "Classes/phases/phase4/BlueGerms.h"
#include "Classes/phases/phase4/Plaster.h"
#include "Classes/phases/phase4/SmallGerms.h"
#include "Classes/phases/phase4/Thorns.h"
#include "engine/scene/Layer.h"

namespace testsupport
{

using engine::Vec2;

engine::Node* GermsAndThornsStage::patientLayer() const
{
    return phase()->brainTop().part(BrainTopView::Body)->getParent();
}

std::vector<const engine::Node*> GermsAndThornsStage::pests() const
{
    std::vector<const engine::Node*> all;
    // Small germs and thorns are numbered from 1, blue germs from 0, so the loops differ in their
    // bounds.
    for (int i = 1; i <= SmallGerms::kCount; ++i)
        all.push_back(phase()->smallGerms()->germ(i));
    for (int i = 0; i < BlueGerms::kCount; ++i)
        all.push_back(phase()->blueGerms()->germ(i));
    for (int i = 1; i <= Thorns::kCount; ++i)
        all.push_back(phase()->thorns()->thorn(i));
    return all;
}

engine::Vec2 GermsAndThornsStage::grip(const engine::Node* pest)
{
    // The scan comes before the first frame is run, so a pest that is already free costs no time.
    // Each failed scan runs one frame, up to 120.
    for (int frame = 0; frame < 120; ++frame, frames(1))
    {
        engine::Rect box = pest->boundingBox();
        engine::Vec2 middle(box.getMidX(), box.getMidY());
        bool found = false;
        engine::Vec2 best;
        // Samples a grid 3 points apart, starting 1 point inside the edge: a box from 100 to 130
        // is tried at 101, 104 and so on up to 128. A free gap narrower than the grid can be
        // missed in one frame.
        for (float x = box.getMinX() + 1; x < box.getMaxX(); x += 3)
            for (float y = box.getMinY() + 1; y < box.getMaxY(); y += 3)
            {
                engine::Vec2 at(x, y);
                bool alone = true;
                for (const engine::Node* other : pests())
                    alone = alone && (other == pest || !other->boundingBox().containsPoint(at));
                if (alone && (!found || (at - middle).length() < (best - middle).length()))
                    best = at, found = true;
            }
        if (found)
            return best;
    }
    // This failure does not stop the test: the caller still gets a point and finishes its gesture.
    ADD_FAILURE() << "no point touches that pest alone at " << pest->getPosition().x << " " << pest->getPosition().y;
    return pest->getPosition();
}

std::vector<engine::Node*> GermsAndThornsStage::stars() const
{
    return bursts("starsExplosion.plist");
}

void GermsAndThornsStage::popAllSmallGerms()
{
    for (int i = 1; i <= SmallGerms::kCount; ++i)
    {
        engine::Vec2 at = grip(phase()->smallGerms()->germ(i));
        tap(at.x, at.y);
    }
}

void GermsAndThornsStage::pullOffBlueGerm(int i)
{
    // Down and away from the brain's middle; 250 points pull it off.
    engine::Vec2 from = grip(phase()->blueGerms()->germ(i));
    // Germs 0 to 2 go left and the others right. The stroke is 250 long, since 150 and 200 are the
    // short sides of a right triangle with that hypotenuse.
    engine::Vec2 to = from + engine::Vec2(i < 3 ? -150.0f : 150.0f, -200.0f);
    stroke(from, to, 10);
}

void GermsAndThornsStage::pullOffAllBlueGerms()
{
    for (int i = 0; i < BlueGerms::kCount; ++i)
        pullOffBlueGerm(i);
}

void GermsAndThornsStage::pullOutThorn(int i)
{
    engine::Vec2 from = grip(phase()->thorns()->thorn(i));
    stroke(from, from + engine::Vec2(0, 55), 5);
}

void GermsAndThornsStage::pullOutAllThorns()
{
    for (int i = 1; i <= Thorns::kCount; ++i)
        pullOutThorn(i);
}

void GermsAndThornsStage::clearEveryPest()
{
    for (int i : {1, 5})
    {
        Vec2 at = grip(phase()->smallGerms()->germ(i));
        tap(at.x, at.y);
    }
    pullOffAllBlueGerms();
    pullOutAllThorns();
    for (int i : {2, 3, 4, 6})
    {
        Vec2 at = grip(phase()->smallGerms()->germ(i));
        tap(at.x, at.y);
    }
    QelImage* plaster = phase()->plaster()->plaster();
    // A fatal assertion leaves only this method, so a calling test runs on after a timeout unless
    // it checks for the failure itself.
    ASSERT_GT(framesUntil([&] { return plaster->getPosition() == Vec2(543, 182); }, 400), 0);
}

} // namespace testsupport
