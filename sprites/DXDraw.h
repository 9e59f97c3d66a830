#pragma once

#include "Surface.h"
#include "platform/Platform.h"

#include <memory>
#include <vector>

// Told when the drawing surface comes and goes, so nothing keeps drawing into a stale one.
class TDXDrawListener {
  public:
    virtual ~TDXDrawListener() = default;
    virtual void DXDrawInitialized(TSurface& Surface) = 0;
    virtual void DXDrawFinalized() = 0;
    virtual void DXDrawDestroyed() = 0;
};

// The drawing surface of the window: an 800 x 600 back buffer in memory, shown by Flip.
class TDXDraw {
  public:
    explicit TDXDraw(platform::Display& display) : FDisplay(display) {}
    ~TDXDraw();
    TDXDraw(const TDXDraw&) = delete;
    TDXDraw& operator=(const TDXDraw&) = delete;

    int SurfaceWidth = 800;
    int SurfaceHeight = 600;
    bool FullScreen = false; // the doFullScreen option: applied at the next Initialize

    void Initialize();
    void Finalize();
    bool Initialized() const { return FSurface != nullptr; }
    bool CanDraw() const { return Initialized() && FDisplay.canDraw(); }
    bool IsFullScreen() const { return FDisplay.fullScreen(); }
    TSurface* Surface() const { return FSurface.get(); }
    void Flip();

    void RegisterListener(TDXDrawListener* Listener);
    void UnregisterListener(TDXDrawListener* Listener);

  private:
    platform::Display& FDisplay;
    std::unique_ptr<TSurface> FSurface;
    std::vector<TDXDrawListener*> FListeners;
};
