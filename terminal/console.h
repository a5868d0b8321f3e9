#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "terminal/key.h"

namespace zelko {

constexpr int kRows = 25;
constexpr int kColumns = 80;

// One character cell of the text screen.
struct Cell {
  std::uint8_t code = ' ';  // code page 437
  std::uint8_t fg = 7;      // 0-15
  std::uint8_t bg = 0;      // 0-7
  bool blink = false;
  bool operator==(const Cell&) const = default;
};

// The 80x25 grid; rows and columns counted from 1 as the screens count them.
class ScreenGrid {
 public:
  Cell& at(int row, int col) { return cells_[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  bool operator==(const ScreenGrid&) const = default;

 private:
  static std::size_t index(int row, int col) {
    return static_cast<std::size_t>(row - 1) * kColumns + static_cast<std::size_t>(col - 1);
  }
  std::array<Cell, static_cast<std::size_t>(kRows* kColumns)> cells_{};
};

struct CursorState {
  int row = 1;
  int col = 1;
  bool visible = false;
};

// Where the grid is shown and keys come from: the real terminal or a test script.
class Console {
 public:
  virtual ~Console() = default;

  // Shows the grid; called whenever the program is about to wait.
  virtual void present(const ScreenGrid& grid, const CursorState& cursor) = 0;

  // Blocks until a key is pressed and returns it.
  virtual Key read_key() = 0;

  // Returns a key if one is queued, else Key{} at once.
  virtual Key poll_key() = 0;

  // Waits until a key is queued or the time has passed; the key stays queued.
  virtual void wait_for_key(std::chrono::milliseconds limit) = 0;

  virtual void beep() = 0;
};

}  // namespace zelko
