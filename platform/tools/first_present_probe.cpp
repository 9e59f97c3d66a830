// Loaded ahead of SDL into a program under measurement (LD_PRELOAD), it notes how long after the
// launch the program's first picture reached the window: the start-up a player waits through,
// with linking, the display's set-up and the program's own loading all in it.
//   BRONTOVAR_PROBE_LAUNCH_NS  the launch, in nanoseconds of the real-time clock
//   BRONTOVAR_PROBE_OUT        the file that receives the milliseconds
#include <SDL_render.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void noteFirstPresent() {
    const char* launch = std::getenv("BRONTOVAR_PROBE_LAUNCH_NS");
    const char* out = std::getenv("BRONTOVAR_PROBE_OUT");
    if (!launch || !out)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    if (FILE* file = std::fopen(out, "w")) {
        std::fprintf(file, "%.1f\n", (nowNs - std::strtod(launch, nullptr)) / 1e6);
        std::fclose(file);
    }
}

} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool presented = false;
    real(renderer);
    if (!presented) {
        presented = true;
        noteFirstPresent();
    }
}
