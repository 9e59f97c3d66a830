/*
 * Each sprite heads an intrusive doubly linked list of the references naming it, through FRefs,
 * FPrev and FNext. Attach leaves any previous target and pushes the reference at the list head.
 * Detach unlinks it, moving the head when it was first. The sprite's destructor detaches the head
 * repeatedly until the list is empty, which leaves every reference null.
 */
#pragma once

#include "Sprite.h"

// A reference that never dangles: when the sprite it names is freed, it becomes empty.
// The game's globals hold sprites through these, since the tree alone owns them.
class TSpriteRefBase {
  public:
    TSpriteRefBase() = default;
    // A copy joins the same sprite's list as a separate node; it starts empty through the member
    // defaults.
    TSpriteRefBase(const TSpriteRefBase& other) { Attach(other.FTarget); }
    TSpriteRefBase& operator=(const TSpriteRefBase& other) {
        if (this != &other)
            Attach(other.FTarget);
        return *this;
    }
    ~TSpriteRefBase() { Detach(); }

  protected:
    void Attach(TSprite* target) {
        // Re-attaching to the same sprite keeps the node where it is; attaching null just
        // detaches.
        if (target == FTarget)
            return;
        Detach();
        FTarget = target;
        if (target) {
            FNext = target->FRefs;
            if (FNext)
                FNext->FPrev = this;
            target->FRefs = this;
        }
    }
    TSprite* FTarget = nullptr;

  private:
    friend class TSprite;
    void Detach() {
        if (!FTarget)
            return;
        if (FPrev)
            FPrev->FNext = FNext;
        else
            FTarget->FRefs = FNext;
        if (FNext)
            FNext->FPrev = FPrev;
        FTarget = nullptr;
        FPrev = FNext = nullptr;
    }
    TSpriteRefBase* FPrev = nullptr;
    TSpriteRefBase* FNext = nullptr;
};

template <class T> class TSpriteRef : public TSpriteRefBase {
  public:
    TSpriteRef() = default;
    TSpriteRef(T* target) { Attach(target); }
    TSpriteRef& operator=(T* target) {
        Attach(target);
        return *this;
    }
    // The static cast is unchecked; it relies on the target having been attached through a T
    // pointer.
    T* get() const { return static_cast<T*>(FTarget); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return FTarget != nullptr; }
    operator T*() const { return get(); }
};
