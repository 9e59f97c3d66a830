#pragma once

#include "Audio.h"
#include "Events.h"
#include "Http.h"
#include "Music.h"
#include "Pixels.h"
#include "files/GameFolders.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The services the game needs from the machine. The game sees only these interfaces;
// one implementation talks to SDL2 and the desktop, another runs headless for tests.
namespace platform {

class Display {
  public:
    virtual ~Display() = default;
    // Shows the window with a client area of width x height, centred, not resizable.
    virtual void open(const std::string& title, int width, int height) = 0;
    // Full screen is the desktop's own mode with the picture scaled up, letterboxed;
    // leaving it puts the window back where and as large as it was. A display that refuses the
    // switch leaves the window as it was; fullScreen() tells which it is.
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    // False while nothing can be shown (window not open yet).
    virtual bool canDraw() const = 0;
    // Shows the finished picture, waiting for the vertical blank where the driver offers it.
    virtual void present(const PixelView& picture) = 0;
};

// Fonts named by family (resolved through the system's font configuration), sized in points at 96
// dpi.
struct FontSpec {
    std::string family;
    int sizePoints = 10;
    bool bold = false;

    bool operator==(const FontSpec&) const = default;
};

class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TextRenderer {
  public:
    virtual ~TextRenderer() = default;
    // Draws UTF-8 text in colour 0xRRGGBB over what is there, its character cell's top-left at
    // (x, y).
    // Throws FontError when no font file can be had for the family.
    virtual void draw(const PixelView& target, const FontSpec& font, uint32_t rgb, int x, int y,
                      std::string_view text) = 0;
    virtual int textWidth(const FontSpec& font, std::string_view text) = 0;
    virtual int textHeight(const FontSpec& font) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint32_t milliseconds() = 0;       // wraps after 49 days, like the old tick counters
    virtual uint64_t performanceCounter() = 0; // seeds the random generator
};

// The game's events, in the order they happened. What the game hears of keys, buttons and focus
// follows the same rules on every platform (InputRules.h). Quit is how the session asks the
// program to end (SIGINT, SIGTERM, logout).
class EventQueue {
  public:
    virtual ~EventQueue() = default;
    // Waits at most timeoutMs for the next event; false when none came. Sleeps, never spins.
    virtual bool wait(Event& out, uint32_t timeoutMs) = 0;
    // The next event already waiting, without blocking.
    virtual bool poll(Event& out) = 0;
    // Puts a key release into our own queue; it arrives later like a real one.
    virtual void postKeyUp(int virtualKey) = 0;
};

class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // Whether the key is held, as of the input taken from the queue so far.
    virtual bool isDown(int virtualKey) = 0;
};

// A game pad's stick and buttons as the battle polls them. Each axis travels from 0 to
// JoystickAxisMax, so the middle of the travel is where a stick rests; the D-pad, where the pad has
// one, moves the same two axes to their ends.
constexpr int32_t JoystickAxisMax = 65535;
constexpr int32_t JoystickAxisRest = 32768;
constexpr int JoystickButtonCount = 32;

struct JoystickState {
    int32_t x = JoystickAxisRest; // left 0 .. right
    int32_t y = JoystickAxisRest; // up 0 .. down
    int32_t z = JoystickAxisRest;
    uint32_t buttons = 0; // bit i: button i held; bit 0 the south button, bit 1 the west one

    bool operator==(const JoystickState&) const = default;
};

class Joysticks {
  public:
    virtual ~Joysticks() = default;
    // The index-th pad plugged in, counting from 0 in the order they came; false when there is
    // none. Pads may come and go while the game runs.
    virtual bool readJoystick(int index, JoystickState& out) = 0;
};

class Pointer {
  public:
    virtual ~Pointer() = default;
    // Counter semantics: each show adds one, each hide takes one away; the pointer is
    // visible while the counter is 0 or more. Returns the new counter.
    virtual int showCursor(bool show) = 0;
    // While relative, the pointer is captured and MouseMove carries dx, dy.
    virtual void setRelative(bool on) = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // A modal message box; returns when the user has closed it. While it was open the game's
    // window was not the active one, so a FocusLost and then a FocusGained are queued when it
    // returns, ahead of anything the devices send later, and no key stays held (InputRules.h).
    // The desktop's own focus events may come as well; the game takes them alike.
    virtual void messageBox(const std::string& caption, const std::string& text) = 0;
    // Opens a web address or a file with the desktop's default handler; false when none ran.
    virtual bool openExternal(const std::string& target) = 0;
    // Where the running program finds its data and keeps its settings (files/GameFolders.h).
    virtual GameFolders gameFolders() = 0;
};

// Everything at once, as the program's entry hands it to the game.
class Platform : public Display,
                 public Clock,
                 public EventQueue,
                 public Keyboard,
                 public Joysticks,
                 public Pointer,
                 public Shell,
                 public AudioDevice {
  public:
    virtual TextRenderer& text() = 0;
    virtual Music& music() = 0;
    virtual HttpClient& http() = 0;
};

} // namespace platform
