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
    const int columns = pictureWidth / pw + (pictureWidth % pw == PatternWidth ? 1 : 0);
    const int rows = pictureHeight / ph + (pictureHeight % ph == PatternHeight ? 1 : 0);
    return columns * rows;
}

void TPictureCollectionItem::Prepare() {
    FPatterns.clear();
    FPrepared = true;
    FColorKey = TransparentColor & 0xFFFFFF;
    if (!Picture || Picture->Width() <= 0 || Picture->Height() <= 0)
        return;
    const int w = Width(), h = Height();
    const int pictureWidth = Picture->Width(), pictureHeight = Picture->Height();
    if (w == pictureWidth && h == pictureHeight) {
        FPatterns.push_back(Bounds(0, 0, w, h));
        return;
    }
    const int pw = w + SkipWidth, ph = h + SkipHeight;
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0)
        return;
    const int columns = (pictureWidth + SkipWidth) / pw;
    const int rows = (pictureHeight + SkipHeight) / ph;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            FPatterns.push_back(Bounds(c * pw, r * ph, w, h));
}

const TRect* TPictureCollectionItem::Frame(int FrameIndex) const {
    if (!FPrepared || FrameIndex < 0 || FrameIndex >= static_cast<int>(FPatterns.size()))
        return nullptr;
    return &FPatterns[FrameIndex];
}

int TPictureCollection::NameHash(const std::string& Name) {
    const int length = static_cast<int>(Name.size());
    int h = 16 * length;
    if (length >= 2)
        h += static_cast<unsigned char>(LowerLatin1(Name[0])) +
             static_cast<unsigned char>(LowerLatin1(Name[length - 2]));
    return h & (BucketCount - 1);
}

TPictureCollectionItem& TPictureCollection::Add(const std::string& Name) {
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
    FItems.clear();
    for (auto& chain : FBuckets)
        chain.clear();
}

void TPictureCollection::Prepare() {
    for (auto& item : FItems)
        item->Prepare();
}
