// The 65 component icons. Each is drawn inside the 16 x 16 cell with its corners left teal, in
// black outlines and flat colours, so they read at a glance in a list.
#include <functional>

#include "resources/generator/pictures.h"

namespace {

using Icon = std::function<void(Canvas&)>;

void Document(Canvas& c, Colour paper, Colour text) {
  c.Polygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}, paper, Black);
  // The silver triangle fills the corner the sheet's outline cuts off between 10, 1 and 13, 4, so
  // the paper looks folded over there.
  c.Polygon({{10, 1}, {10, 4}, {13, 4}}, Silver, Black);
  // Text lines fall on rows 6, 8, 10 and 12; the last stops at column 8 instead of 11, like the
  // end of a paragraph.
  for (int y = 6; y <= 12; y += 2) c.Line(5, y, y == 12 ? 8 : 11, y, text);
}

void Folder(Canvas& c, Colour body, Colour shade) {
  c.Box(2, 3, 6, 4, shade);
  c.Box(1, 4, 14, 13, body);
  c.Frame(1, 4, 14, 13, Black);
  c.Line(2, 3, 6, 3, Black);
  c.Line(1, 4, 1, 4, Black);
  // The highlight on row 5 and the shade on row 12 lie just inside the frame and must follow the
  // body fill, which would cover them.
  c.Line(2, 5, 13, 5, White);
  c.Line(2, 12, 13, 12, shade);
}

void OpenFolder(Canvas& c) {
  c.Box(1, 3, 12, 12, Olive);
  c.Frame(1, 3, 12, 12, Black);
  c.Polygon({{3, 7}, {15, 7}, {12, 13}, {1, 13}}, Yellow, Black);
}

void Gear(Canvas& c, Colour metal) {
  for (int i = 0; i < 8; ++i) {
    static const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    // Each tooth is offset by 5.2 along one or both axes: the right one is centred at 13.2, 8 and
    // the lower right one at 13.2, 13.2, so diagonal teeth sit farther out.
    c.Disc(8 + dx[i] * 5.2, 8 + dy[i] * 5.2, 1.8, metal);
  }
  c.Disc(8, 8, 5, metal);
  c.Ring(8, 8, 5, 1, Grey);
  // Painting teal punches the axle hole, because teal counts as transparent; it has to come after
  // the metal.
  c.Disc(8, 8, 2, kTransparent);
}

void Disc(Canvas& c, Colour shine) {
  c.Disc(8, 8, 6.6, Silver);
  // Both gleams replace only Silver, so they cannot leave the disc and the second cannot touch the
  // first. They must come before the rim and hub, which are drawn over them.
  c.Glaze({{8, 8}, {2, 1}, {7, 0}}, Silver, shine);
  c.Glaze({{8, 8}, {14, 15}, {9, 16}}, Silver, White);
  c.Ring(8, 8, 6.6, 1, Grey);
  c.Disc(8, 8, 2.6, White);
  c.Disc(8, 8, 1.2, kTransparent);
}

void Floppy(Canvas& c, Colour body) {
  // With no edge colour, this fill covers columns 1 to 14: the centre of column 15 is at 15.5,
  // beyond the right side at 15.
  c.Polygon({{1, 1}, {13, 1}, {15, 3}, {15, 15}, {1, 15}}, body);
  c.Box(4, 1, 11, 5, Silver);
  c.Box(9, 2, 10, 4, body);
  c.Box(3, 9, 12, 14, White);
  c.Line(5, 11, 10, 11, Grey);
  c.Line(5, 13, 10, 13, Grey);
}

void Monitor(Canvas& c, Colour screen) {
  c.Box(1, 1, 14, 11, Silver);
  c.Frame(1, 1, 14, 11, Black);
  c.Box(3, 3, 12, 9, screen);
  c.Line(3, 3, 12, 3, White);
  c.Box(6, 12, 9, 12, Grey);
  c.Box(3, 13, 12, 14, Silver);
  c.Frame(3, 13, 12, 14, Black);
}

void Key(Canvas& c, Colour metal) {
  c.Disc(4.5, 8, 3.5, metal);
  c.Ring(4.5, 8, 3.5, 1, Black);
  // A radius of 1 around a whole-number centre takes the four pixels that meet there, columns 3
  // and 4 on rows 7 and 8, level with the shaft.
  c.Disc(4, 8, 1, kTransparent);
  c.Box(8, 7, 14, 8, metal);
  c.Line(8, 6, 14, 6, Black);
  c.Line(8, 9, 14, 9, Black);
  c.Box(11, 10, 11, 11, Black);
  c.Box(13, 10, 13, 12, Black);
}

void Book(Canvas& c, Colour cover) {
  c.Box(3, 1, 13, 14, cover);
  c.Frame(3, 1, 13, 14, Black);
  // The pages run through column 13 and so overwrite the frame's right side on these two rows,
  // leaving the book open at that edge.
  c.Box(4, 12, 13, 13, White);
  c.Line(4, 12, 13, 12, Silver);
  c.Line(5, 1, 5, 11, Black);
  c.Box(7, 4, 11, 5, Yellow);
}

void Globe(Canvas& c) {
  c.Disc(8, 8, 6.5, Blue);
  c.Polygon({{4, 4}, {8, 3}, {8, 7}, {6, 9}, {5, 12}, {3, 9}}, Green);
  c.Polygon({{10, 6}, {13, 7}, {13, 11}, {10, 13}, {9, 9}}, Green);
  // The rim goes on last so that it trims the land masses to the globe's outline.
  c.Ring(8, 8, 6.5, 1, Navy);
}

void MusicNote(Canvas& c, Colour ink) {
  c.Oval(4.5, 12.5, 2.5, 2, ink);
  c.Oval(11.5, 10.5, 2.5, 2, ink);
  // The stems stand in columns 6 and 13, the rightmost columns their note heads reach: 4.5 + 2.5 =
  // 7 ends in column 6, and 11.5 + 2.5 = 14 in column 13.
  c.Box(6, 3, 6, 12, ink);
  c.Box(13, 1, 13, 10, ink);
  c.Polygon({{6, 3}, {14, 1}, {14, 4}, {6, 6}}, ink);
}

void Picture(Canvas& c) {
  c.Box(1, 2, 14, 13, Aqua);
  c.Disc(11, 5, 1.6, Yellow);
  // The hills end at y = 13, so their last filled row is 12, resting on the frame's bottom row.
  c.Polygon({{2, 13}, {6, 6}, {10, 13}}, Green);
  c.Polygon({{7, 13}, {11, 8}, {14, 13}}, Olive);
  c.Frame(1, 2, 14, 13, Black);
}

void BarChart(Canvas& c) {
  c.Box(3, 9, 5, 13, Red);
  c.Box(7, 4, 9, 13, Blue);
  c.Box(11, 7, 13, 13, Green);
  c.Line(1, 1, 1, 14, Black);
  c.Line(1, 14, 14, 14, Black);
}

void Lock(Canvas& c, Colour body) {
  // The shackle is a whole ring; the body drawn over it hides everything from row 7 down and
  // leaves the arch.
  c.Ring(8, 6, 4.5, 1.6, Grey);
  c.Box(2, 7, 13, 14, body);
  c.Frame(2, 7, 13, 14, Black);
  c.Box(7, 9, 8, 12, Black);
}

void Mail(Canvas& c, Colour paper) {
  c.Box(1, 3, 14, 12, paper);
  c.Frame(1, 3, 14, 12, Black);
  // The cell is 16 pixels wide and has no middle column, so the two flap lines meet in the
  // neighbouring columns 7 and 8.
  c.Line(1, 3, 7, 8, Black);
  c.Line(14, 3, 8, 8, Black);
}

void Printer(Canvas& c) {
  c.Box(4, 1, 11, 5, White);
  c.Frame(4, 1, 11, 5, Black);
  c.Box(1, 5, 14, 11, Silver);
  c.Frame(1, 5, 14, 11, Black);
  c.Dot(12, 7, Lime);
  // The printed sheet is drawn after the body, so it covers the body's lower frame and seems to
  // come out of it.
  c.Box(4, 10, 11, 14, White);
  c.Frame(4, 10, 11, 14, Black);
  c.Line(5, 12, 10, 12, Grey);
}

// The slice recolours only pixels that read Blue, so it keeps the disc's round edge and leaves the
// teal corner alone. At does not check its range, so the loops rely on a canvas of at least 16 x 8
// pixels.
void PieChart(Canvas& c) {
  c.Disc(8, 8, 6.5, Blue);
  // The red slice: the quarter right of and above the centre.
  for (int y = 0; y < 8; ++y)
    for (int x = 8; x < 16; ++x)
      if (c.At(x, y) == Blue) c.Dot(x, y, Red);
  c.Line(8, 2, 8, 8, Black);
  c.Line(8, 8, 14, 8, Black);
  c.Ring(8, 8, 6.5, 1, Black);
}

// Three faces make the box: a light top, a grey front and a black right side. They share the
// corner at 12, 6, so a change to one face has to be carried to the others.
void HardDrive(Canvas& c) {
  c.Polygon({{1, 6}, {4, 3}, {15, 3}, {12, 6}}, Silver, Black);
  c.Box(1, 6, 12, 12, Grey);
  c.Frame(1, 6, 12, 12, Black);
  c.Polygon({{12, 6}, {15, 3}, {15, 9}, {12, 12}}, Black);
  c.Box(9, 9, 10, 9, Lime);
}

void Magnifier(Canvas& c) {
  c.Disc(6, 6, 4.5, Aqua);
  c.Ring(6, 6, 4.5, 1.4, Black);
  c.Dot(4, 4, White);
  c.Dot(5, 4, White);
  c.Dot(4, 5, White);
  for (int i = 0; i < 4; ++i) {
    // The handle is a stair of 2 x 2 blocks, each starting on the lower right pixel of the one
    // before: the first covers 9, 10 to 10, 11 and the last 12, 13 to 13, 14.
    c.Box(9 + i, 10 + i, 10 + i, 11 + i, Maroon);
  }
}

void Wrench(Canvas& c) {
  c.Polygon({{1.5, 12.5}, {9.5, 4.5}, {11.5, 6.5}, {3.5, 14.5}}, Silver, Black);
  c.Disc(11, 5, 3.6, Silver);
  c.Ring(11, 5, 3.6, 1, Black);
  // The jaw is the disc with its upper right quarter wiped back to teal. The wipe also takes the
  // rim there, so the two lines below close the cut sides again.
  c.Polygon({{11, 5}, {11, 0}, {16, 0}, {16, 5}}, kTransparent);
  c.Line(11, 2, 11, 5, Black);
  c.Line(11, 5, 14, 5, Black);
}

void Clock(Canvas& c) {
  c.Disc(8, 8, 6.5, White);
  c.Ring(8, 8, 6.5, 1.2, Navy);
  // The first element is spelled out as a pair to give the list its type; the others can then be
  // plain braces.
  for (auto [x, y] : {std::pair{8, 3}, {13, 8}, {8, 13}, {3, 8}}) c.Dot(x, y, Black);
  c.Line(8, 8, 8, 4, Black);
  c.Line(8, 8, 11, 10, Red);
}

void Calendar(Canvas& c) {
  c.Box(1, 2, 14, 14, White);
  c.Box(1, 2, 14, 5, Red);
  c.Frame(1, 2, 14, 14, Black);
  c.Box(4, 1, 4, 3, Black);
  c.Box(11, 1, 11, 3, Black);
  // Rows 7, 9 and 11 by columns 3, 6, 9 and 12 give twelve days, each two pixels wide; the last
  // ends at column 13, just inside the frame.
  for (int y = 7; y <= 12; y += 2)
    for (int x = 3; x <= 12; x += 3) c.Box(x, y, x + 1, y, Grey);
}

void Star(Canvas& c, Colour fill) {
  // Outer tips and inner corners alternate round the star. Outline points are rounded, so the tip
  // at 15.5 becomes 16, which is outside the cell and is clipped.
  c.Polygon({{8, 0.5}, {10, 6}, {15.5, 6}, {11, 9.5}, {13, 15}, {8, 11.5}, {3, 15}, {5, 9.5},
             {0.5, 6}, {6, 6}},
            fill, Olive);
}

void Heart(Canvas& c, Colour fill) {
  c.Disc(5, 6, 3.6, fill);
  c.Disc(11, 6, 3.6, fill);
  // The triangle's top corners, 1.6 and 14.4, lie close to the discs' outer reach of 1.4 and 14.6,
  // so the lobes run into the point without a marked step.
  c.Polygon({{1.6, 7.5}, {14.4, 7.5}, {8, 14.5}}, fill);
  c.Dot(4, 4, White);
}

void Lightning(Canvas& c) {
  c.Polygon({{9, 1}, {3, 9}, {7, 9}, {5, 15}, {13, 6}, {9, 6}, {11, 1}}, Yellow, Olive);
}

void Flag(Canvas& c, Colour cloth) {
  c.Box(2, 1, 3, 15, Grey);
  c.Polygon({{4, 1}, {14, 2}, {12, 5}, {14, 9}, {4, 8}}, cloth, Black);
}

void LightBulb(Canvas& c) {
  c.Disc(8, 6, 5, Yellow);
  c.Ring(8, 6, 5, 1, Olive);
  c.Dot(6, 4, White);
  c.Box(6, 10, 9, 13, Silver);
  c.Line(6, 11, 9, 11, Grey);
  c.Line(7, 14, 8, 14, Black);
}

void Shield(Canvas& c, Colour fill) {
  c.Polygon({{2, 2}, {8, 1}, {14, 2}, {14, 8}, {8, 15}, {2, 8}}, fill, Black);
  c.Polygon({{8, 3}, {12, 3.5}, {12, 8}, {8, 12.5}}, White);
}

void Speaker(Canvas& c) {
  c.Polygon({{1, 5}, {4, 5}, {8, 1}, {8, 15}, {4, 11}, {1, 11}}, Grey, Black);
  c.Ring(8, 8, 4, 1, Black);
  c.Ring(8, 8, 7, 1, Black);
  // Wiping columns 0 to 8 leaves only the right-hand arcs of the rings as sound waves. The cone
  // must be drawn after this, since it stands in the wiped area; row 16 is off the cell and is
  // clipped.
  c.Box(0, 0, 8, 16, kTransparent);
  c.Polygon({{1, 5}, {4, 5}, {8, 1}, {8, 15}, {4, 11}, {1, 11}}, Grey, Black);
}

void Camera(Canvas& c) {
  c.Box(5, 2, 10, 4, Grey);
  c.Box(1, 4, 14, 13, Grey);
  c.Frame(1, 4, 14, 13, Black);
  c.Disc(8, 8.5, 3.5, Black);
  c.Disc(8, 8.5, 2, Blue);
  c.Dot(7, 7, White);
  c.Dot(12, 6, Yellow);
}

void FilmStrip(Canvas& c) {
  c.Box(3, 0, 12, 15, Black);
  // The perforations fall on rows 1, 4, 7, 10 and 13, in the same rows on both sides of the strip.
  for (int y = 1; y < 15; y += 3) {
    c.Dot(4, y, White);
    c.Dot(11, y, White);
  }
  c.Box(6, 2, 9, 6, Aqua);
  c.Box(6, 9, 9, 13, Aqua);
}

void Person(Canvas& c, Colour shirt) {
  c.Disc(8, 4.5, 3, Yellow);
  c.Ring(8, 4.5, 3, 1, Olive);
  c.Polygon({{2, 15}, {3, 10}, {6, 8}, {10, 8}, {13, 10}, {14, 15}}, shirt, Black);
}

void House(Canvas& c) {
  c.Box(3, 8, 12, 14, White);
  c.Frame(3, 8, 12, 14, Black);
  c.Polygon({{0.5, 8.5}, {8, 1}, {15.5, 8.5}}, Red, Maroon);
  c.Box(7, 10, 9, 14, Maroon);
}

void TrashBin(Canvas& c) {
  c.Box(3, 2, 12, 3, Silver);
  c.Frame(3, 2, 12, 3, Black);
  c.Box(6, 1, 9, 1, Black);
  c.Polygon({{4, 4}, {12, 4}, {11, 15}, {5, 15}}, Silver, Black);
  // Three grooves, in columns 6, 8 and 10, drawn after the bin's fill.
  for (int x = 6; x <= 10; x += 2) c.Line(x, 6, x, 13, Grey);
}

void CheckMark(Canvas& c) {
  c.Polygon({{1, 8}, {4, 5.5}, {6.5, 8.5}, {13, 1.5}, {15, 4}, {6.5, 13.5}}, Green, Black);
}

void Cross(Canvas& c) {
  c.Polygon({{1, 3}, {3, 1}, {8, 6}, {13, 1}, {15, 3}, {10, 8}, {15, 13}, {13, 15}, {8, 10},
             {3, 15}, {1, 13}, {6, 8}},
            Red, Maroon);
}

void Info(Canvas& c) {
  c.Disc(8, 8, 7, Blue);
  c.Box(7, 3, 8, 4, White);
  c.Box(7, 6, 8, 12, White);
  c.Box(6, 6, 6, 6, White);
  c.Box(6, 12, 9, 12, White);
}

void Question(Canvas& c) {
  c.Disc(8, 8, 7, Green);
  c.Box(6, 3, 9, 3, White);
  c.Box(5, 4, 5, 5, White);
  c.Box(10, 4, 10, 6, White);
  c.Box(8, 7, 9, 7, White);
  c.Box(7, 8, 8, 9, White);
  // Row 10 stays green between the hook and this dot, which keeps the two apart.
  c.Box(7, 11, 8, 12, White);
}

void Package(Canvas& c) {
  // The three faces share the corner at 8, 8, so moving it in one polygon alone would open a gap
  // or an overlap.
  c.Polygon({{1, 5}, {8, 2}, {15, 5}, {8, 8}}, Yellow, Olive);
  c.Polygon({{1, 5}, {8, 8}, {8, 15}, {1, 12}}, Yellow, Olive);
  c.Polygon({{8, 8}, {15, 5}, {15, 12}, {8, 15}}, Olive, Black);
  c.Line(4, 3.5, 11, 7, Maroon);
}

void Keyboard(Canvas& c) {
  c.Box(0, 4, 15, 12, Silver);
  c.Frame(0, 4, 15, 12, Black);
  c.Dot(0, 4, kTransparent);
  for (int y = 6; y <= 8; y += 2)
    for (int x = 2; x <= 13; x += 2) c.Dot(x, y, Black);
  c.Line(4, 10, 11, 10, Black);
}

void Mouse(Canvas& c) {
  c.Line(8, 0, 8, 3, Black);
  c.Oval(8, 9, 4.5, 6, White);
  c.Line(4, 8, 12, 8, Black);
  c.Line(8, 4, 8, 8, Black);
  // The buttons leave column 8 free for the divider and stop at row 7, above the line across the
  // body.
  c.Box(5, 4, 7, 7, Silver);
  c.Box(9, 4, 11, 7, Silver);
  c.Line(8, 4, 8, 8, Black);
}

// `level` is the number of filled columns, starting at column 3: 9 fills columns 3 to 11. The
// inside ends at column 12, so 10 is full and more would paint over the frame; 0 makes an empty
// box and draws nothing.
void Battery(Canvas& c, Colour charge, int level) {
  c.Box(1, 4, 13, 11, White);
  c.Frame(1, 4, 13, 11, Black);
  c.Box(14, 6, 15, 9, Black);
  c.Box(3, 6, 2 + level, 9, charge);
}

void Network(Canvas& c) {
  c.Line(8, 3, 3, 12, Black);
  c.Line(8, 3, 13, 12, Black);
  c.Line(3, 12, 13, 12, Black);
  // The machines are painted after the cables, hiding the line ends beneath them.
  c.Box(6, 1, 10, 5, Blue);
  c.Box(1, 10, 5, 14, Green);
  c.Box(11, 10, 15, 14, Red);
  c.Dot(15, 14, kTransparent);
}

void Database(Canvas& c, Colour body) {
  c.Box(2, 3, 13, 12, body);
  c.Oval(8, 12, 6, 2.5, body);
  c.Oval(8, 8, 6, 2.5, body);
  c.Line(2, 8, 2, 12, Black);
  c.Line(13, 3, 13, 12, Black);
  c.Line(2, 3, 2, 12, Black);
  // The lid follows the sides because it covers their top pixels on row 3, giving the cylinder a
  // rounded top.
  c.Oval(8, 3.5, 6, 2.5, White);
  c.Line(4, 9, 11, 9, Black);
}

void Terminal(Canvas& c) {
  c.Box(1, 2, 14, 13, Black);
  c.Box(1, 2, 14, 3, Silver);
  c.Line(3, 6, 5, 8, Lime);
  c.Line(5, 8, 3, 10, Lime);
  c.Line(7, 11, 10, 11, Lime);
}

void AppWindow(Canvas& c, Colour title) {
  c.Box(1, 2, 14, 13, White);
  c.Box(1, 2, 14, 4, title);
  c.Frame(1, 2, 14, 13, Black);
  c.Dot(12, 3, Silver);
}

void Pencil(Canvas& c) {
  c.Polygon({{11, 1}, {15, 5}, {5, 15}, {1, 15}, {1, 11}}, Yellow, Black);
  // The tip reuses the body's two lower corner points and must follow the body, whose yellow fill
  // would hide it.
  c.Polygon({{1, 11}, {5, 15}, {1, 15}}, Silver);
  c.Box(1, 14, 2, 15, Black);
  c.Line(11, 2, 14, 5, Red);
}

void Palette(Canvas& c) {
  c.Oval(8, 8, 7, 6, Silver);
  c.Ring(8, 8, 6.5, 1, Olive);
  c.Disc(5, 6, 1.3, Red);
  c.Disc(9, 4.5, 1.3, Blue);
  c.Disc(12, 7, 1.3, Yellow);
  c.Disc(10, 11, 1.3, Green);
  c.Disc(5, 10.5, 1.5, kTransparent);
}

void Calculator(Canvas& c) {
  c.Box(3, 1, 12, 14, Grey);
  c.Frame(3, 1, 12, 14, Black);
  c.Box(5, 3, 10, 5, Lime);
  // Keys sit on rows 7, 9 and 11 in columns 5, 7 and 9, nine in all, clear of the red column at
  // 11.
  for (int y = 7; y <= 12; y += 2)
    for (int x = 5; x <= 9; x += 2) c.Dot(x, y, White);
  c.Box(11, 7, 11, 12, Red);
}

void Arrow(Canvas& c, Colour fill, bool down) {
  std::vector<std::pair<double, double>> shape = {{5, 1}, {11, 1}, {11, 7}, {15, 7},
                                                  {8, 15}, {1, 7}, {5, 7}};
  // The shape is written pointing down. Replacing y by 16 - y turns it upside down: the tip moves
  // from 15 to 1, the shoulders from 7 to 9 and the tail from 1 to 15.
  if (!down)
    for (auto& point : shape) point.second = 16 - point.second;
  c.Polygon(shape, fill, Black);
}

void Tag(Canvas& c, Colour fill) {
  c.Polygon({{1, 6}, {6, 1}, {15, 1}, {15, 10}, {10, 15}}, fill, Black);
  c.Disc(12, 4, 1.2, White);
}

void Bell(Canvas& c) {
  c.Polygon({{3, 12}, {4, 5}, {8, 2}, {12, 5}, {13, 12}}, Yellow, Olive);
  c.Box(1, 12, 14, 13, Olive);
  c.Disc(8, 14.5, 1.4, Olive);
  c.Dot(6, 5, White);
}

void Cup(Canvas& c) {
  // The handle is a whole ring reaching from x = 9 to 15; the cup, drawn over it through column
  // 11, leaves only the part on the right.
  c.Ring(12, 8, 3, 1, Grey);
  c.Box(2, 4, 11, 13, White);
  c.Frame(2, 4, 11, 13, Grey);
  c.Box(3, 5, 10, 6, Maroon);
  c.Line(5, 1, 5, 2, Silver);
  c.Line(8, 1, 8, 2, Silver);
}

void Plug(Canvas& c) {
  c.Box(5, 1, 5, 4, Grey);
  c.Box(10, 1, 10, 4, Grey);
  c.Box(3, 5, 12, 9, Silver);
  c.Frame(3, 5, 12, 9, Black);
  c.Polygon({{4, 10}, {11, 10}, {9, 12}, {6, 12}}, Silver, Black);
  c.Box(7, 13, 8, 15, Black);
}

void Chip(Canvas& c) {
  c.Box(3, 3, 12, 12, Black);
  // One value of i places a leg on each of the four sides, so the values 4, 6, 8 and 10 give
  // sixteen legs.
  for (int i = 4; i <= 11; i += 2) {
    c.Box(i, 1, i, 2, Silver);
    c.Box(i, 13, i, 14, Silver);
    c.Box(1, i, 2, i, Silver);
    c.Box(13, i, 14, i, Silver);
  }
  c.Disc(5, 5, 1, Grey);
}

void Cloud(Canvas& c, Colour fill) {
  c.Disc(5, 9, 3.5, fill);
  c.Disc(9, 6.5, 4.5, fill);
  c.Disc(12, 10, 2.8, fill);
  // The box fills in under the three discs and gives the cloud a flat base.
  c.Box(4, 10, 12, 12, fill);
  c.Line(3, 12, 12, 12, Grey);
}

void Sun(Canvas& c) {
  for (int i = 0; i < 8; ++i) {
    static const int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    c.Line(8 + dx[i] * 4, 8 + dy[i] * 4, 8 + dx[i] * 6, 8 + dy[i] * 6, Olive);
  }
  // The rays are laid out from pixel 8, whose centre is at 8.5, hence this disc's centre. The
  // straight rays start 4 pixels from it, just outside the radius of 3.8.
  c.Disc(8.5, 8.5, 3.8, Yellow);
}

void Moon(Canvas& c) {
  c.Disc(8, 8, 6.5, Yellow);
  // The crescent is what a teal disc leaves of the yellow one, so this works only on a teal
  // background.
  c.Disc(11, 6, 5.5, kTransparent);
}

void Tree(Canvas& c) {
  c.Box(7, 11, 8, 15, Maroon);
  // The crown reaches y = 12 and is drawn second, covering the top of the trunk, which begins at
  // row 11.
  c.Polygon({{8, 0.5}, {14, 12}, {2, 12}}, Green, Black);
}

void Ruler(Canvas& c) {
  c.Polygon({{1, 11}, {11, 1}, {15, 5}, {5, 15}}, Yellow, Black);
  // Each mark is a two-pixel diagonal across the stick, moved two right and two up from the last:
  // the first starts at 4, 10 and the fourth at 10, 4.
  for (int i = 0; i < 4; ++i) c.Line(4 + 2 * i, 10 - 2 * i, 5 + 2 * i, 11 - 2 * i, Black);
}

void Puzzle(Canvas& c, Colour fill) {
  c.Box(2, 4, 12, 14, fill);
  c.Disc(7, 3, 2, fill);
  c.Disc(13.5, 9, 2, fill);
  // The notch is erased from the finished piece, so it must follow the fill; the half of this disc
  // beyond the left side falls on pixels that are already teal.
  c.Disc(2, 9, 2, kTransparent);
  c.Box(0, 7, 0, 11, kTransparent);
}

void Eye(Canvas& c) {
  c.Oval(8, 8, 7, 4, White);
  c.Disc(8, 8, 3, Blue);
  c.Disc(8, 8, 1.3, Black);
  c.Dot(7, 7, White);
  c.Line(2, 6, 5, 4, Black);
  c.Line(11, 4, 14, 6, Black);
  c.Line(6, 4, 10, 4, Black);
}

// The order is the index a setup script names; new icons go at the end.
const std::vector<Icon>& Icons() {
  // The list is built on the first call and lives until the program ends, so the returned
  // reference stays valid. Drawings that need only a canvas are listed by name; lambdas fix the
  // colours or other arguments of the rest, so one shape can serve several icons: Folder is index
  // 1 in yellow and index 63 in aqua.
  static const std::vector<Icon> icons = {
      [](Canvas& c) { Document(c, White, Grey); },
      [](Canvas& c) { Folder(c, Yellow, Olive); },
      OpenFolder,
      [](Canvas& c) { Gear(c, Silver); },
      [](Canvas& c) { Disc(c, Aqua); },
      [](Canvas& c) { Floppy(c, Navy); },
      [](Canvas& c) { Monitor(c, Navy); },
      [](Canvas& c) { Key(c, Yellow); },
      [](Canvas& c) { Book(c, Maroon); },
      Globe,
      [](Canvas& c) { MusicNote(c, Navy); },
      Picture,
      BarChart,
      [](Canvas& c) { Lock(c, Yellow); },
      [](Canvas& c) { Mail(c, White); },
      Printer,
      PieChart,
      HardDrive,
      Magnifier,
      Wrench,
      Clock,
      Calendar,
      [](Canvas& c) { Star(c, Yellow); },
      [](Canvas& c) { Heart(c, Red); },
      Lightning,
      [](Canvas& c) { Flag(c, Red); },
      LightBulb,
      [](Canvas& c) { Shield(c, Blue); },
      Speaker,
      Camera,
      FilmStrip,
      [](Canvas& c) { Person(c, Blue); },
      House,
      TrashBin,
      CheckMark,
      Cross,
      Info,
      Question,
      Package,
      Keyboard,
      Mouse,
      [](Canvas& c) { Battery(c, Lime, 9); },
      Network,
      [](Canvas& c) { Database(c, Silver); },
      Terminal,
      [](Canvas& c) { AppWindow(c, Navy); },
      Pencil,
      Palette,
      Calculator,
      [](Canvas& c) { Arrow(c, Lime, true); },
      [](Canvas& c) { Arrow(c, Aqua, false); },
      [](Canvas& c) { Tag(c, Yellow); },
      Bell,
      Cup,
      Plug,
      Chip,
      [](Canvas& c) { Cloud(c, White); },
      Sun,
      Moon,
      Tree,
      Ruler,
      [](Canvas& c) { Puzzle(c, Green); },
      Eye,
      // Colour variants of the most common kinds.
      [](Canvas& c) { Folder(c, Aqua, Blue); },
      [](Canvas& c) { Document(c, Yellow, Maroon); },
  };
  return icons;
}

}  // namespace

Canvas DrawComponentIcons() {
  const std::vector<Icon>& icons = Icons();
  // The width follows the list: 65 icons give 65 * 16 + 2 = 1042. The last two columns are never
  // pasted to and stay teal.
  Canvas strip(int(icons.size()) * 16 + 2, 16);
  for (size_t i = 0; i < icons.size(); ++i) {
    // Each icon gets its own canvas, so a shape that overruns is clipped at its cell and cannot
    // spill into a neighbour. Icon 3, for example, lands at x = 48.
    Canvas icon(16, 16);
    icons[i](icon);
    strip.Paste(icon, int(i) * 16, 0);
  }
  return strip;
}
