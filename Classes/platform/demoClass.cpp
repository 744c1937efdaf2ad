/*
 * Forwards promotion and advert requests to static methods on the platform's activity classes,
 * found by class, name and signature. Nothing is kept here between calls.
 */
#include "Classes/platform/demoClass.h"

#include "engine/services/PlatformCalls.h"

namespace
{

void callActivity(const char* method)
{
    engine::PlatformCalls::getInstance().callStaticMethod(QelPlatform::ActivityClass, method,
                                                          QelPlatform::ActivitySignature);
}

} // namespace

bool demoClass::QelPromotion_HasMoreButton()
{
    // Looks up the same class, name and signature that QelPromotion_ShowMoreButton calls, so the
    // three must change together.
    return engine::PlatformCalls::getInstance().hasStaticMethod(QelPlatform::ActivityClass, "showMore",
                                                                QelPlatform::ActivitySignature);
}

void demoClass::QelPromotion_ShowMoreButton()
{
    callActivity("showMore");
}

void demoClass::QelPromotion_HideMoreButton()
{
    callActivity("hideMore");
}

void demoClass::QelPromotion_ShowHomeScreenPopup(bool isHomeScreen)
{
    // The flag travels in the method name, because callActivity passes no arguments.
    callActivity(isHomeScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd()
{
    engine::PlatformCalls::getInstance().callStaticMethod(QelPlatform::BaseActivityClass, "showInterstitialAd",
                                                          QelPlatform::NoResultSignature);
}
