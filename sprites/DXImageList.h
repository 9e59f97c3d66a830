#pragma once

#include "DXDraw.h"
#include "ImageList.h"
#include "archive/PictureArchive.h"

#include <string>

// A picture list bound to the window's drawing surface: filled from a picture archive, its
// frames laid out whenever there is a surface to draw on.
class TDXImageList : private TDXDrawListener {
  public:
    TDXImageList() = default;
    ~TDXImageList() override;
    TDXImageList(const TDXImageList&) = delete;
    TDXImageList& operator=(const TDXImageList&) = delete;

    TPictureCollection Items;

    void SetDXDraw(TDXDraw* Value);
    // Replaces every item with those of the archive; errors leave the list as it was.
    void LoadFromFile(const std::string& FileName);

  private:
    void DXDrawInitialized(TSurface&) override { Items.Prepare(); }
    void DXDrawFinalized() override {}
    void DXDrawDestroyed() override { SetDXDraw(nullptr); }

    TDXDraw* FDXDraw = nullptr;
};

// Empties the collection and fills it with the archive's pictures, not yet laid out in frames.
void LoadPictureCollection(TPictureCollection& Items, TPictureArchive Archive);
