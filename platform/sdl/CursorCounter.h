#pragma once

namespace platform {

// The classic show/hide counter: the pointer shows while the count is 0 or more, so
// nested hides need as many shows to undo them.
class CursorCounter {
  public:
    int change(bool show) { return FCount += show ? 1 : -1; }
    bool visible() const { return FCount >= 0; }

  private:
    int FCount = 0;
};

} // namespace platform
