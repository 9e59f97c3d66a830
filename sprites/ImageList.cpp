/*
 * Cuts each named picture into a grid of frames and stores each frame's opaque runs for the
 * drawing code; the collection finds items by name without case through 256 hash buckets. Frame
 * returns null until Prepare has run.
 */
#include "ImageList.h"

#include "SameText.h"

#include <algorithm>

int TPictureCollectionItem::Width() const {
    if (PatternWidth > 0)
        return PatternWidth;
    return Picture ? Picture->Width() : 0;
}

int TPictureCollectionItem::Height() const {
    if (PatternHeight > 0)
        return PatternHeight;
    return Picture ? Picture->Height() : 0;
}

int TPictureCollectionItem::PatternTotal() const {
    if (FPrepared)
        return static_cast<int>(FPatterns.size());
    const int pictureWidth = Picture ? Picture->Width() : 0;
    const int pictureHeight = Picture ? Picture->Height() : 0;
    const int pw = PatternWidth + SkipWidth;
    const int ph = PatternHeight + SkipHeight;
    if (pw <= 0 || ph <= 0)
        return 0;
    // A last column without its trailing skip counts only when the remainder equals PatternWidth:
    // width 100, pattern 30, skip 5 gives 100 / 35 = 2, plus 1 as 100 % 35 = 30, so 3.
    const int columns = pictureWidth / pw + (pictureWidth % pw == PatternWidth ? 1 : 0);
    const int rows = pictureHeight / ph + (pictureHeight % ph == PatternHeight ? 1 : 0);
    return columns * rows;
}

void TPictureCollectionItem::Prepare() {
    FPrepared = true;
    FColorKey = TransparentColor & 0xFFFFFF;
    LayOutFrames();
    FindRuns();
}

void TPictureCollectionItem::LayOutFrames() {
    FPatterns.clear();
    if (!Picture || Picture->Width() <= 0 || Picture->Height() <= 0)
        return;
    const int w = Width(), h = Height();
    const int pictureWidth = Picture->Width(), pictureHeight = Picture->Height();
    // A pattern size equal to the picture, including the 0 default through Width and Height, gives
    // one frame whatever the skips.
    if (w == pictureWidth && h == pictureHeight) {
        FPatterns.push_back(Bounds(0, 0, w, h));
        return;
    }
    const int pw = w + SkipWidth, ph = h + SkipHeight;
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
        return;
    // Adding one skip lets the last frame leave out its trailing gap: (100 + 5) / 35 = 3 columns.
    const int columns = (pictureWidth + SkipWidth) / pw;
    const int rows = (pictureHeight + SkipHeight) / ph;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            FPatterns.push_back(Bounds(c * pw, r * ph, w, h));
}

namespace {

// Whether the unused top byte of every pixel of a frame is clear already.
bool TopBytesClear(const TSurface& Picture, const TRect& Frame) {
    uint32_t bits = 0;
    for (int y = Frame.Top; y < Frame.Bottom; ++y)
        for (int x = Frame.Left; x < Frame.Right; ++x)
            bits |= Picture.Pixel(x, y);
    return bits <= 0xFFFFFF;
}

} // namespace

void TPictureCollectionItem::FindRuns() {
    // The drawn picture is kept, so the runs stay matched to it even if Picture is replaced later.
    FPixels = Picture;
    FFrameRuns.assign(FPatterns.size(), TFrameRuns{});
    FRowRuns.clear();
    FRuns.clear();
    FRunPixels.clear();
    for (size_t f = 0; f < FPatterns.size(); ++f) {
        const TRect& frame = FPatterns[f];
        // Frames with nothing to leave out and no top bytes to clear are copied row by row from
        // the picture. An opaque picture, a background, is known to be one without runs.
        if (!Transparent && TopBytesClear(*Picture, frame))
            continue;
        // Where this frame's entries start, so they can be rolled back if it turns out solid.
        const size_t firstRow = FRowRuns.size(), firstRun = FRuns.size();
        const size_t firstPixel = FRunPixels.size();
        for (int y = frame.Top; y < frame.Bottom; ++y) {
            FRowRuns.push_back(static_cast<uint32_t>(FRuns.size()));
            const uint32_t* row = Picture->Row(y) + frame.Left;
            // Alternates between an opaque stretch, stored as a run with its pixels copied, and a
            // key-coloured stretch, skipped; left marks where each opaque stretch begins.
            for (int x = 0, left = 0; x < frame.Width(); left = x) {
                while (x < frame.Width() && Opaque(row[x]))
                    ++x;
                if (x > left) {
                    FRuns.push_back({left, x, static_cast<uint32_t>(FRunPixels.size())});
                    FRunPixels.insert(FRunPixels.end(), row + left, row + x);
                }
                while (x < frame.Width() && !Opaque(row[x]))
                    ++x;
            }
        }
        // Keyed means some pixel was left out: fewer run pixels than the frame's area.
        const bool keyed =
            FRunPixels.size() - firstPixel < static_cast<size_t>(frame.Width()) * frame.Height();
        // A fully opaque frame with clear top bytes needs no runs, so its entries are dropped and
        // it stays solid.
        if (!keyed && TopBytesClear(*Picture, frame)) {
            FRowRuns.resize(firstRow);
            FRuns.resize(firstRun);
            FRunPixels.resize(firstPixel);
            continue;
        }
        FFrameRuns[f] = {false, static_cast<uint32_t>(firstRow)};
    }
    // One closing entry, so every row's runs end where the next entry of FRowRuns points.
    if (!FRowRuns.empty())
        FRowRuns.push_back(static_cast<uint32_t>(FRuns.size()));
    // Cleared once here, so drawing copies run pixels as they stand.
    for (uint32_t& pixel : FRunPixels)
        pixel &= 0xFFFFFF;
    FRowRuns.shrink_to_fit();
    FRuns.shrink_to_fit();
    FRunPixels.shrink_to_fit();
}

const TRect* TPictureCollectionItem::Frame(int FrameIndex) const {
    if (!FPrepared || FrameIndex < 0 || FrameIndex >= static_cast<int>(FPatterns.size()))
        return nullptr;
    return &FPatterns[FrameIndex];
}

int TPictureCollection::NameHash(const std::string& Name) {
    const int length = static_cast<int>(Name.size());
    // Uses the length and the case-folded first and second-to-last bytes, so names differing only
    // in case share a bucket; "ab" gives 32 + 97 + 97 = 226.
    int h = 16 * length;
    if (length >= 2)
        h += static_cast<unsigned char>(LowerLatin1(Name[0])) +
             static_cast<unsigned char>(LowerLatin1(Name[length - 2]));
    return h & (BucketCount - 1);
}

TPictureCollectionItem& TPictureCollection::Add(const std::string& Name) {
    // Items are held by unique_ptr, so their addresses, kept in the buckets, survive the vector
    // growing.
    FItems.push_back(std::make_unique<TPictureCollectionItem>());
    TPictureCollectionItem& item = *FItems.back();
    item.FName = Name;
    item.FHash = NameHash(Name);
    FBuckets[item.FHash].push_back(&item);
    return item;
}

void TPictureCollection::Unlink(TPictureCollectionItem& Item) {
    auto& chain = FBuckets[Item.FHash];
    chain.erase(std::remove(chain.begin(), chain.end(), &Item), chain.end());
}

void TPictureCollection::SetName(TPictureCollectionItem& Item, const std::string& Name) {
    // Unlinked before rehashing, since the new name may fall in another bucket; relinking at the
    // end makes the item the newest of its name.
    Unlink(Item);
    Item.FName = Name;
    Item.FHash = NameHash(Name);
    FBuckets[Item.FHash].push_back(&Item);
}

TPictureCollectionItem* TPictureCollection::Find(const std::string& Name) const {
    const auto& chain = FBuckets[NameHash(Name)];
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (SameText((*it)->FName, Name))
            return *it;
    return nullptr;
}

TPictureCollectionItem& TPictureCollection::FindPicture(const std::string& Name) const {
    if (auto* item = Find(Name))
        return *item;
    throw EPictureNotFound("Image '" + Name + "' not found");
}

void TPictureCollection::Clear() {
    // Destroys every item, so references from Add or Find no longer hold; the buckets are emptied
    // so that no pointer dangles.
    FItems.clear();
    for (auto& chain : FBuckets)
        chain.clear();
}

void TPictureCollection::Prepare() {
    for (auto& item : FItems)
        item->Prepare();
}
