// The keyboard's way onto the board: a cell cursor that the arrow keys move
// and Return presses, and Tab, which presses the next of the player's wizards
// that can still act. Each does what the mouse would do on the cursor's cell:
// a move is a hover over the cell's middle, a press a press there.
#pragma once

namespace zv {

class Program;

// Where the cursor stands, in board cells (columns 1 to 15, rows 1 to 18);
// hidden until the first arrow key or Tab.
struct BoardCursor {
    bool shown = false;
    int c = 1;
    int r = 1;
};

// The board pixel in the middle of a column or row, where the keys press and hover.
double cell_middle(int cell);

// Moves the cursor one cell (the first arrow only shows it, on the current
// wizard's cell) and runs the hover rules for its cell.
void move_cursor(Program& p, int dc, int dr);

// Presses the cell under the cursor.
void press_cursor(Program& p);

// Presses the cell of the next wizard after the current one, in roster order,
// of the side that plays (under the match rules) or of the current wizard's
// team, that stands on the board, lives and has not acted; the cursor follows.
void next_wizard(Program& p);

}  // namespace zv
