#pragma once

#include "Rect.h"
#include "Surface.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class EPictureNotFound : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One named picture, cut into equal frames on a grid.
class TPictureCollectionItem {
  public:
    std::string Name() const { return FName; }

    int PatternWidth = 0; // 0: the whole picture
    int PatternHeight = 0;
    int SkipWidth = 0;
    int SkipHeight = 0;
    bool SystemMemory = false;
    bool Transparent = true;
    TColor TransparentColor = 0;
    std::shared_ptr<const TSurface> Picture; // empty: the item has no picture data

    int Width() const;
    int Height() const;
    int PatternTotal() const;
    bool Prepared() const { return FPrepared; }
    // Source rectangle of a frame; only for 0 <= Index < PatternTotal() of a prepared item.
    const TRect& PatternRect(int Index) const { return FPatterns[Index]; }
    // Whether a pixel of the picture shows, as drawing decides it.
    bool Opaque(uint32_t Pixel) const { return !Transparent || !IsColorKey(Pixel); }
    // The pixel test of collisions looks at the key colour alone.
    bool IsColorKey(uint32_t Pixel) const { return (Pixel & 0xFFFFFF) == FColorKey; }

    // Lays out the frames and finds the opaque runs of each for drawing. Reads the picture, the
    // key colour and Transparent as they are now: call again after changing any of them.
    void Prepare();

    void DrawFrame(TSurface& Dest, int X, int Y, int FrameIndex) const;
    void DrawFrameStretched(TSurface& Dest, const TRect& DestRect, int FrameIndex) const;
    void DrawFrameBlended(TSurface& Dest, const TRect& DestRect, int FrameIndex, int Alpha) const;
    void DrawFrameRotated(TSurface& Dest, int X, int Y, int Width, int Height, int FrameIndex,
                          double CenterX, double CenterY, int Angle) const;
    void DrawFrameRotatedBlended(TSurface& Dest, int X, int Y, int Width, int Height,
                                 int FrameIndex, double CenterX, double CenterY, int Angle,
                                 int Alpha) const;

  private:
    friend class TPictureCollection;
    // A stretch of opaque pixels along a row of a frame, in frame coordinates, right exclusive.
    struct TRun {
        int Left;
        int Right;
        uint32_t Pixel; // where its pixels begin in FRunPixels
    };
    struct TFrameRuns {
        bool Solid = true;     // copied row by row from the picture, without runs
        uint32_t FirstRow = 0; // otherwise its row 0 in FRowRuns
    };

    void LayOutFrames();
    void FindRuns();
    const TRect* Frame(int FrameIndex) const;
    void DrawScaled(TSurface& Dest, const TRect& DestRect, int FrameIndex, int Alpha) const;
    void DrawRotated(TSurface& Dest, int X, int Y, int Width, int Height, int FrameIndex,
                     double CenterX, double CenterY, int Angle, int Alpha) const;

    std::string FName;
    int FHash = 0;
    bool FPrepared = false;
    uint32_t FColorKey = 0;
    std::vector<TRect> FPatterns;
    // Found once when preparing, so that drawing copies whole runs of pixels instead of testing
    // each against the key. The picture as prepared is kept, so that the runs always describe
    // what is drawn.
    std::shared_ptr<const TSurface> FPixels;
    std::vector<TFrameRuns> FFrameRuns; // one for each frame
    // The first run of each row of the frames that are not solid in FRuns, one frame after
    // another, and then the end of the last: a row's runs end where the next row's begin.
    std::vector<uint32_t> FRowRuns;
    std::vector<TRun> FRuns;
    // The pixels of those runs one after another, top byte cleared: a frame's opaque pixels are
    // close together however wide the picture, and copied as they stand.
    std::vector<uint32_t> FRunPixels;
};

// The pictures of one list, found by name without regard to case.
class TPictureCollection {
  public:
    static constexpr int BucketCount = 256;
    static int NameHash(const std::string& Name);

    TPictureCollectionItem& Add(const std::string& Name);
    void SetName(TPictureCollectionItem& Item, const std::string& Name);
    // Among items of the same name, the one added or renamed last is found.
    TPictureCollectionItem* Find(const std::string& Name) const;
    // Throws EPictureNotFound: "Image '%s' not found".
    TPictureCollectionItem& FindPicture(const std::string& Name) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    TPictureCollectionItem& Items(int Index) const { return *FItems.at(Index); }
    void Clear();
    void Prepare();

    std::array<uint8_t, 1024> ColorTable{};

  private:
    void Unlink(TPictureCollectionItem& Item);

    std::vector<std::unique_ptr<TPictureCollectionItem>> FItems;
    // Each chain lists its newest entry last.
    std::array<std::vector<TPictureCollectionItem*>, BucketCount> FBuckets;
};
