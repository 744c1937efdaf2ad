/*
 * Bursts stars over the brain and keeps the newest burst.
 */
#include "Classes/phases/phase4/BrainStars.h"

#include "Classes/treatment/BrainTopView.h"

void BrainStars::starsBurst()
{
    m_latest = m_view.burstStarsAtBrain(m_layer);
}
