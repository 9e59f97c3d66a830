/*
 * Implements Platform on SDL2 with one object that owns the window, renderer and streaming
 * texture, the pads, the audio device, and the text, music and HTTP helpers. The constructor
 * starts SDL video and events, open must run before present draws anything, and the destructor
 * closes everything SDL made before SDL_Quit. Every SDL event goes through take, whether poll,
 * wait or setFullScreen drained it. take marks the shown picture lost when the window may have
 * dropped it, lets the pads see hot-plugging and feeds translated input to InputRules, whose queue
 * poll and wait read from.
 */
#include "SdlPlatform.h"

#include "CursorCounter.h"
#include "FullScreenSwitch.h"
#include "SdlEventTranslator.h"
#include "SdlPads.h"
#include "ShownPicture.h"
#include "WindowIcon.h"

#include "platform/InputRules.h"

#include "platform/audio/SdlAudioDevice.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/music/XmpMusic.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/text/TtfTextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace platform {

namespace {

// Appends SDL's message for the last failure, so the thrown text says why SDL refused.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

class SdlPlatform : public Platform {
  public:
    // The text, music and HTTP helpers are built in the initialiser list, before SDL_Init runs.
    SdlPlatform()
        : FText(createTtfTextRenderer()), FMusic(createXmpMusic()), FHttp(createCurlHttpClient()) {
        // Closing the window is a request the game may refuse, not the end of the program.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // SIGINT and SIGTERM, as a terminal or the ending session sends them, become SDL_QUIT and
        // so Quit, letting the game end cleanly; no setting in the environment may turn that off.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
        // Only video and events start here; the pads start in FPads.open and audio in openAudio.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            fail("The display could not be opened");
        // A false result is not an error: readJoystick then simply finds no pad.
        FPads.open();
    }

    // The texture goes before the renderer that made it, and the renderer before its window.
    ~SdlPlatform() override {
        FAudio.close();
        FPads.close();
        if (FTexture)
            SDL_DestroyTexture(FTexture);
        if (FRenderer)
            SDL_DestroyRenderer(FRenderer);
        if (FWindow)
            SDL_DestroyWindow(FWindow);
        // FText, FMusic and FHttp are destroyed as members after this body, so after SDL_Quit.
        SDL_Quit();
    }

    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Display

    void open(const std::string& title, int width, int height) override {
        // Scaled up full screen, pixels stay crisp squares.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        // SDL_RenderSetLogicalSize below keeps the picture scaled to whatever size the window
        // later takes.
        FWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_SHOWN);
        if (!FWindow)
            fail("The window could not be created");
        setWindowIcon(FWindow);
        FRenderer =
            SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Falls back to a software renderer, without vsync, when no accelerated one can be had.
        if (!FRenderer)
            FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
        if (!FRenderer)
            fail("No renderer for the window");
        if (SDL_RenderSetLogicalSize(FRenderer, width, height) != 0)
            fail("The picture size could not be set");
        // The picture's pixels are 0x00RRGGBB: the top byte is unused, not transparency.
        FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     width, height);
        if (!FTexture)
            fail("The picture texture could not be created");
        // Names are typed key by key; no input method should step in.
        SDL_StopTextInput();
        // present clips each picture to these, so a larger PixelView never runs past the texture.
        FPictureWidth = width;
        FPictureHeight = height;
        FInput.setPictureSize(width, height);
    }

    void setFullScreen(bool on) override {
        // Does nothing before open or when the window is already in the asked state.
        if (!FWindow || on == FFullScreen)
            return;
        // While this is set, take drops the window events the switch itself causes.
        FSwitching = true;
        FShown.forget();
        // On failure FFullScreen keeps its old value, so fullScreen still reports what the window
        // is.
        if (switchFullScreen(on))
            FFullScreen = on;
        else
            SDL_Log("The display refused to switch %s full screen: %s", on ? "to" : "from",
                    SDL_GetError());
        // The window manager answers with state changes; those already here are still ours.
        SDL_Event sdl;
        // Input among these events stays queued in FInput for the next poll.
        while (SDL_PollEvent(&sdl))
            take(sdl);
        FSwitching = false;
    }

    bool fullScreen() const override { return FFullScreen; }

    bool canDraw() const override { return FWindow != nullptr; }

    void present(const PixelView& picture) override {
        if (!FWindow || !FShown.replaceWith(picture))
            return;
        // A 640x480 window given an 800x600 picture takes only its top-left 640x480; a smaller
        // picture updates just its corner, and the rest of the texture keeps older pixels.
        const SDL_Rect area{0, 0, std::min(picture.width, FPictureWidth),
                            std::min(picture.height, FPictureHeight)};
        // PixelView's pitch counts pixels and SDL wants bytes: a pitch of 640 becomes 2560.
        SDL_UpdateTexture(FTexture, &area, picture.pixels,
                          picture.pitch * static_cast<int>(sizeof(uint32_t)));
        SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
        SDL_RenderClear(FRenderer);
        SDL_RenderCopy(FRenderer, FTexture, nullptr, nullptr);
        SDL_RenderPresent(FRenderer);
    }

    // Clock

    uint32_t milliseconds() override { return SDL_GetTicks(); }
    uint64_t performanceCounter() override { return SDL_GetPerformanceCounter(); }

    // EventQueue

    bool poll(Event& out) override {
        SDL_Event sdl;
        // Draining stops once anything is pending, so the rest of SDL's queue waits for later
        // calls.
        while (!FInput.pending() && SDL_PollEvent(&sdl))
            take(sdl);
        return FInput.next(out);
    }

    bool wait(Event& out, uint32_t timeoutMs) override {
        if (poll(out))
            return true;
        // A deadline in 64-bit ticks: with now 1000 and timeout 50 it is 1050, and each pass waits
        // only for the time left.
        const Uint64 deadline = SDL_GetTicks64() + timeoutMs;
        for (Uint64 now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
            SDL_Event sdl;
            // An SDL event that yields no game event sends the loop back to wait out the remaining
            // time.
            if (SDL_WaitEventTimeout(&sdl, static_cast<int>(deadline - now))) {
                take(sdl);
                if (FInput.next(out))
                    return true;
            }
        }
        return false;
    }

    void postKeyUp(int virtualKey) override { FInput.postKeyUp(virtualKey); }

    // Keyboard

    bool isDown(int virtualKey) override { return FInput.isDown(virtualKey); }

    // Joysticks

    bool readJoystick(int index, JoystickState& out) override { return FPads.read(index, out); }

    // Pointer

    int showCursor(bool show) override {
        // CursorCounter keeps the count; SDL only sees the visibility that results from it.
        const int count = FCursor.change(show);
        SDL_ShowCursor(FCursor.visible() ? SDL_ENABLE : SDL_DISABLE);
        return count;
    }

    void setRelative(bool on) override { SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE); }

    // Shell

    void messageBox(const std::string& caption, const std::string& text) override {
        // When no box can be shown, the message still reaches SDL's log.
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                     FWindow) != 0)
            SDL_Log("%s: %s", caption.c_str(), text.c_str());
        FInput.modalBoxClosed();
    }

    bool openExternal(const std::string& target) override { return FOpener.open(target); }

    GameFolders gameFolders() override {
        char path[PATH_MAX];
        // readlink does not NUL-terminate, so length bounds the string; on failure findGameFolders
        // gets an empty path.
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
        return findGameFolders(length > 0 ? std::string(path, static_cast<size_t>(length))
                                          : std::string());
    }

    // AudioDevice

    bool openAudio(int rate, AudioSource& source) override { return FAudio.open(rate, source); }
    void closeAudio() override { FAudio.close(); }

    TextRenderer& text() override { return *FText; }
    Music& music() override { return *FMusic; }
    HttpClient& http() override { return *FHttp; }

  private:
    bool switchFullScreen(bool on) {
        if (on) {
            // The windowed position and size are saved here and put back when leaving full screen.
            SDL_GetWindowPosition(FWindow, &FWindowedX, &FWindowedY);
            SDL_GetWindowSize(FWindow, &FWindowedWidth, &FWindowedHeight);
            // Desktop full screen keeps the display mode; the logical size set in open scales the
            // picture up.
            return SDL_SetWindowFullscreen(FWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
        }
        // If leaving full screen fails, the saved geometry is not applied.
        if (SDL_SetWindowFullscreen(FWindow, 0) != 0)
            return false;
        SDL_SetWindowSize(FWindow, FWindowedWidth, FWindowedHeight);
        SDL_SetWindowPosition(FWindow, FWindowedX, FWindowedY);
        return true;
    }

    void take(const SDL_Event& sdl) {
        // Exposed, resized, shown again or a renderer started afresh: what the window showed may
        // be gone.
        if (sdl.type == SDL_WINDOWEVENT || sdl.type == SDL_RENDER_TARGETS_RESET ||
            sdl.type == SDL_RENDER_DEVICE_RESET)
            FShown.forget();
        if (sdl.type == SDL_WINDOWEVENT) {
            // Switch-caused events go no further, so neither the pads nor the input see them.
            if (causedByFullScreenSwitch(sdl.window.event, FSwitching, FFullScreen))
                return;
            // Maximising means whatever the game makes of it; the window itself keeps its size.
            if (sdl.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                SDL_RestoreWindow(FWindow);
        }
        FPads.take(sdl);
        // Releases SDL makes up when focus goes arrive after the focus has gone.
        FInput.setKeyboardFocus(SDL_GetKeyboardFocus() != nullptr);
        if (const std::optional<Incoming> incoming = translateSdlEvent(sdl))
            FInput.take(*incoming);
    }

    std::unique_ptr<TextRenderer> FText;
    std::unique_ptr<Music> FMusic; // outlives the device that renders it
    std::unique_ptr<HttpClient> FHttp;
    SdlAudioDevice FAudio;
    SDL_Window* FWindow = nullptr;
    SDL_Renderer* FRenderer = nullptr;
    SDL_Texture* FTexture = nullptr;
    ShownPicture FShown;
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    bool FFullScreen = false;
    bool FSwitching = false; // setFullScreen is under way
    int FWindowedX = 0;
    int FWindowedY = 0;
    int FWindowedWidth = 0;
    int FWindowedHeight = 0;
    InputRules FInput; // the game's events in order, and the held keys
    SdlPads FPads;
    CursorCounter FCursor;
    DesktopOpener FOpener;
};

} // namespace

std::unique_ptr<Platform> createSdlPlatform() {
    return std::make_unique<SdlPlatform>();
}

} // namespace platform
