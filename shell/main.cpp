/*
 * Creates the platform and runs the game window until the application quits, then goes to the
 * link; any standard exception is printed to stderr and the program exits with status 1.
 */
#include "Application.h"
#include "Form1.h"
#include "online/Links.h"
#include "platform/sdl/SdlPlatform.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        auto platform = platform::createSdlPlatform();
        {
            TApplication application(*platform, TForm1::Caption);
            TForm1 form(*platform, application);
            application.Run();
        }
        GoToLink(*platform);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brontovar: %s\n", e.what());
        return 1;
    }
    return 0;
}
