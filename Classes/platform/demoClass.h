#pragma once

/// Names of the platform side's classes and method signatures that the game calls.
namespace QelPlatform
{
/// The game's activity; its promotion methods return the activity instance, which is ignored.
constexpr const char* ActivityClass = "com/vantrel/quillon/Quillon";
constexpr const char* ActivitySignature = "()Lcom/vantrel/quillon/Quillon;";
/// The engine's base activity, which owns the full-screen advertisement.
constexpr const char* BaseActivityClass = "com/vantrel/quillon/engine/EngineActivity";
constexpr const char* NoResultSignature = "()V";

/// A static method of the platform side, as the call bridge looks it up.
struct Method
{
    const char* className;
    const char* name;
    const char* signature;
    /// One of the cross-promotion's methods, which only a platform side with a promotion offers.
    bool promotion = false;
};

/// Every static method the game calls; each host registers its handlers for these (those of the
/// promotion only where it has one).
inline constexpr Method Methods[] = {
    {ActivityClass, "showMore", ActivitySignature, true}, {ActivityClass, "hideMore", ActivitySignature, true},
    {ActivityClass, "mainScreenTrue", ActivitySignature}, {ActivityClass, "mainScreenFalse", ActivitySignature},
    {ActivityClass, "getInstance", ActivitySignature},    {BaseActivityClass, "showInterstitialAd", NoResultSignature},
};
} // namespace QelPlatform

/// Fire-and-forget calls to the platform side, made on the drawing thread. A method the platform
/// does not offer is skipped silently.
class demoClass
{
public:
    /// Whether the platform side has a cross-promotion to show (it offers "showMore").
    static bool QelPromotion_HasMoreButton();
    /// Shows the cross-promotion button.
    static void QelPromotion_ShowMoreButton();
    static void QelPromotion_HideMoreButton();
    /// Tells the platform whether the home screen (the main menu) is the one showing.
    static void QelPromotion_ShowHomeScreenPopup(bool isHomeScreen);
    static void ShowFullScreenAd();
};
