/*
 * Holds the back buffer and tells registered listeners as it is created, dropped and as the owner
 * dies; Flip shows it only while it exists.
 */
#include "DXDraw.h"

#include <algorithm>

TDXDraw::~TDXDraw() {
    Finalize();
    // A copy is walked because a listener's DXDrawDestroyed may unregister it, erasing from
    // FListeners mid-loop.
    for (auto* listener : std::vector<TDXDrawListener*>(FListeners))
        listener->DXDrawDestroyed();
}

void TDXDraw::Initialize() {
    Finalize();
    FDisplay.setFullScreen(FullScreen);
    FSurface = std::make_unique<TSurface>(SurfaceWidth, SurfaceHeight);
    for (auto* listener : FListeners)
        listener->DXDrawInitialized(*FSurface);
}

void TDXDraw::Finalize() {
    if (!FSurface)
        return;
    for (auto* listener : FListeners)
        listener->DXDrawFinalized();
    FSurface.reset();
}

void TDXDraw::Flip() {
    if (FSurface)
        FDisplay.present(FSurface->View());
}

void TDXDraw::RegisterListener(TDXDrawListener* Listener) {
    FListeners.push_back(Listener);
    // A listener that registers late is told of an existing surface at once.
    if (FSurface)
        Listener->DXDrawInitialized(*FSurface);
}

void TDXDraw::UnregisterListener(TDXDrawListener* Listener) {
    FListeners.erase(std::remove(FListeners.begin(), FListeners.end(), Listener), FListeners.end());
}
