#pragma once

// Every action factory of the toolkit, for scenes that use many of them.

#include "Classes/kit/QelAction.h"
#include "Classes/kit/QelActionEffects.h"
#include "Classes/kit/QelCallFunc.h"
#include "Classes/kit/QelEase.h"
#include "Classes/kit/QelFade.h"
#include "Classes/kit/QelFrameAnimation.h"
#include "Classes/kit/QelMove.h"
#include "Classes/kit/QelRepeat.h"
#include "Classes/kit/QelSequence.h"
#include "Classes/kit/QelTransform.h"
