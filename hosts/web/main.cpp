// quillon-web: the game in a browser page.

#include "hosts/web/WebHost.h"

int main()
{
    // The page keeps the module alive after main returns; the game runs on animation frames.
    static host::WebHost game;
    game.start();
    return 0;
}
