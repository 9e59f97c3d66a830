/*
 * Binds a picture list to at most one TDXDraw as a private listener and fills it from an archive;
 * items are prepared whenever a surface appears, or straight after loading if one exists.
 */
#include "DXImageList.h"

TDXImageList::~TDXImageList() {
    SetDXDraw(nullptr);
}

// Unregistering first keeps the list in only one listener vector; registering with an initialized
// TDXDraw prepares the items at once.
void TDXImageList::SetDXDraw(TDXDraw* Value) {
    if (FDXDraw)
        FDXDraw->UnregisterListener(this);
    FDXDraw = Value;
    if (FDXDraw)
        FDXDraw->RegisterListener(this);
}

void LoadPictureCollection(TPictureCollection& Items, TPictureArchive Archive) {
    Items.Clear();
    Items.ColorTable = Archive.ColorTable;
    for (TPictureEntry& entry : Archive.Items) {
        TPictureCollectionItem& item = Items.Add(entry.Name);
        item.PatternWidth = entry.PatternWidth;
        item.PatternHeight = entry.PatternHeight;
        item.SkipWidth = entry.SkipWidth;
        item.SkipHeight = entry.SkipHeight;
        item.SystemMemory = entry.SystemMemory;
        item.Transparent = entry.Transparent;
        item.TransparentColor = entry.TransparentColor;
        if (entry.Picture)
            item.Picture = std::make_shared<const TSurface>(std::move(*entry.Picture));
    }
}

void TDXImageList::LoadFromFile(const std::string& FileName) {
    LoadPictureCollection(Items, LoadPictureArchive(FileName));
    if (FDXDraw && FDXDraw->Initialized())
        Items.Prepare();
}
